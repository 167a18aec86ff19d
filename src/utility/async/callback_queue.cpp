/*
 * Drains queued work through a coroutine that shares the queue's state, and turns a number of
 * reports into a single callback.
 */
#include "utility/async/callback_queue.h"

#include "engine/core/log.h"

namespace Corvane {

CallbackQueue::~CallbackQueue() {
  // A suspended Process then finds nothing left and ends after its current item.
  _state->queue.clear();
  _state->isProcessing.Dispose();
}

CallbackQueue& CallbackQueue::Enqueue(Item queueItem) {
  _state->queue.push_back(std::move(queueItem));
  if (!_state->isProcessing.Value()) Process(_state).Forget();
  return *this;
}

CallbackQueue& CallbackQueue::Clear() {
  _state->queue.clear();
  _state->isProcessing.SetValue(false);
  return *this;
}

Task<> CallbackQueue::Process(std::shared_ptr<State> state) {
  state->isProcessing.SetValue(true);
  while (!state->queue.empty()) {
    // Taken out before the await, since the item may itself enqueue or clear.
    const Item item = std::move(state->queue.front());
    state->queue.pop_front();
    try {
      co_await item();
    } catch (const OperationCancelled&) {
    } catch (...) {
      Log::Exception(std::current_exception());
    }
  }
  state->isProcessing.SetValue(false);
}

void ConditionBarrier::Done() {
  if (++_numberOfFullfilled < _numberOfConditions) return;
  // Emptied first, so a further Done, even from inside the callback, calls nothing.
  if (const auto callback = std::exchange(_callback, nullptr)) callback();
}

}  // namespace Corvane
