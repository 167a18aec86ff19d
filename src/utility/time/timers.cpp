/*
 * Runs countdowns, counters and restartable delays on the engine's waits. The running work does
 * not own its timer: it holds a weak reference, or shares just the subject that it will raise, so
 * an owner can end a timer by dropping it. Cancelling goes through a token, which each run takes
 * when it starts.
 */
#include "utility/time/timers.h"

#include <algorithm>

#include "engine/async/waits.h"

namespace Corvane {

std::shared_ptr<TaskTimer> TaskTimer::Create(float duration, float tickInterval, float startValue) {
  const auto timer = std::make_shared<TaskTimer>();
  Run(timer, duration, tickInterval, startValue, 0).Forget();
  return timer;
}

std::shared_ptr<TaskTimer> TaskTimer::CreateWithDelay(float duration, float tickInterval, float delay) {
  const auto timer = std::make_shared<TaskTimer>();
  Run(timer, duration, tickInterval, 0, delay).Forget();
  return timer;
}

void TaskTimer::Dispose() {
  Cancel();
  _timeLeft.Dispose();
  _onTimerDone.Dispose();
}

// Not a member coroutine, which would keep a dropped timer running.
Task<> TaskTimer::Run(Ref<TaskTimer> timer, float duration, float tickInterval, float elapsed, float delay) {
  const CancellationToken token = timer->_cancellationTokenSource.Token();
  if (delay > 0) co_await Delay(delay, token);
  // Time is counted in whole ticks, not measured. With a duration of 1 and a tick of 0.4, the time
  // left reads 1, 0.6, 0.2 and 0, and the end comes after three ticks, 1.2 seconds.
  for (;; elapsed += tickInterval) {
    timer.Lock()->_timeLeft.SetValue(std::max(duration - elapsed, 0.f));
    if (!(elapsed < duration)) break;
    co_await Delay(tickInterval, token);
  }
  // No wait follows the last value, so a subscriber that cancels on seeing 0 is noticed only by
  // this check, before the end is raised.
  token.ThrowIfCancellationRequested();
  timer.Lock()->_onTimerDone.OnNext(true);
}

std::shared_ptr<TaskInterval> TaskInterval::Create(float tickInterval) {
  const auto interval = std::make_shared<TaskInterval>();
  // The interval owns the loop and the loop owns this function, so a strong pointer here would
  // keep both alive for good.
  interval->_loop = TaskUtility::LoopedTask(tickInterval, [weak = std::weak_ptr(interval)] {
    const auto self = weak.lock();
    self->_onInterval.OnNext(++self->_counter);
    // Tested after the value is raised, so a Stop from a subscriber ends the loop at once, without
    // another wait.
    if (!self->_isRunning) self->Cancel();
  });
  return interval;
}

CancellableTimer::CancellableTimer(float delay, std::function<void()> callback) : _delay(delay) {
  if (callback) _onDone->Subscribe(std::move(callback)).Detach();
}

void CancellableTimer::Restart() {
  // The new source takes the place of the one behind an earlier wait, so that only the latest
  // restart raises OnDone.
  _tokenSource = {};
  Run(_delay, _tokenSource.Token()).Forget();
}

void CancellableTimer::Restart(float delay) {
  _delay = delay;
  Restart();
}

void CancellableTimer::Dispose() {
  Cancel();
  _onDone->Dispose();
}

Task<> CancellableTimer::Run(float delay, CancellationToken token) const {
  return TaskUtility::ExecuteAfter(Delay(delay, std::move(token)), [done = _onDone] { done->OnNext(); });
}

Task<> CancellableStreamTimer::Run(float delay, CancellationToken token) const {
  return TaskUtility::ExecuteAfter(DelayRealtime(delay, std::move(token)), [done = _onDone] {
    done->OnNext();
    done->Dispose();
  });
}

}  // namespace Corvane
