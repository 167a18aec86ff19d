#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/current.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace Engine {

struct TweenState;

enum class LoopType { Restart, Yoyo, Incremental };

// A handle on a running animation; an empty or ended one ignores every call. The animation starts
// by itself, takes its start value when it starts, and dies with its target. See tweens.h.
class Tween {
 public:
  // Called when the tween starts; gives the function that applies an eased progress.
  using Starter = std::function<std::function<void(float)>()>;

  Tween() = default;
  Tween(Ref<Object> target, float duration, Starter start);

  // OutQuad unless set; a sequence is linear.
  Tween SetEase(Ease ease, float overshoot = DefaultOvershoot) const;
  Tween SetEase(std::function<float(float)> curve) const;
  Tween SetDelay(float seconds) const;
  // -1 loops for ever.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  // Ignores the time scale.
  Tween SetUnscaled() const;
  // Posed only on the shared slow ticks (every `every` of them), as slow motion, which leaves the frame
  // rate to the rest: for a loop that plays for as long as it is left alone. The tweens that its
  // callbacks start are posed so too.
  Tween SetSlow(int every = 1) const;
  // Also dies with this object.
  Tween SetLink(Ref<Object> link) const;
  // What Tweens::Kill finds it by.
  Tween SetTarget(Ref<Object> target) const;

  // Callbacks add up. They are skipped once the target or a link is dead, but for OnKill, which
  // runs however the tween ends: have it hold a Ref, not `this`.
  Tween OnStart(std::function<void()> callback) const;
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnStepComplete(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;
  Tween OnKill(std::function<void()> callback) const;

  bool IsActive() const;
  // With its delay and loops.
  float Duration() const;
  void Pause() const;
  void Play() const;
  // With `complete`, it jumps to its end first and its callbacks run.
  void Kill(bool complete = false) const;

  // Ends when the tween completes or is killed. A cancelled token kills it and cancels the task.
  Task<> AsTask(CancellationToken token = {}) const;
  Task<> operator co_await() const { return AsTask(); }

 protected:
  friend class Sequence;
  template <class F>
  Tween With(F change) const;

  std::weak_ptr<TweenState> _state;
};

// Tweens and callbacks on one time line. Configure a tween before adding it.
class Sequence : public Tween {
 public:
  Sequence() = default;
  // The sequence dies with `owner`, so its callbacks may capture the owner's `this`.
  explicit Sequence(Ref<Object> owner);

  Sequence Append(const Tween& tween) const;
  // Starts together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float at, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;
  Sequence InsertCallback(float at, std::function<void()> callback) const;
};

// Owns the running tweens and steps them in the order they were created.
class Tweener : public Current<Tweener> {
 public:
  void Update();
  // Without a target: all of them.
  void Kill(const Object* target, bool complete);
  bool IsTweening(const Object& target) const;
  // Drops everything without a callback.
  void Clear() { std::exchange(_tweens, {}); }
  void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }

 private:
  std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace Engine
