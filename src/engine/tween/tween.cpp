/*
 * Runs tweens and sequences as TweenState objects. Tweener::Update adds the frame time to each
 * unpaused top-level state and calls Seek, which waits out the delay, fetches the apply function,
 * walks the loops and hands each pose to Show; Show applies the eased progress and moves the
 * nested items. A Tween is a weak handle whose setters go through With. Tweener owns a state until
 * Insert marks it as nested; from then on the sequence holds and drives it. Every ending comes
 * down to TweenState::Kill, which raises onKill once.
 */
#include "engine/tween/tween.h"

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/scene/stage.h"

namespace Engine {
namespace {
// Absorbs the rounding of summed frame times.
constexpr double Tolerance = 1e-5;
// While a slow tween is posed: what its callbacks start is posed as slowly.
int slowScope = 0;
}  // namespace

struct TweenState {
  using Callbacks = std::vector<std::function<void()>>;
  struct Item {
    double at;
    std::shared_ptr<TweenState> tween;
  };

  Ref<Object> target;
  std::vector<Ref<Object>> links;
  double duration = 0;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  std::function<float(float)> ease;
  Callbacks onStart, onUpdate, onStepComplete, onComplete, onKill;
  bool unscaled = false;
  bool paused = false;
  // Posed only on every so many of the shared slow ticks; 0 in every frame.
  int slowEvery = 0;
  int64_t slowTick = -1;

  Tween::Starter start;
  std::function<void(float)> apply;
  std::vector<Item> items;  // By start time.
  double lastAppendAt = 0;

  bool nested = false;
  bool started = false;
  bool finished = false;
  bool killed = false;
  int loopsDone = 0;
  double elapsed = 0;

  // Endless loops count as the largest int, a huge but finite number, so that a zero duration
  // still gives 0 and not NaN.
  double Span() const { return delay + duration * (loops < 0 ? std::numeric_limits<int>::max() : loops); }

  // A null or destroyed link counts as dead; a state without links, such as a callback item, lives
  // until it is killed.
  bool IsAlive() const {
    return !killed &&
           std::ranges::all_of(links, [](const Ref<Object>& link) { return static_cast<bool>(link); });
  }

  void Raise(const Callbacks& callbacks) const {
    // Runs on a copy, as a callback may add another, and asks again before each, as one may kill
    // the tween.
    for (const auto& callback : Callbacks(callbacks)) {
      if (IsAlive()) Log::Guard(callback);
    }
  }

  // Moves forward to `time`, counted from before the delay.
  void Seek(double time) {
    if (finished || time < delay - Tolerance) return;
    if (!IsAlive()) return Kill();
    if (!std::exchange(started, true)) {
      Raise(onStart);
      // apply outlives a rewind, so a tween in a looping sequence keeps the start value of its
      // first run.
      if (start && !apply && IsAlive()) apply = start();
    }
    while (IsAlive() && !finished) {
      // A long frame skips no loop end: with delay 0.5, duration 1 and 3 loops, a first Seek(2.75)
      // shows 1, 1 and then 0.25.
      const double inLoop = time - delay - loopsDone * duration;
      const bool loopEnds = inLoop >= duration - Tolerance;
      Show(loopEnds ? 1 : static_cast<float>(std::max(inLoop, 0.0) / duration));
      if (!loopEnds) return;
      // An endless tween without a length would never leave this loop, so one pass finishes it.
      finished = ++loopsDone == loops || duration <= 0;
      Raise(onStepComplete);
      if (!finished && loopType != LoopType::Yoyo) RewindItems();
    }
    if (finished) Raise(onComplete);
  }

  void Show(float progress) {
    const bool backwards = loopType == LoopType::Yoyo && loopsDone % 2 == 1;
    // Flipped before easing, so the way back retraces the same curve.
    if (backwards) progress = 1 - progress;
    if (ease) progress = ease(progress);
    // Incremental adds whole loops after easing: the third loop at an eased 0.25 applies 2.25.
    if (apply) apply(progress + (loopType == LoopType::Incremental ? static_cast<float>(loopsDone) : 0));
    // Seek cannot take items backwards, so every Yoyo pass after the first scrubs them, and their
    // callbacks run in the first pass only.
    if (loopType == LoopType::Yoyo && loopsDone > 0) {
      ScrubItems(progress * duration);
    } else {
      // By index: a callback may add to the sequence.
      for (size_t i = 0; i < items.size() && IsAlive(); ++i) {
        const Item item = items[i];
        item.tween->Seek(progress * duration - item.at);
      }
    }
    Raise(onUpdate);
  }

