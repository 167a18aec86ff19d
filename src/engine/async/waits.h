#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/async/task.h"

// Waits resume in the update step. A cancelled one throws OperationCancelled at the next update.
namespace Engine {

Task<> Delay(float seconds, CancellationToken token = {});
// Ignores the time scale.
Task<> DelayRealtime(float seconds, CancellationToken token = {});
Task<> DelayFrames(int frames, CancellationToken token = {});
inline Task<> NextFrame(CancellationToken token = {}) { return DelayFrames(1, std::move(token)); }
// Checks now, then once per frame.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});

// Ends when all have, or with the first failure as soon as it happens.
Task<> WhenAll(std::vector<Task<>> tasks);

// Runs `work` on another thread and resumes on the main one. It must touch nothing of the game.
Task<> RunOnThreadPool(std::function<void()> work);

class TimeoutError : public std::runtime_error {
 public:
  TimeoutError() : std::runtime_error("The operation timed out") {}
};

namespace Detail {

template <class T>
Task<T> Race(Task<T> task, std::function<bool()> giveUp, std::exception_ptr reason) {
  const CompletionSource<T> outcome;
  const auto mirror = [](Task<T> inner, CompletionSource<T> target) -> Task<> {
    const CompletionSource<> ended;
    inner.WhenDone([ended] { ended.TrySetResult(); });
    co_await ended.GetTask();
    target.Mirror(inner);
  };
  mirror(task, outcome).Forget();
  WaitUntil([outcome, giveUp] { return outcome.IsDone() || giveUp(); }).WhenDone([outcome, reason] {
    outcome.TrySetException(reason);
  });
  return outcome.GetTask();
}

std::function<bool()> AfterRealSeconds(float seconds);

}  // namespace Detail

// Stops waiting for `task`, which itself runs on, with TimeoutError after `seconds` of real time.
template <class T>
Task<T> WithTimeout(Task<T> task, float seconds) {
  return Detail::Race(task, Detail::AfterRealSeconds(seconds), std::make_exception_ptr(TimeoutError()));
}

// Stops waiting for `task`, which itself runs on, when the token is cancelled.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
  return Detail::Race(
      task, [token] { return token.IsCancellationRequested(); },
      std::make_exception_ptr(OperationCancelled()));
}

// True when the task was cancelled; other failures pass through.
Task<bool> SuppressCancellation(Task<> task);

}  // namespace Engine
