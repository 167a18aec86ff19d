#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rig_player.h"
#include "engine/ui/text.h"
#include "kit/widgets/countdown_timer_view.h"
#include "liveops/api/i_live_ops.h"

namespace Corvane {
class IAudioService;
class IProgressService;
class ISystemService;
}  // namespace Corvane

namespace Lexora::LiveOps {

// A live-op's button on the home strip. Every part may be missing.
class LiveOpsIcon : public Component, public IDisposable {
 public:
  struct Parts {
    Ref<ButtonControl> button;
    Ref<Text> counter;
    // A badge.
    Ref<Node> indicator;
    Ref<Image> progress;
  };
  explicit LiveOpsIcon(Parts parts) : _parts(std::move(parts)) {}

  // Where the icon goes: its live-op's name.
  std::string Name() const { return _liveOps ? _liveOps->Name() : ""; }
  virtual const Observable<Ref<ILiveOps>>& OnFinished() const;
  const Ref<ILiveOps>& LiveOps() const { return _liveOps; }
  // Throws for a live-op of another type; empty without one.
  template <class T>
  Ref<T> LiveOps() const {
    if (!_liveOps) return {};
    const Ref<T> cast = _liveOps.template As<T>();
    return cast ? cast : throw std::bad_cast();
  }

  virtual void Initialize(Ref<ILiveOps> liveOps) { _liveOps = std::move(liveOps); }
  void Dispose() override { _disposables.Dispose(); }
  // Plays the gain of `addend`. Ends at once here.
  virtual Task<> Animate(int addend, bool debug);
  // Fills the bar; past a full bar the badge shows what can be claimed and the bar starts over.
  void AddProgressAnimation(Sequence& sequence, float fillAmount, int amountToClaim, bool isAmountIncreased);

 protected:
  void OnDestroy() override { Dispose(); }
  virtual void OnButtonPressed();

  Parts _parts;
  Ref<ILiveOps> _liveOps;
  DisposableBag _disposables;
};

// The parts and steps of an icon that shows a countdown and flies its gain in.
class IconGain {
 public:
  static constexpr auto IdleName = "Idle_Animation";
  static constexpr auto ActiveName = "Activate_Animation";
  static constexpr float AnimationMultiplier = 1.0f;

  struct Parts {
    Ref<RigPlayer> skeletonView;
    // "+{0}".
    Ref<Text> amount;
    std::vector<Ref<Image>> images;
    Ref<CountdownTimerView> countdownTimerView;
  };
  explicit IconGain(Parts parts) : _parts(std::move(parts)) {}

  // Hides the gain, idles the rig and starts the countdown, which lives in `bag`.
  void SetDefaultState(const ILiveOps& liveOps, const ISystemService& systemService, DisposableBag& bag);
  // The sequence is bound to `owner`; `append` adds the icon's own steps at its end.
  Task<> Animate(Ref<Node> owner, int addend, std::function<void(Sequence&)> append);

 private:
  Parts _parts;
  Sequence _animations;
  Vec2 _amountPosition;
  std::vector<Vec2> _imagePositions;
};

// An icon with a countdown and a gain that flies into it.
class AnimatedLiveOpsIcon : public LiveOpsIcon {
 public:
  AnimatedLiveOpsIcon(Parts parts, IconGain::Parts gain)
      : LiveOpsIcon(std::move(parts)), _gain(std::move(gain)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<ISystemService> systemService, Ref<IAudioService> audioService);

  void Initialize(Ref<ILiveOps> liveOps) override;
  Task<> Animate(int addend, bool debug) override;

 protected:
  // Steps of the concrete icon at the end of the gain.
  virtual void AppendAnimation(Sequence&, int /*addend*/, bool /*debug*/) {}

  Ref<ISystemService> _systemService;
  Ref<IAudioService> _audioService;
  IconGain _gain;
};

// The game's icon: below the live-op's start level it shows "Level N" and does nothing when tapped.
class BaseLiveOpsIcon : public LiveOpsIcon {
 public:
  using LiveOpsIcon::LiveOpsIcon;

  INJECT_CONSTRUCT
  void Construct(Ref<IProgressService> progressService) { _progressService = std::move(progressService); }

  void Initialize(Ref<ILiveOps> liveOps) override;
  bool IsLockedCaption() const { return _lockedCaption; }

 protected:
  Ref<IProgressService> _progressService;

 private:
  bool _lockedCaption = false;
};

// BaseLiveOpsIcon with the countdown and the gain of AnimatedLiveOpsIcon.
class BaseAnimatedLiveOpsIcon : public BaseLiveOpsIcon {
 public:
  BaseAnimatedLiveOpsIcon(Parts parts, IconGain::Parts gain)
      : BaseLiveOpsIcon(std::move(parts)), _gain(std::move(gain)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IProgressService> progressService, Ref<ISystemService> systemService,
                 Ref<IAudioService> audioService);

  void Initialize(Ref<ILiveOps> liveOps) override;
  Task<> Animate(int addend, bool debug) override;

 protected:
  virtual void AppendAnimation(Sequence&, int /*addend*/, bool /*debug*/) {}

  Ref<ISystemService> _systemService;
  Ref<IAudioService> _audioService;
  IconGain _gain;
};

}  // namespace Lexora::LiveOps
