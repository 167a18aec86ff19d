#pragma once

#include <coroutine>
#include <functional>
#include <map>
#include <vector>

#include "engine/async/background_worker.h"
#include "engine/async/task.h"
#include "engine/core/current.h"

namespace Engine {

// Polls the pending waits once per frame and knows every suspended coroutine.
class Scheduler : public Current<Scheduler> {
 public:
  ~Scheduler() { Shutdown(); }

  Task<> AddWait(std::function<bool()> isOver, CancellationToken token);
  Task<> AddBackgroundWork(std::function<void()> work);
  void Update();
  // Makes background work finish inside the call that starts it, so that a run does not depend on thread
  // timing.
  void SetDeterministic(bool deterministic) { _deterministic = deterministic; }
  // Destroys the frames that are still suspended, without resuming anything.
  void Shutdown();

  uint64_t AddFrame(std::coroutine_handle<> frame);
  void RemoveFrame(uint64_t id) { _frames.erase(id); }
  void Resume(uint64_t id);

 private:
  struct Wait {
    std::function<bool()> isOver;
    CancellationToken token;
    CompletionSource<> completion;
    int64_t startFrame;
  };

  std::vector<Wait> _waits;
  std::map<uint64_t, std::coroutine_handle<>> _frames;
  bool _deterministic = false;
  bool _shuttingDown = false;
  // Last, so that it finishes its queue before the rest goes.
  BackgroundWorker _worker;
};

}  // namespace Engine
