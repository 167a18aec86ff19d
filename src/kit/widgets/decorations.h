#pragma once

#include <optional>
#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "engine/ui/text.h"
#include "utility/namespaces.h"

namespace Corvane {

class ISystemService;

// Scrolls a tiled image diagonally, by `speed` tiles every ten seconds.
class SpriteTiliing : public Component {
 public:
  explicit SpriteTiliing(Ref<Image> tilingImage, float speed = 1)
      : _tilingImage(std::move(tilingImage)), _speed(speed) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Image> _tilingImage;
  float _speed;
  Tween _tilingTween;
};

// Sweeps its node from where it stands to `endPoint`, again and again.
class BlickAnimation : public Component {
 public:
  struct Settings {
    float duration = 1;
    float delay = 0;
    float repeatDelay = 3;
    Vec2 endPoint{};
  };
  explicit BlickAnimation(Settings settings) : _settings(settings) {}

  // Raised at the start of every pass.
  const Observable<>& OnPassStart() const { return _passStarted; }

 protected:
  void OnStart() override;
  // Rests behind a dim.
  void Update() override;

 private:
  Settings _settings;
  Subject<> _passStarted;
  Tween _passes;
  bool _covered = false;
};

// Keeps a line of particles as wide as its node.
class LineParticlesWidthController : public Component {
 public:
  explicit LineParticlesWidthController(Ref<ParticleSystem> particleSystem)
      : _particleSystem(std::move(particleSystem)) {}

  float referenceWidthPx = 470;
  float referenceWidthUnits = 2;

 protected:
  void OnEnable() override {
    _particleSystem->Settings().radius = GetNode().Size().x * referenceWidthUnits / referenceWidthPx;
  }

 private:
  Ref<ParticleSystem> _particleSystem;
};

// Turns a clock's hand a quarter every second.
class ClockHandAnimation : public Component {
 public:
  explicit ClockHandAnimation(Ref<Node> hand) : _hand(std::move(hand)) {}

  float duration = 0.3f;
  Ease ease = Ease::OutBack;

  // It ticks until the result is disposed or the component is disabled.
  Subscription Initialize(const ISystemService& systemService);

 protected:
  void OnEnable() override { Reset(); }
  void OnDisable() override;
  void OnDestroy() override { _subscription.Dispose(); }
  void Update() override;

 private:
  void Tick();
  void Reset();

  Ref<Node> _hand;
  Subscription _subscription;
  int _step = 0;
  // The quarter turn under way.
  bool _turning = false;
  float _elapsed = 0;
  int64_t _tick = -1;
};

// Counts up the three dots that start or end a label's text.
class TextDotsAnimation : public Component {
 public:
  explicit TextDotsAnimation(Ref<Text> dotsText) : _dotsText(std::move(dotsText)) {}

  void StartAnimation();
  // Puts the full text back.
  void StopAnimation() { _tween.Kill(); }

 private:
  Ref<Text> _dotsText;
  Tween _tween;
};

}  // namespace Corvane
