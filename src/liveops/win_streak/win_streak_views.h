#pragma once

#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/views/ui_view.h"
#include "kit/widget.h"
#include "liveops/api/live_ops_icon.h"
#include "liveops/api/live_ops_view.h"

namespace Corvane {
class IHapticService;
}  // namespace Corvane

namespace Lexora::LiveOps {

class LiveOpsRewardBubble;
class WinStreak;
struct WinStreakVariant;

// A chest along the bar: hidden once its stage is reached, and it shows what it holds when tapped.
class WinStreakStageItem : public Component {
 public:
  WinStreakStageItem(Ref<Image> icon, Ref<ButtonControl> button)
      : _icon(std::move(icon)), _button(std::move(button)) {}
  const Ref<Image>& Icon() const { return _icon; }
  const Ref<ButtonControl>& Button() const { return _button; }

 private:
  Ref<Image> _icon;
  Ref<ButtonControl> _button;
};

struct WinStreakIconControls {
  Ref<Slider> slider;
  Ref<Text> progressText;
  Ref<CountdownTimerView> countdownTimerView;
  std::vector<Ref<WinStreakStageItem>> stageItems;
  Ref<LiveOpsRewardBubble> rewardBubble;
  Ref<Node> currencyIcon;
  Ref<Text> currencyAmountText;
  Ref<Node> currencyFlyTarget;
};

// The run's bar with its chests, points and countdown; the points a level earned fly into it.
class WinStreakIcon : public ViewWith<BaseLiveOpsIcon, WinStreakIconControls> {
 public:
  WinStreakIcon(Parts parts, Controls controls) : ViewWith(std::move(controls), std::move(parts)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IProgressService> progressService, Ref<ISystemService> systemService,
                 Ref<IAudioService> audioService, Ref<IHapticService> hapticService);

  void Initialize(Ref<ILiveOps> liveOps) override;
  // Ends after the fly-in; the bar goes on filling.
  Task<> Animate(int addend, bool debug) override;
  int CurrentPoints() const { return _currentPoints; }

 protected:
  // The tutorial, never the start popup.
  void OnButtonPressed() override;

 private:
  void ShowPoints(int points);
  void ShowChest(size_t stage);
  Task<> AnimateBar(int target);
  Task<> AnimateSegment(int from, int to, int textMax, float duration);
  Task<> BounceStage(size_t index);
  void SetProgressText(int points, int max);

  Ref<ISystemService> _systemService;
  Ref<IAudioService> _audioService;
  Ref<IHapticService> _hapticService;
  Ref<WinStreak> _winStreak;
  const WinStreakVariant* _variant = nullptr;
  int _currentPoints = 0;
  Vec2 _startPos;
};

struct WinStreakAnnounceIconControls {
  Ref<Slider> slider;
  Ref<CountdownTimerView> countdownTimerView;
};

// Between a run finished early and the next: a full bar and the time until the next run.
class WinStreakAnnounceIcon : public ViewWith<BaseLiveOpsIcon, WinStreakAnnounceIconControls> {
 public:
  WinStreakAnnounceIcon(Parts parts, Controls controls) : ViewWith(std::move(controls), std::move(parts)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IProgressService> progressService, Ref<ISystemService> systemService);

  // The announcement ends when the next run starts or its time has come, not with a run.
  const Observable<Ref<ILiveOps>>& OnFinished() const override { return _announceFinished; }
  void Initialize(Ref<ILiveOps> liveOps) override;

 protected:
  void OnButtonPressed() override {}

 private:
  void Finish();

  Ref<ISystemService> _systemService;
  Ref<WinStreak> _winStreak;
  Subject<Ref<ILiveOps>> _announceFinished;
  bool _finished = false;
};

struct WinStreakStartControls {
  Ref<ButtonControl> closeButton;
  Ref<ButtonControl> continueButton;
  Ref<CountdownTimerView> countdownTimerView;
  std::vector<Ref<Image>> chests;
};

// Shown when a run begins.
class WinStreakStartView : public ViewWith<LiveOpsView, WinStreakStartControls> {
 public:
  using ViewWith::ViewWith;

  INJECT_CONSTRUCT
  void Construct(Ref<ISystemService> systemService, Ref<IAudioService> audioService,
                 Ref<IHapticService> hapticService);

 protected:
  Task<> OnOpenAsync(CancellationToken token) override;

 private:
  void OnClosePressed();

  Ref<ISystemService> _systemService;
  Ref<IAudioService> _audioService;
  Ref<IHapticService> _hapticService;
};

Ref<LiveOpsIcon> BuildWinStreakIcon(Node& parent);
Ref<LiveOpsIcon> BuildWinStreakAnnounceIcon(Node& parent);
Ref<UIView> BuildWinStreakStartPopup(Node& parent);
// The tutorial's pages: a win moves the bar on, and a chest is reached.
inline constexpr Vec2 WinStreakTutorialScreenSize{816, 500};
Kit::Widget WinStreakTutorialScreen(bool chests);

}  // namespace Lexora::LiveOps
