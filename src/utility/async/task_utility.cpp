/*
 * Builds delays, loops and guarded waits out of tasks and callbacks. The plain delays take the
 * caller's token and meet in ExecuteAfter, which runs the callback once the wait succeeds. Those
 * that return a handle bind their arguments and let CancellableTask supply the token from its own
 * source.
 */
#include "utility/async/task_utility.h"

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace Corvane {

// The source is declared before the task, so its token exists when the factory runs.
CancellableTask::CancellableTask(const std::function<Task<>(CancellationToken)>& factory)
    : _task(factory(_cts.Token())) {
  // The handle keeps the task, so an unobserved failure would only show when the handle goes.
  [](Task<> work) -> Task<> { co_await work; }(_task).Forget();
}

// The closure takes over the handle, whose destruction would cancel the work.
CancellableTask::operator Subscription() && {
  return Subscription([task = std::make_shared<CancellableTask>(std::move(*this))] { task->Cancel(); });
}

namespace TaskUtility {
namespace {

Task<> WaitWholeMilliseconds(float seconds, CancellationToken token) {
  // Rounds to whole milliseconds, so 1.2346 becomes 1.235 and 0.0004 becomes 0.
  return Engine::Delay(static_cast<float>(Saturate(std::nearbyint(seconds * 1000.0)) / 1000.0),
                       std::move(token));
}

Task<> Loop(float seconds, Callback callback, CancellationToken token) {
  while (!token.IsCancellationRequested()) {
    co_await WaitWholeMilliseconds(seconds, token);
    // A throw from here ends the loop; a cancel from here is seen before the next wait.
    callback();
  }
}

}  // namespace

Task<> ExecuteAfterFrames(int frames, Callback callback, CancellationToken token) {
  return ExecuteAfter(frames > 0 ? Engine::DelayFrames(frames, std::move(token)) : Task<>(),
                      std::move(callback));
}

Task<> ExecuteNextFrame(Callback callback, CancellationToken token) {
  return ExecuteAfterFrames(1, std::move(callback), std::move(token));
}

Task<> ExecuteAfterSeconds(float seconds, Callback callback, CancellationToken token) {
  return ExecuteAfter(seconds > 0 ? WaitWholeMilliseconds(seconds, std::move(token)) : Task<>(),
                      std::move(callback));
}

Task<> ExecuteAfter(Task<> task, Callback callback) {
  // Throws when the task failed or was cancelled, which skips the callback.
  co_await task;
  callback();
}

Task<> SafeExecuteAsync(Task<> task, CancellationToken token, bool logCancel) {
  const Task<> waiting = WithCancellation(task, token);
  try {
    co_await waiting;
  } catch (...) {
    // Quiet only if both hold: a wait cancelled for another reason, or a real failure after the
    // token's cancellation, is still logged and rethrown.
    if (!waiting.IsCancelled() || !token.IsCancellationRequested()) {
      Log::Error("An error occurred: {}", MessageOf(std::current_exception()));
      throw;
    }
    if (logCancel) Log::Info("Token cancelled");
  }
}

Task<> WaitAtMost(Task<> task, float seconds) {
  try {
    co_await WithTimeout(std::move(task), seconds);
  } catch (const TimeoutError&) {
  }
}

Task<> ToTask(Callback callback) { return ExecuteAfter({}, std::move(callback)); }

Task<> WhenAll(const std::vector<Callback>& callbacks) {
  std::vector<Task<>> tasks;
  // Each callback runs here, in list order; a throw stays in its task, so the later ones still
  // run.
  for (const Callback& callback : callbacks) tasks.push_back(ToTask(callback));
  return Engine::WhenAll(std::move(tasks));
}

CancellableTask Delay(float seconds, const Callback& callback) {
  return CancellableTask(std::bind_front(&ExecuteAfterSeconds, seconds, callback));
}

CancellableTask DelayFrames(int frames, const Callback& callback) {
  return CancellableTask(std::bind_front(&ExecuteAfterFrames, frames, callback));
}

CancellableTask ExecuteNextFrame(const Callback& callback) { return DelayFrames(1, callback); }

CancellableTask LoopedTask(float seconds, const Callback& callback) {
  return CancellableTask(std::bind_front(&Loop, seconds, callback));
}

}  // namespace TaskUtility
}  // namespace Corvane
