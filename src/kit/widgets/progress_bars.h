#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "utility/namespaces.h"

namespace Corvane {

// Sizes `fill`, which should be pinned to the left, as a share of the width of `background`.
class UIProgressBar : public Component {
 public:
  UIProgressBar(Ref<Node> background, Ref<Node> fill)
      : _background(std::move(background)), _fill(std::move(fill)) {}

  float duration = 0.25f;
  Ease ease = Ease::OutCubic;

  void SetProgress(float value);
  void AnimateProgress(float value);

 private:
  Vec2 SizeAt(float value) const { return {Clamp01(value) * _background->Size().x, _fill->SizeDelta().y}; }

  Ref<Node> _background;
  Ref<Node> _fill;
  Tween _tween;
};

class SpriteProgressBar : public Component {
 public:
  SpriteProgressBar(Ref<Node> sprite, float maxWidth) : _sprite(std::move(sprite)), _maxWidth(maxWidth) {}
  void SetValue(float value);

 protected:
  void OnStart() override { SetValue(0); }

 private:
  Ref<Node> _sprite;
  float _maxWidth;
  Tween _tween;
};

// Shows a slider's value on the text of its own node.
class SliderTextUpdater : public Component {
 public:
  explicit SliderTextUpdater(Ref<Slider> slider) : _slider(std::move(slider)) {}

 protected:
  void OnEnable() override;
  void OnDisable() override { _subscription.Dispose(); }

 private:
  Ref<Slider> _slider;
  Subscription _subscription;
};

}  // namespace Corvane
