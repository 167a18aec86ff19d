/*
 * Passes untyped payloads to subscribers and hands what they throw to one handler shared by all
 * lists. Add ties a subscriber to a Subscription, whose clean-up takes it out again. After
 * Complete the list holds nobody and takes no more.
 */
#include "engine/reactive/subscriber_list.h"

#include "engine/core/log.h"

namespace Engine {
namespace {
void (*unhandledExceptionHandler)(std::exception_ptr) = &Log::Exception;
}

void SubscriberList::SetUnhandledExceptionHandler(void (*handler)(std::exception_ptr)) {
  unhandledExceptionHandler = handler;
}

void SubscriberList::Guard(const std::function<void()>& call) {
  try {
    call();
  } catch (...) {
    unhandledExceptionHandler(std::current_exception());
  }
}

Subscription SubscriberList::Add(std::function<void(const void*)> onNext, std::function<void()> onCompleted) {
  if (_completed) {
    if (onCompleted) Guard(onCompleted);
    return {};
  }
  _subscribers.push_back(std::make_shared<Subscriber>(Subscriber{std::move(onNext), std::move(onCompleted)}));
  // Weak references let the Subscription outlive the list, and keep the clean-up from holding the
  // handlers alive.
  return Subscription([weakList = weak_from_this(), weak = std::weak_ptr(_subscribers.back())] {
    const auto subscriber = weak.lock();
    if (!subscriber) return;
    // Cleared before the erase, since a Deliver under way still holds this subscriber in its copy.
    subscriber->active = false;
    if (const auto list = weakList.lock()) std::erase(list->_subscribers, subscriber);
  });
}

void SubscriberList::Deliver(const void* payload) {
  for (const auto& subscriber : std::vector(_subscribers)) {
    if (subscriber->active) Guard([&] { subscriber->onNext(payload); });
  }
}

void SubscriberList::Complete() {
  _completed = true;
  for (const auto& subscriber : std::exchange(_subscribers, {})) {
    if (std::exchange(subscriber->active, false) && subscriber->onCompleted) Guard(subscriber->onCompleted);
  }
}

}  // namespace Engine