  // Poses items that have all played once, without callbacks: those still ahead first, latest first.
  void ScrubItems(double time) {
    // With items at 0 and 1 on the same property, time 0.5 first puts the later one at its start,
    // then the earlier one at 0.5, whose value stands.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
      if (item->at > time) item->tween->Scrub(0);
    }
    for (const Item& item : items) {
      if (item.at <= time) item.tween->Scrub(time - item.at);
    }
  }

  void Scrub(double time) {
    // The lower bound on the duration avoids a division by zero.
    const float progress = Clamp01(static_cast<float>((time - delay) / std::max(duration, Tolerance)));
    if (apply && IsAlive()) apply(ease ? ease(progress) : progress);
    ScrubItems(progress * duration);
  }

  void RewindItems() {
    ScrubItems(0);
    for (const Item& item : items) {
      item.tween->started = item.tween->finished = false;
      item.tween->loopsDone = 0;
      item.tween->RewindItems();
    }
  }

  void Insert(double at, std::shared_ptr<TweenState> child) {
    // A child can sit in one sequence only; a second insertion is ignored.
    if (!child || std::exchange(child->nested, true)) return;
    // The child's span is read once, here: a delay or loop count set on it afterwards does not
    // lengthen the sequence.
    duration = std::max(duration, at + child->Span());
    // Items with equal start times keep the order in which they were added.
    items.insert(std::ranges::upper_bound(items, at, {}, &Item::at), {at, std::move(child)});
  }

  void InsertCallback(double at, std::function<void()> callback) {
    auto child = std::make_shared<TweenState>();
    child->onComplete = {std::move(callback)};
    Insert(at, std::move(child));
  }

  void End(bool complete) {
    // An endless tween has no end to jump to and is only killed.
    if (complete && loops > 0) Seek(Span());
    Kill();
  }

  void Kill() {
    // Marked first, so that a callback that kills it again finds nothing to do.
    if (std::exchange(killed, true)) return;
    for (const Item& item : std::vector(items)) item.tween->Kill();
    // Not through Raise, which would skip them once a link is dead.
    for (const auto& callback : std::exchange(onKill, {})) Log::Guard(callback);
  }
};

Tween::Tween(Ref<Object> target, float duration, Starter start) {
  const auto state = std::make_shared<TweenState>();
  state->target = target;
  state->links = {std::move(target)};
  state->duration = duration > 0 ? duration : 0;
  state->start = std::move(start);
  state->slowEvery = slowScope;
  _state = state;
  SetEase(Ease::OutQuad);
  Tweener::Get().Add(state);
}

template <class F>
Tween Tween::With(F change) const {
  if (const auto state = _state.lock(); state && !state->killed) change(*state);
  return *this;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
  return SetEase([=](float t) { return Evaluate(ease, t, overshoot); });
}
Tween Tween::SetEase(std::function<float(float)> curve) const {
  return With([&](TweenState& state) { state.ease = std::move(curve); });
}
Tween Tween::SetDelay(float seconds) const {
  return With([&](TweenState& state) { state.delay = seconds > 0 ? seconds : 0; });
}
Tween Tween::SetLoops(int loops, LoopType type) const {
  return With([&](TweenState& state) {
    state.loops = loops == 0 ? 1 : loops;
    state.loopType = type;
  });
}
Tween Tween::SetUnscaled() const {
  return With([](TweenState& state) { state.unscaled = true; });
}
Tween Tween::SetSlow(int every) const {
  return With([&](TweenState& state) { state.slowEvery = std::max(every, 1); });
}
Tween Tween::SetLink(Ref<Object> link) const {
  return With([&](TweenState& state) { state.links.push_back(std::move(link)); });
}
Tween Tween::SetTarget(Ref<Object> target) const {
  // Earlier links stay, so the tween still dies with its old target too.
  return SetLink(target).With([&](TweenState& state) { state.target = target; });
}
Tween Tween::OnStart(std::function<void()> callback) const {
  return With([&](TweenState& state) { state.onStart.push_back(std::move(callback)); });
}
Tween Tween::OnUpdate(std::function<void()> callback) const {
  return With([&](TweenState& state) { state.onUpdate.push_back(std::move(callback)); });
}
Tween Tween::OnStepComplete(std::function<void()> callback) const {
  return With([&](TweenState& state) { state.onStepComplete.push_back(std::move(callback)); });
}
Tween Tween::OnComplete(std::function<void()> callback) const {
  return With([&](TweenState& state) { state.onComplete.push_back(std::move(callback)); });
}
Tween Tween::OnKill(std::function<void()> callback) const {
  return With([&](TweenState& state) { state.onKill.push_back(std::move(callback)); });
}

