/*
 * Runs posted jobs one by one on a thread that Post starts on first use. _mutex guards the queue,
 * the stop flag and the thread's start, and _wake tells Run that one of the first two changed.
 */
#include "engine/async/background_worker.h"

namespace Engine {

BackgroundWorker::~BackgroundWorker() {
  {
    const std::scoped_lock lock(_mutex);
    _stopping = true;
  }
  _wake.notify_one();
  if (_thread.joinable()) _thread.join();
}

std::shared_future<void> BackgroundWorker::Post(std::function<void()> work) {
  std::packaged_task<void()> job(std::move(work));
  std::shared_future<void> result = job.get_future().share();
  {
    const std::scoped_lock lock(_mutex);
    _jobs.push_back(std::move(job));
    if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
  }
  _wake.notify_one();
  return result;
}

void BackgroundWorker::Run() {
  for (std::unique_lock lock(_mutex);;) {
    _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
    // Stopping alone does not end the loop; the queue must be empty too.
    if (_jobs.empty()) return;
    std::packaged_task<void()> job = std::move(_jobs.front());
    _jobs.pop_front();
    // Unlocked while the job runs, so that Post never waits for a job to finish.
    lock.unlock();
    job();
    lock.lock();
  }
}

}  // namespace Engine
