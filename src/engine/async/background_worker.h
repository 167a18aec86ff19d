#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace Engine {

// One thread for all work off the main thread, taken in the order it comes, so that two writes of
// one file land in the order they were made. It finishes what is queued before it goes.
class BackgroundWorker {
 public:
  BackgroundWorker() = default;
  BackgroundWorker(const BackgroundWorker&) = delete;
  BackgroundWorker& operator=(const BackgroundWorker&) = delete;
  ~BackgroundWorker();

  // The future holds what the work threw.
  std::shared_future<void> Post(std::function<void()> work);

 private:
  void Run();

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::packaged_task<void()>> _jobs;
  bool _stopping = false;
  // Started with the first job.
  std::thread _thread;
};

}  // namespace Engine
