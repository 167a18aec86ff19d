/*
 * Sets the width of bars from a value, at once or by tween, and prints a slider's value on a text.
 */
#include "kit/widgets/progress_bars.h"

#include <fmt/core.h>

#include "engine/tween/tweens.h"
#include "engine/ui/text.h"

namespace Corvane {

void UIProgressBar::SetProgress(float value) {
  // A running animation would go on overwriting the size set here.
  _tween.Kill();
  _fill->SetSizeDelta(SizeAt(value));
}

void UIProgressBar::AnimateProgress(float value) {
  _tween.Kill();
  _tween = Tweens::SizeDelta(*_fill, SizeAt(value), duration).SetEase(ease);
}

void SpriteProgressBar::SetValue(float value) {
  _tween.Kill();
  // A maximum width of 200 and a value of 0.25 give 50.
  const Vec2 size(_maxWidth * value, _sprite->SizeDelta().y);
  // Zero applies at once, so OnStart empties the bar without a visible shrink.
  if (value == 0) return _sprite->SetSizeDelta(size);
  _tween = Tweens::SizeDelta(*_sprite, size, 0.2f);
}

void SliderTextUpdater::OnEnable() {
  const auto show = [text = GetNode().Get<Text>()](float value) { text->SetText(fmt::format("{}", value)); };
  show(_slider->Value());
  _subscription = _slider->OnValueChanged().Subscribe(show);
}

}  // namespace Corvane
