#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rig_player.h"
#include "kit/views/ui_view.h"
#include "utility/namespaces.h"

namespace Corvane {
class IAudioService;
}

namespace Lexora {

struct PreboostsStartControls {
  Ref<CanvasGroup> canvasGroup;
  Ref<RigPlayer> skeleton;
  std::string openAnimation;
  Ref<Image> hintIcon, lensIcon, coinIcon;
};

// The fly-in at a level's start: the pre-boosts about to act appear, then fly along short arcs to
// where they act, and the view fades away.
class PreboostsStartView : public ViewWith<Component, PreboostsStartControls> {
 public:
  struct Timings {
    Vec2 hintIconPosition{-100, 60};
    Vec2 lensIconPosition{110, 100};
    Vec2 coinIconPosition{90, -40};
    float iconsAppearDelay = 0.8f;
    float iconAppearDuration = 0.2f;
    float flyDuration = 0.5f;
    float fadeDuration = 0.15f;
    float preCoinSpawnDelay = 0.15f;
    Ease flyEase = Ease::InQuad;
    float flyArcAngle = 30;
    float flyStartInterval = 0.2f;
    float appearSoundOffset = 0.2f;
    float hitOffset = 0.15f;
  };
  using ViewWith::ViewWith;

  float PreCoinSpawnDelay() const { return _timings.preCoinSpawnDelay; }
  float FlyStartInterval() const { return _timings.flyStartInterval; }

  Task<> PlayOpenAsync(Ref<IAudioService> audioService, bool hint, bool lens, bool coin,
                       CancellationToken token);
  // Targets are world positions.
  Task<> FlyHintAsync(Vec2 firstTarget, Vec2 secondTarget, CancellationToken token);
  Task<> FlyLensAsync(Vec2 target, CancellationToken token);
  Task<> FlyCoinAsync(Vec2 target, CancellationToken token);
  Task<> CloseAsync(CancellationToken token);

  // The middle point of the arc from `from` to `to`: to the left of the travel, by the arc angle.
  static Vec2 ArcPoint(Vec2 from, Vec2 to, float arcAngleDegrees);

 private:
  void ShowIcon(const Ref<Image>& icon, Vec2 position);
  void AddFly(const Sequence& sequence, Image& icon, Vec2 target);
  Task<> PlayAppearSound();

  Timings _timings;
  Ref<IAudioService> _audioService;
};

// The coin that a pre-coin leaves on its word until the category pays it.
class PreCoinView : public Component {
 public:
  explicit PreCoinView(float spawnDuration = 0.2f) : _spawnDuration(spawnDuration) {}

  void PlaySpawnAnimation();

 protected:
  void OnDestroy() override { _tween.Kill(); }

 private:
  float _spawnDuration;
  Tween _tween;
};

Ref<PreboostsStartView> BuildPreboostsStartView(Node& parent);
Ref<PreCoinView> BuildPreCoinView(Node& parent);

}  // namespace Lexora
