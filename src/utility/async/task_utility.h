#pragma once

#include <functional>
#include <vector>

#include "engine/async/task.h"
#include "utility/namespaces.h"

namespace Corvane {

// Running work with its own cancellation. Destroying the handle, or assigning over it, cancels.
class [[nodiscard]] CancellableTask {
 public:
  CancellableTask() = default;
  explicit CancellableTask(const std::function<Task<>(CancellationToken)>& factory);

  void Cancel() { _cts.Cancel(); }
  void Dispose() { Cancel(); }
  const Task<>& AsTask() const { return _task; }

  // For a bag: `_disposables += TaskUtility::Delay(...)`.
  operator Subscription() &&;

 private:
  CancellationTokenSource _cts;
  Task<> _task;
};

// All in scaled time. A cancelled wait never calls back; a wait of no length calls back at once.
namespace TaskUtility {

using Callback = std::function<void()>;

Task<> ExecuteAfterFrames(int frames, Callback callback, CancellationToken token);
Task<> ExecuteNextFrame(Callback callback, CancellationToken token);
Task<> ExecuteAfterSeconds(float seconds, Callback callback, CancellationToken token);
Task<> ExecuteAfter(Task<> task, Callback callback);
// Ends quietly when the token is cancelled; logs any other failure and passes it on.
Task<> SafeExecuteAsync(Task<> task, CancellationToken token, bool logCancel = false);
// Waits no longer than that much real time; the task runs on.
Task<> WaitAtMost(Task<> task, float seconds);
// Calls back at once; the task carries what the callback throws.
Task<> ToTask(Callback callback);
Task<> WhenAll(const std::vector<Callback>& callbacks);

CancellableTask Delay(float seconds, const Callback& callback);
CancellableTask DelayFrames(int frames, const Callback& callback);
CancellableTask ExecuteNextFrame(const Callback& callback);
// The first call comes after one interval.
CancellableTask LoopedTask(float seconds, const Callback& callback);

}  // namespace TaskUtility
}  // namespace Corvane
