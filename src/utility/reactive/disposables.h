#pragma once

#include <functional>
#include <stdexcept>

#include "engine/reactive/subject.h"
#include "utility/namespaces.h"

namespace Corvane {

// Holds one subscription at a time. Once disposed, it ends whatever it is given.
class UniqueDisposable {
 public:
  const Subscription& Disposable() const { return _current; }
  void SetDisposable(Subscription value) {
    if (!_isDisposed) _current = std::move(value);
  }
  void Dispose() {
    _isDisposed = true;
    _current.Dispose();
  }

 private:
  Subscription _current;
  bool _isDisposed = false;
};

using DisposableList = DisposableBag;
using EngineEventSubscription = Subscription;

namespace EngineEventExtensions {

// For a listener that may be empty; a control's event can otherwise be subscribed to directly.
template <class... Args>
EngineEventSubscription Subscribe(const Observable<Args...>& event,
                                  typename Observable<Args...>::Handler listener) {
  if (!listener) throw std::invalid_argument("Invalid subscription self action");
  return event.Subscribe(std::move(listener));
}

template <class Handler>
Subscription BindEvent(auto subscribe, auto unsubscribe, Handler handler) {
  subscribe(handler);
  return Subscription([unsubscribe, handler] { unsubscribe(handler); });
}

}  // namespace EngineEventExtensions
}  // namespace Corvane
