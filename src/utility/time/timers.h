#pragma once

#include <functional>
#include <memory>

#include "engine/reactive/subject.h"
#include "utility/async/task_utility.h"

// A timer stops when its owner drops it.
namespace Corvane {

// Counts down in steps of scaled time.
class TaskTimer : public Object, public IDisposable {
 public:
  // `startValue` is the time that has passed already; if that is all of it, the timer ends at once.
  [[nodiscard]] static std::shared_ptr<TaskTimer> Create(float duration, float tickInterval,
                                                         float startValue = 0);
  [[nodiscard]] static std::shared_ptr<TaskTimer> CreateWithDelay(float duration, float tickInterval,
                                                                  float delay);

  // In seconds, never below 0.
  const ReactiveProperty<float>& OnTimeLeft() const { return _timeLeft; }
  const Observable<bool>& OnTimerDone() const { return _onTimerDone; }

  void Cancel() { _cancellationTokenSource.Cancel(); }
  void Dispose() override;

 private:
  static Task<> Run(Ref<TaskTimer> timer, float duration, float tickInterval, float elapsed, float delay);

  Subject<bool> _onTimerDone;
  ReactiveProperty<float> _timeLeft;
  CancellationTokenSource _cancellationTokenSource;
};

// Counts up from 1.
class TaskInterval : public IDisposable {
 public:
  [[nodiscard]] static std::shared_ptr<TaskInterval> Create(float tickInterval);

  const Observable<int>& OnInterval() const { return _onInterval; }
  // The wait under way still raises its value.
  void Stop() { _isRunning = false; }
  void Cancel() { _loop.Cancel(); }
  void Dispose() override { Cancel(); }

 private:
  Subject<int> _onInterval;
  bool _isRunning = true;
  int _counter = 0;
  CancellableTask _loop;
};

// Raises OnDone a while after the latest restart, in scaled time.
class CancellableTimer : public IDisposable {
 public:
  explicit CancellableTimer(float delay, std::function<void()> callback = {});

  const Observable<>& OnDone() const { return *_onDone; }
  void Restart();
  void Restart(float delay);
  void Cancel() { _tokenSource.Cancel(); }
  void Dispose() override;

 protected:
  virtual Task<> Run(float delay, CancellationToken token) const;

  // Shared with the running wait, since a subscriber may destroy the timer.
  std::shared_ptr<Subject<>> _onDone = std::make_shared<Subject<>>();

 private:
  float _delay;
  CancellationTokenSource _tokenSource;
};

// The same in real time, and only once: OnDone completes after it has fired.
class CancellableStreamTimer : public CancellableTimer {
 public:
  using CancellableTimer::CancellableTimer;

 protected:
  Task<> Run(float delay, CancellationToken token) const override;
};

}  // namespace Corvane