bool Tween::IsActive() const {
  const auto state = _state.lock();
  return state && state->IsAlive() && !state->finished;
}

float Tween::Duration() const {
  const auto state = _state.lock();
  return state ? static_cast<float>(state->Span()) : 0;
}

void Tween::Pause() const {
  With([](TweenState& state) { state.paused = true; });
}
void Tween::Play() const {
  With([](TweenState& state) { state.paused = false; });
}

void Tween::Kill(bool complete) const {
  With([&](TweenState& state) { state.End(complete); });
}

Task<> Tween::AsTask(CancellationToken token) const {
  if (!IsActive()) return {};
  const CompletionSource<> ended;
  const auto registration = std::make_shared<Subscription>();
  // A cancelled token gets here as well, by way of Kill, and is told from a normal end by asking
  // it. The registration is shared because it is filled in only after the callbacks are in place.
  const auto finish = [ended, token, registration] {
    registration->Dispose();
    token.IsCancellationRequested() ? ended.TrySetCancelled() : ended.TrySetResult();
  };
  // A nested tween is only killed with its sequence.
  if (_state.lock()->nested) OnComplete(finish);
  OnKill(finish);
  *registration = token.Register([tween = *this] { tween.Kill(); });
  return ended.GetTask();
}

Sequence::Sequence(Ref<Object> owner) : Tween(std::move(owner), 0, nullptr) {
  With([](TweenState& state) {
    // The owner stays among the links but is not the target: Tweener::Kill for the owner does not
    // find the sequence unless SetTarget names it.
    state.target = nullptr;
    state.ease = nullptr;
  });
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
  With([&](TweenState& state) { state.Insert(at, tween._state.lock()); });
  return *this;
}

// The empty interval moves lastAppendAt to the present end: after an Append of 1 second and a Join
// of 2, the next Append starts at 2.
Sequence Sequence::Append(const Tween& tween) const { return AppendInterval(0).Join(tween); }

Sequence Sequence::Join(const Tween& tween) const {
  With([&](TweenState& state) { state.Insert(state.lastAppendAt, tween._state.lock()); });
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  With([&](TweenState& state) {
    // A Join after an interval starts along with it: at a duration of 2, an interval of 0.5 leaves
    // lastAppendAt at 2 and the end at 2.5.
    state.lastAppendAt = state.duration;
    state.duration += seconds > 0 ? seconds : 0;
  });
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  AppendInterval(0).With(
      [&](TweenState& state) { state.InsertCallback(state.duration, std::move(callback)); });
  return *this;
}

Sequence Sequence::InsertCallback(float at, std::function<void()> callback) const {
  With([&](TweenState& state) { state.InsertCallback(at, std::move(callback)); });
  return *this;
}

void Tweener::Update() {
  std::erase_if(_tweens, [](const auto& tween) { return tween->killed || tween->nested; });
  // A copy, as callbacks may create tweens; those take their first step in the next call.
  for (const auto& tween : std::vector(_tweens)) {
    // A callback earlier in this pass may have put it into a sequence.
    if (tween->nested) continue;
    bool failed = false;
    if (!tween->paused) {
      // Time adds up between slow ticks too, so a slow tween keeps its pace.
      tween->elapsed += tween->unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
      const bool slow = tween->slowEvery > 0;
      if (!slow || Stage::IsSlowMotionTick(Time::Now(), tween->slowTick, tween->slowEvery)) {
        const Stage::SlowMotion motion(slow);
        const int outer = std::exchange(slowScope, tween->slowEvery);
        failed = !Log::Guard([&] { tween->Seek(tween->elapsed); });
        slowScope = outer;
      }
    }
    if (failed || tween->finished || !tween->IsAlive()) tween->Kill();
  }
}

void Tweener::Kill(const Object* target, bool complete) {
  for (const auto& tween : std::vector(_tweens)) {
    // A nested tween is left to its sequence, even when its own target matches.
    if (!tween->nested && (!target || tween->target.Get() == target)) tween->End(complete);
  }
}

bool Tweener::IsTweening(const Object& target) const {
  return std::ranges::any_of(_tweens, [&](const auto& tween) {
    // Paused and delayed tweens count, but not those inside a sequence.
    return !tween->nested && tween->IsAlive() && tween->target.Get() == &target;
  });
}

}  // namespace Engine
