/*
 * Turns conditions and background jobs into tasks that Update completes, and keeps the handles of
 * coroutines that have suspended. Awaiting coroutines resume by id inside those completions, so
 * they run on the thread that calls Update.
 */
#include "engine/async/scheduler.h"

#include <algorithm>

#include "engine/core/game_time.h"

namespace Engine {

Task<> Scheduler::AddWait(std::function<bool()> isOver, CancellationToken token) {
  const CompletionSource<> completion;
  if (token.IsCancellationRequested()) {
    completion.TrySetCancelled();
  } else {
    // The frame number keeps Update from polling the condition in the frame that added it.
    _waits.push_back({std::move(isOver), std::move(token), completion, Time::FrameCount()});
  }
  return completion.GetTask();
}

Task<> Scheduler::AddBackgroundWork(std::function<void()> work) {
  const std::shared_future<void> result = _worker.Post(std::move(work));
  if (_deterministic) result.wait();
  return AddWait(
      [result] {
        if (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        // Rethrows what the work threw; Update catches it and fails the task with it.
        result.get();
        return true;
      },
      {});
}

void Scheduler::Update() {
  // Taken out first, because a completion may resume a coroutine that adds waits. Those land in
  // the emptied _waits and are appended behind the survivors below.
  std::vector<Wait> waits = std::exchange(_waits, {});
  for (const Wait& wait : waits) {
    try {
      if (wait.token.IsCancellationRequested()) {
        wait.completion.TrySetCancelled();
      } else if (wait.startFrame != Time::FrameCount() && wait.isOver()) {
        wait.completion.TrySetResult();
      }
    } catch (...) {
      wait.completion.TrySetException(std::current_exception());
    }
  }
  std::erase_if(waits, [](const Wait& wait) { return wait.completion.IsDone(); });
  std::ranges::move(_waits, std::back_inserter(waits));
  _waits = std::move(waits);
}

void Scheduler::Shutdown() {
  _shuttingDown = true;
  while (!_frames.empty() || !_waits.empty()) {
    std::exchange(_waits, {});
    // Destroying a frame runs ~PromiseBase, which removes its entry, so the loop advances. Newest
    // frames go first.
    if (!_frames.empty()) _frames.rbegin()->second.destroy();
  }
}

uint64_t Scheduler::AddFrame(std::coroutine_handle<> frame) {
  // Never reused, not even by the next runtime.
  static uint64_t lastId = 0;
  _frames.emplace(++lastId, frame);
  return lastId;
}

void Scheduler::Resume(uint64_t id) {
  const auto frame = _frames.find(id);
  // An id without an entry belongs to a frame already destroyed, and is ignored.
  if (!_shuttingDown && frame != _frames.end()) frame->second.resume();
}

}  // namespace Engine
