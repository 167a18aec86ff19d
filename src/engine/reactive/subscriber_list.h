#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/reactive/subscription.h"

namespace Engine {

// The untyped core of every stream. Delivery walks a snapshot: a subscriber added meanwhile waits
// for the next value, a removed one is skipped.
class SubscriberList : public std::enable_shared_from_this<SubscriberList> {
 public:
  Subscription Add(std::function<void(const void*)> onNext, std::function<void()> onCompleted = {});
  void Deliver(const void* payload);
  void Complete();

  // Receives what subscribers throw; the default logs it.
  static void SetUnhandledExceptionHandler(void (*handler)(std::exception_ptr));
  static void Guard(const std::function<void()>& call);

 private:
  struct Subscriber {
    std::function<void(const void*)> onNext;
    std::function<void()> onCompleted;
    bool active = true;
  };

  std::vector<std::shared_ptr<Subscriber>> _subscribers;
  bool _completed = false;
};

}  // namespace Engine
