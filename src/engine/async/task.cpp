/*
 * Holds the shared outcome of a task and the link between a coroutine frame and the scheduler. A
 * frame registers at its first suspension; when it ends, its state finishes and runs the
 * continuations that resume awaiters.
 */
#include "engine/async/task.h"

#include "engine/async/scheduler.h"
#include "engine/core/log.h"

namespace Engine::Detail {

TaskState::~TaskState() {
  if (failure && !observed && !IsCancelled()) Log::Exception(failure);
}

void TaskState::Finish() {
  done = true;
  // With done already set and the list taken out, a continuation added meanwhile runs at once
  // instead of changing the list being walked.
  for (const auto& continuation : std::exchange(continuations, {})) Log::Guard(continuation);
}

bool TaskState::TryFail(std::exception_ptr error) {
  if (done) return false;
  failure = error;
  Finish();
  return true;
}

void TaskState::WhenDone(std::function<void()> continuation) {
  if (done) return continuation();
  continuations.push_back(std::move(continuation));
}

void TaskState::ResumeWhenDone(uint64_t frameId) {
  // Captures the id, not the handle, since the frame may be destroyed before the task ends.
  continuations.push_back([frameId] {
    if (Scheduler* scheduler = Scheduler::Find()) scheduler->Resume(frameId);
  });
}

void TaskState::Rethrow() {
  if (!done) throw std::logic_error("The task has not finished");
  observed = true;
  if (failure) std::rethrow_exception(failure);
}

bool TaskState::IsCancelled() const {
  // An exception_ptr reveals its type only by being rethrown.
  try {
    if (failure) std::rethrow_exception(failure);
  } catch (const OperationCancelled&) {
    return true;
  } catch (...) {
  }
  return false;
}

uint64_t PromiseBase::Suspend(std::coroutine_handle<> frame) {
  if (_frameId == 0) _frameId = Scheduler::Get().AddFrame(frame);
  return _frameId;
}

PromiseBase::~PromiseBase() {
  if (_frameId != 0) Scheduler::Get().RemoveFrame(_frameId);
}

void PromiseBase::Finish(std::coroutine_handle<> frame) {
  // Destroying the frame destroys this promise, so both members move to locals first. The
  // coroutine's locals are thus gone before awaiters resume, and the owner outlives both steps.
  const auto state = std::move(_state);
  const auto owner = std::move(_owner);
  frame.destroy();
  state->Finish();
}

}  // namespace Engine::Detail
