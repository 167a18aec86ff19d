#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/async/task.h"
#include "engine/reactive/subject.h"
#include "utility/namespaces.h"

namespace Corvane {

// Runs asynchronous work one item at a time, first in first out. A failing item is logged and the
// next one runs. Items still waiting when the queue is destroyed never run.
class CallbackQueue {
 public:
  using Item = std::function<Task<>()>;

  CallbackQueue() = default;
  CallbackQueue(const CallbackQueue&) = delete;
  CallbackQueue& operator=(const CallbackQueue&) = delete;
  ~CallbackQueue();

  // An idle queue calls the item before it returns.
  CallbackQueue& Enqueue(Item queueItem);
  // Neither cancels the running item nor makes the next one wait for it.
  CallbackQueue& Clear();

  // Without the running item.
  int Count() const { return static_cast<int>(_state->queue.size()); }
  const ReactiveProperty<bool>& IsProcessing() const { return _state->isProcessing; }

 private:
  struct State {
    std::deque<Item> queue;
    ReactiveProperty<bool> isProcessing;
  };
  static Task<> Process(std::shared_ptr<State> state);

  std::shared_ptr<State> _state = std::make_shared<State>();
};

// Calls back once, when enough conditions have reported.
class ConditionBarrier {
 public:
  ConditionBarrier(int numberOfConditions, std::function<void()> callback)
      : _numberOfConditions(numberOfConditions), _callback(std::move(callback)) {}

  void Done();

 private:
  int _numberOfConditions;
  int _numberOfFullfilled = 0;
  std::function<void()> _callback;
};

}  // namespace Corvane
