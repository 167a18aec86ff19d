#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// For objects that their owner ends explicitly, such as view models.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

// Runs its clean-up once: when disposed, assigned over or destroyed.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cleanUp) : _cleanUp(std::move(cleanUp)) {}
  Subscription(Subscription&& other) noexcept : _cleanUp(std::exchange(other._cleanUp, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    Subscription previous(std::exchange(_cleanUp, std::exchange(other._cleanUp, nullptr)));
    return *this;
  }
  ~Subscription() { Dispose(); }

  explicit operator bool() const { return _cleanUp != nullptr; }
  void Dispose() {
    if (const auto cleanUp = std::exchange(_cleanUp, nullptr)) cleanUp();
  }
  // Stays subscribed for the life of the source. Only for handlers that cannot outlive it.
  void Detach() { _cleanUp = nullptr; }

 private:
  std::function<void()> _cleanUp;
};

class DisposableBag {
 public:
  void operator+=(Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }
  // Ends the subscriptions in the order they were added. The bag can be used again.
  void Dispose() {
    for (Subscription& subscription : std::exchange(_subscriptions, {})) subscription.Dispose();
  }
  bool IsEmpty() const { return _subscriptions.empty(); }

 private:
  std::vector<Subscription> _subscriptions;
};

}  // namespace Engine
