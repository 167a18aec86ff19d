#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/core/object.h"

namespace Engine {

template <class T = void>
class Task;

namespace Detail {

struct TaskState {
  bool done = false;
  bool observed = false;
  std::exception_ptr failure;
  std::vector<std::function<void()>> continuations;

  // Logs a failure that nobody looked at.
  ~TaskState();
  void Finish();
  bool TryFail(std::exception_ptr error);
  void WhenDone(std::function<void()> continuation);
  void ResumeWhenDone(uint64_t frameId);
  void Rethrow();
  bool IsCancelled() const;
};

template <class T>
struct TaskResult : TaskState {
  std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
};

// Registers the frame with the scheduler, which destroys it at quit if it is still suspended.
class PromiseBase {
 public:
  std::suspend_never initial_suspend() noexcept { return {}; }
  auto final_suspend() noexcept {
    struct Finisher : std::suspend_always {
      PromiseBase& promise;
      void await_suspend(std::coroutine_handle<> frame) noexcept { promise.Finish(frame); }
    };
    return Finisher{{}, *this};
  }
  void unhandled_exception() { _state->failure = std::current_exception(); }
  // The id under which the frame is resumed; given out at its first real wait.
  uint64_t Suspend(std::coroutine_handle<> frame);

 protected:
  ~PromiseBase();

  std::shared_ptr<TaskState> _state;
  std::shared_ptr<const Object> _owner;

 private:
  void Finish(std::coroutine_handle<> frame);

  uint64_t _frameId = 0;
};

template <class T>
class PromiseResult : public PromiseBase {
 public:
  void return_value(T value) { static_cast<TaskResult<T>&>(*_state).value.emplace(std::move(value)); }
};

template <>
class PromiseResult<void> : public PromiseBase {
 public:
  void return_void() {}
};

template <class T>
class Promise : public PromiseResult<T> {
 public:
  Promise() { this->_state = std::make_shared<TaskResult<T>>(); }
  // A member coroutine keeps its object's memory alive.
  template <class Self, class... Args>
    requires std::is_base_of_v<Object, std::remove_cvref_t<Self>>
  explicit Promise(Self& self, Args&...) : Promise() {
    this->_owner = self.weak_from_this().lock();
  }

  Task<T> get_return_object() { return Task<T>(std::static_pointer_cast<TaskResult<T>>(this->_state)); }
};

}  // namespace Detail

// Starts at once and runs to its first real wait. Awaiting a finished task costs no frame, and a
// task can be copied and awaited any number of times. Dropping it does not stop it.
template <class T>
class [[nodiscard]] Task {
 public:
  using promise_type = Detail::Promise<T>;

  // A finished task: `return {};`
  Task()
    requires std::is_void_v<T>
      : _state(std::make_shared<Detail::TaskResult<T>>()) {
    _state->done = true;
  }
  explicit Task(std::shared_ptr<Detail::TaskResult<T>> state) : _state(std::move(state)) {}

  // Fire and forget: a failure is logged, a cancellation is not.
  void Forget() const {}

  bool IsDone() const { return _state->done; }
  bool IsCancelled() const { return IsDone() && _state->IsCancelled(); }
  bool IsFailed() const { return IsDone() && _state->failure && !_state->IsCancelled(); }
  // The result of a finished task; throws its failure.
  T Result() const {
    _state->Rethrow();
    if constexpr (!std::is_void_v<T>) return _state->value.value();
  }
  // Calls back when the task ends in any way; at once when it has.
  void WhenDone(std::function<void()> callback) const { _state->WhenDone(std::move(callback)); }

  bool await_ready() const { return IsDone(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> frame) const {
    _state->ResumeWhenDone(frame.promise().Suspend(frame));
  }
  T await_resume() const { return Result(); }

 private:
  std::shared_ptr<Detail::TaskResult<T>> _state;
};

// A task finished by hand. Copies share it; the first outcome wins; awaiters resume inside the call.
template <class T = void>
class CompletionSource {
 public:
  Task<T> GetTask() const { return Task<T>(_state); }
  bool IsDone() const { return _state->done; }

  template <class... Value>
    requires(sizeof...(Value) == (std::is_void_v<T> ? 0 : 1))
  bool TrySetResult(Value&&... value) const {
    if (IsDone()) return false;
    const auto state = _state;  // An awaiter may destroy this source.
    state->value.emplace(std::forward<Value>(value)...);
    state->Finish();
    return true;
  }
  bool TrySetException(std::exception_ptr failure) const { return std::shared_ptr(_state)->TryFail(failure); }
  bool TrySetCancelled() const { return TrySetException(std::make_exception_ptr(OperationCancelled())); }

  // Ends the way the finished `task` did.
  void Mirror(const Task<T>& task) const {
    try {
      if constexpr (std::is_void_v<T>) {
        task.Result();
        TrySetResult();
      } else {
        TrySetResult(task.Result());
      }
    } catch (...) {
      TrySetException(std::current_exception());
    }
  }

 private:
  std::shared_ptr<Detail::TaskResult<T>> _state = std::make_shared<Detail::TaskResult<T>>();
};

template <class T>
Task<T> FromResult(T value) {
  co_return value;
}

}  // namespace Engine
