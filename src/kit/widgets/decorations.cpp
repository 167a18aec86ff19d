/*
 * Runs small endless animations: a scrolling image, a sweeping node, a clock hand and counting
 * dots. The clock hand is stepped by hand, where a tick starts a quarter turn and Update draws it,
 * and the others loop as tweens. The sweep and the clock rest while the stage reports their node
 * as covered.
 */
#include "kit/widgets/decorations.h"

#include "engine/core/game_time.h"
#include "engine/scene/stage.h"
#include "engine/tween/tweens.h"
#include "framework/system/i_system_service.h"
#include "kit/animation/transform_utility.h"

namespace Corvane {

void SpriteTiliing::OnEnable() {
  Image& image = *_tilingImage;
  // Both axes head for one target worked out from x. OnDisable clears the offset, so an image
  // enabled again starts from zero.
  _tilingTween =
      Tweens::To(
          image, [&image] { return image.TileOffset(); },
          [&image](Vec2 offset) { image.SetTileOffset(offset); }, Vec2(image.TileOffset().x + _speed), 10)
          .SetEase(Ease::Linear)
          .SetLoops(-1);
}

void SpriteTiliing::OnDisable() {
  _tilingTween.Kill();
  if (_tilingImage) _tilingImage->SetTileOffset({});
}

void BlickAnimation::OnStart() {
  // The callback is a step of the looped sequence, so it is raised again for each pass.
  _passes =
      Sequence(this)
          .AppendCallback([this] { _passStarted.OnNext(); })
          .Append(Tweens::LocalMove(GetNode(), _settings.endPoint, _settings.duration).SetEase(Ease::Linear))
          .AppendInterval(_settings.repeatDelay)
          .SetDelay(_settings.delay)
          .SetLoops(-1)
          .SetTarget(GetNode());
}

void BlickAnimation::Update() {
  const bool covered = Stage::Get().IsCovered(GetNode());
  // The exchange stores the new state and yields the old one, so the tween is paused or resumed
  // only when the covering changes.
  if (std::exchange(_covered, covered) == covered) return;
  covered ? _passes.Pause() : _passes.Play();
}

Subscription ClockHandAnimation::Initialize(const ISystemService& systemService) {
  _subscription = systemService.OnTick().Subscribe([this] { Tick(); });
  return Subscription([self = Ref(this)] {
    if (self) self->_subscription.Dispose();
  });
}

void ClockHandAnimation::OnDisable() {
  _subscription.Dispose();
  _turning = false;
}

void ClockHandAnimation::Tick() {
  // A tick behind a cover is dropped and not made up later, so the hand goes on from where it
  // stopped.
  if (Stage::Get().IsCovered(GetNode())) return;
  ++_step;
  _elapsed = 0;
  _turning = true;
}

// A clock stands beside every countdown: its hand turns on the ticks that the idle sways share, so that
// the frames between them have nothing to draw.
void ClockHandAnimation::Update() {
  if (!_turning) return;
  _elapsed += Time::DeltaTime();
  // The last frame passes the slow-motion gate below, so that the hand lands on the exact quarter
  // without waiting for a shared tick.
  const bool done = _elapsed >= duration;
  if (!done && !Stage::IsSlowMotionTick(Time::Now(), _tick, 3)) return;
  const Stage::SlowMotion slow;
  const float turned = done ? 1 : Evaluate(ease, _elapsed / duration);
  // The step already counts the turn under way, hence the minus one: at step 2 the hand goes from
  // -90 to -180.
  _hand->SetRotation((static_cast<float>(_step - 1) + turned) * -90);
  if (!done) return;
  _turning = false;
  // After the fourth quarter the hand stands at -360, which looks the same as 0, so the count
  // starts over without a jump.
  if (_step > 3) Reset();
}

void ClockHandAnimation::Reset() {
  _step = 0;
  _turning = false;
  _hand->SetRotation(0);
}

void TextDotsAnimation::StartAnimation() {
  constexpr std::string_view Dots = "...";
  constexpr float StepSeconds = 0.4f;
  // Must come before the text is read: the kill puts the full text back, where a running count
  // would leave fewer dots to find.
  StopAnimation();
  if (!_dotsText) return;
  const std::string full = _dotsText->GetText();
  const bool leading = full.starts_with(Dots);
  if (!leading && !full.ends_with(Dots)) return;

  // Held by its left edge, the label does not jitter as it grows.
  Corvane::TransformUtility::SetPivotInPlace(_dotsText->GetNode(), {0, _dotsText->GetNode().Pivot().y});
  const auto show = [label = _dotsText, full, leading, most = Dots.size()](size_t dots) {
    // With one dot, "Wait..." keeps its first 5 characters, "Wait.", and "...Go" is cut from index
    // 2 to ".Go".
    if (label) label->SetText(full.substr(leading ? most - dots : 0, full.size() - most + dots));
  };
  const Sequence steps(this);
  for (size_t dots = 1; dots <= Dots.size(); ++dots)
    steps.AppendCallback([=] { show(dots); }).AppendInterval(StepSeconds);
  _tween = steps.SetLoops(-1).OnKill([=] { show(Dots.size()); });
  show(1);
}

}  // namespace Corvane
