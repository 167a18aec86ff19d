#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/reactive/subject.h"
#include "utility/namespaces.h"

namespace Corvane {

enum class ExecutionState { NotDone, False, True };

// One step of a pipeline, which may finish long after Execute. Create with std::make_shared.
template <class T>
class IExecutionAction : public virtual Object, public IDisposable {
 public:
  virtual const ReactiveProperty<ExecutionState>& OnDone() const = 0;
  virtual void Reinitialize() = 0;
  // `state` is the result of the step before.
  virtual void Execute(ExecutionState state, T flow) = 0;
  // Runs at the next completion, after the subscribers of OnDone. Replaces an earlier callback.
  virtual IExecutionAction& AddCallbackOnce(std::function<void()> callback) = 0;
};

template <class T>
class CompositeExecutionAction;

template <class T>
class ExecutionAction : public IExecutionAction<T> {
 public:
  using Steps = std::vector<std::shared_ptr<IExecutionAction<T>>>;

  static std::shared_ptr<CompositeExecutionAction<T>> Composite(Steps actions) {
    return std::make_shared<CompositeExecutionAction<T>>(std::move(actions));
  }

  const ReactiveProperty<ExecutionState>& OnDone() const final { return _onDone; }
  void Execute(ExecutionState, T) override { MarkComplete(); }
  void Reinitialize() override { _onDone.SetValue(ExecutionState::NotDone); }
  void Dispose() override {}
  IExecutionAction<T>& AddCallbackOnce(std::function<void()> callback) final {
    _callback = std::move(callback);
    return *this;
  }

 protected:
  virtual void MarkComplete(bool result = true) {
    const auto self = KeepAlive();
    _onDone.SetValue(result ? ExecutionState::True : ExecutionState::False);
    if (const auto callback = _callback) callback();
    _callback = nullptr;
  }

  // A step may dispose and drop the very chain that runs it.
  std::shared_ptr<Object> KeepAlive() { return this->weak_from_this().lock(); }

 private:
  ReactiveProperty<ExecutionState> _onDone;
  std::function<void()> _callback;
};

// Runs its steps one after another whatever they report, then completes with True.
template <class T>
class CompositeExecutionAction : public ExecutionAction<T> {
 public:
  explicit CompositeExecutionAction(ExecutionAction<T>::Steps actions) : _actions(std::move(actions)) {
    for (const auto& action : _actions) {
      // Without the skip, a step that has run before would start the chain at once.
      _disposables +=
          action->OnDone().Skip(1).Subscribe([this](ExecutionState state) { OnDoneCallback(state); });
    }
  }

  int Count() const { return static_cast<int>(_actions.size()); }
  // The steps are fixed at construction.
  void Add(const std::shared_ptr<IExecutionAction<T>>&) {}

  void Execute(ExecutionState state, T flow) override {
    _flow = std::move(flow);
    OnDoneCallback(state);
  }
  void Reinitialize() override {
    for (const auto& action : _actions) action->Reinitialize();
    _index = -1;
  }
  void Dispose() override { _disposables.Dispose(); }

 private:
  void OnDoneCallback(ExecutionState state) {
    if (state == ExecutionState::NotDone) return;
    const auto self = this->KeepAlive();
    if (++_index < Count()) {
      _actions[_index]->Execute(state, _flow);
    } else {
      this->MarkComplete();
    }
  }

  ExecutionAction<T>::Steps _actions;
  int _index = -1;
  T _flow{};
  DisposableBag _disposables;
};

template <class T>
class CallbackExecutionAction : public ExecutionAction<T> {
 public:
  explicit CallbackExecutionAction(std::function<void(T)> action) : _action(std::move(action)) {}

  void Execute(ExecutionState, T flow) override {
    const auto self = this->KeepAlive();
    if (const auto action = _action) action(std::move(flow));
    this->MarkComplete();
  }
  void Dispose() override { _action = nullptr; }

 private:
  std::function<void(T)> _action;
};

inline namespace ExecutionActionExtensions {

template <class Action, class T>
std::shared_ptr<Action> RunExecute(std::shared_ptr<Action> action, T flow) {
  action->Execute(ExecutionState::True, std::move(flow));
  return action;
}

// Ends with the step's result.
template <class T>
Task<bool> ToTask(const IExecutionAction<T>& action) {
  const CompletionSource<bool> result;
  action.OnDone()
      .Subscribe([result](ExecutionState state) {
        if (state != ExecutionState::NotDone) result.TrySetResult(state == ExecutionState::True);
      })
      .Detach();
  return result.GetTask();
}

}  // namespace ExecutionActionExtensions
}  // namespace Corvane
