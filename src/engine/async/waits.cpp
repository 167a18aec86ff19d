/*
 * Turns clocks, frame counts, conditions and thread pool work into tasks to await. The delays fix
 * their end at the call, not at the first await, and hand the scheduler a predicate to check,
 * along with the token. WhenAll needs no predicate: its tasks share one counter and one completion
 * source.
 */
#include "engine/async/waits.h"

#include "engine/async/scheduler.h"
#include "engine/core/game_time.h"

namespace Engine {
namespace {

// Absorbs the rounding of summed frame times, so that 0.5 s is 30 frames and not 31.
constexpr double Tolerance = 1e-4;

Task<> CountDown(Task<> task, std::shared_ptr<size_t> remaining, CompletionSource<> all) {
  try {
    co_await task;
  } catch (...) {
    // Only the first failure has a taker; the others are reported as unobserved.
    if (!all.TrySetException(std::current_exception())) throw;
  }
  // The first failure gets here too, but the source already holds its exception, so reaching zero
  // changes nothing. A later failure has rethrown above and is not counted.
  if (--*remaining == 0) all.TrySetResult();
}

}  // namespace

std::function<bool()> Detail::AfterRealSeconds(float seconds) {
  return [end = Time::RealNow() + seconds - Tolerance] { return Time::RealNow() >= end; };
}

Task<> Delay(float seconds, CancellationToken token) {
  return Scheduler::Get().AddWait([end = Time::Now() + seconds - Tolerance] { return Time::Now() >= end; },
                                  std::move(token));
}

Task<> DelayRealtime(float seconds, CancellationToken token) {
  return Scheduler::Get().AddWait(Detail::AfterRealSeconds(seconds), std::move(token));
}

Task<> DelayFrames(int frames, CancellationToken token) {
  return Scheduler::Get().AddWait([end = Time::FrameCount() + frames] { return Time::FrameCount() >= end; },
                                  std::move(token));
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
  // A cancelled token goes on to AddWait without the condition being run.
  if (!token.IsCancellationRequested() && condition()) return {};
  return Scheduler::Get().AddWait(std::move(condition), std::move(token));
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  // Without tasks nothing would count down, and the result would never end.
  if (tasks.empty()) return {};
  const CompletionSource<> all;
  const auto remaining = std::make_shared<size_t>(tasks.size());
  for (Task<>& task : tasks) CountDown(std::move(task), remaining, all).Forget();
  return all.GetTask();
}

Task<> RunOnThreadPool(std::function<void()> work) {
  return Scheduler::Get().AddBackgroundWork(std::move(work));
}

Task<bool> SuppressCancellation(Task<> task) {
  try {
    co_await task;
    co_return false;
  } catch (const OperationCancelled&) {
    co_return true;
  }
}

}  // namespace Engine
