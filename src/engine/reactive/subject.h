#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>

#include "engine/reactive/subscriber_list.h"
#include "engine/reactive/subscription.h"

namespace Engine {

// The read side of a stream. Values arrive synchronously, in subscription order; what a subscriber
// throws is logged and does not reach the sender. Expose streams as `const Observable<T>&`.
template <class... Args>
class Observable {
 public:
  using Handler = std::function<void(const Args&...)>;
  using Completion = std::function<void()>;
  using Source = std::function<Subscription(Handler, Completion)>;

  explicit Observable(Source source) : _source(std::move(source)) {}

  // The handler takes the payload or nothing.
  template <class F>
  Subscription Subscribe(F handler, Completion onCompleted = {}) const {
    if constexpr (std::invocable<F&, const Args&...>) {
      return _source(std::move(handler), std::move(onCompleted));
    } else {
      return _source([handler](const Args&...) mutable { handler(); }, std::move(onCompleted));
    }
  }

  Observable Where(std::function<bool(const Args&...)> predicate) const {
    return Lift<Args...>([predicate](const Handler& next, const Args&... args) {
      if (predicate(args...)) next(args...);
    });
  }

  template <class F>
  auto Select(F project) const {
    return Lift<std::invoke_result_t<F, const Args&...>>(
        [project](const auto& next, const Args&... args) { next(project(args...)); });
  }

  Observable Skip(int count) const {
    return Lift<Args...>([count](const Handler& next, const Args&... args) mutable {
      if (count == 0) return next(args...);
      --count;
    });
  }

  Observable Take(int count) const {
    return Lift<Args...>([count](const Handler& next, const Args&... args) mutable {
      if (count == 0) return;
      --count;
      next(args...);
    });
  }

 private:
  // Every subscriber gets its own copy of `step`, and so its own counters.
  template <class... Out, class Step>
  Observable<Out...> Lift(Step step) const {
    return Observable<Out...>([source = _source, step](auto next, Completion onCompleted) {
      return source([step = step, next](const Args&... args) mutable { step(next, args...); },
                    std::move(onCompleted));
    });
  }

  Source _source;
};

// A stream that its owner raises. Also serves as a plain multicast event.
template <class... Args>
class Subject : public Observable<Args...> {
 public:
  Subject() : Subject(std::make_shared<SubscriberList>()) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  // By value: a subscriber may destroy whatever the arguments came from.
  void OnNext(Args... args) {
    const Payload payload(args...);
    _subscribers->Deliver(&payload);
  }
  // Ends the stream: subscribers are told and dropped.
  void Dispose() { _subscribers->Complete(); }

 private:
  using Payload = std::tuple<const Args&...>;

  explicit Subject(std::shared_ptr<SubscriberList> subscribers)
      : Observable<Args...>([subscribers](typename Subject::Handler next, std::function<void()> onCompleted) {
          return subscribers->Add(
              [next = std::move(next)](const void* payload) {
                std::apply(next, *static_cast<const Payload*>(payload));
              },
              std::move(onCompleted));
        }),
        _subscribers(std::move(subscribers)) {}

  std::shared_ptr<SubscriberList> _subscribers;
};

// A value that replays itself to a new subscriber and is silent when set to an equal value.
// Expose it read-only as `const ReactiveProperty<T>&`.
template <class T>
class ReactiveProperty : public Observable<T> {
  struct State {
    T value;
    Subject<T> changed;
  };

 public:
  ReactiveProperty() : ReactiveProperty(T{}) {}
  explicit ReactiveProperty(T value)
      : ReactiveProperty(std::shared_ptr<State>(new State{std::move(value)}), 0) {}
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;

  const T& Value() const { return _state->value; }
  void SetValue(T value) {
    if constexpr (std::equality_comparable<T>) {
      if (_state->value == value) return;
    }
    _state->value = std::move(value);
    ForceNotify();
  }
  void ForceNotify() { _state->changed.OnNext(_state->value); }
  void Dispose() { _state->changed.Dispose(); }

 private:
  ReactiveProperty(std::shared_ptr<State> state, int)
      : Observable<T>([state](std::function<void(const T&)> next, std::function<void()> onCompleted) {
          // One handler for the replay and the changes, so that operators count both.
          const auto handler = std::make_shared<decltype(next)>(std::move(next));
          Subscription subscription = state->changed.Subscribe(
              [handler](const T& value) { (*handler)(value); }, std::move(onCompleted));
          SubscriberList::Guard([&] { (*handler)(T(state->value)); });
          return subscription;
        }),
        _state(std::move(state)) {}

  std::shared_ptr<State> _state;
};

}  // namespace Engine
