#pragma once

#include <map>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/views/ui_view.h"
#include "liveops/api/live_ops_reward_bubble.h"
#include "liveops/api/live_ops_view.h"
#include "liveops/daily_reward/daily_reward.h"

namespace Lexora {
class IAnimationService;
class IGameGenericService;
class IResourcesService;
struct ProjectResourcesSettings;
}  // namespace Lexora

namespace Corvane {
class IAudioService;
class IHapticService;
}  // namespace Corvane

namespace Lexora::LiveOps {

struct RewardItemView {
  Ref<Image> Icon;
  Ref<Text> AmountText;
};

struct DailyRewardDayButtonControls {
  Ref<Text> number;
  Ref<ButtonControl> button;
  Ref<Node> unlockedEffect;
  Ref<Node> checkMark;
  Ref<CanvasGroup> removable;
  std::vector<RewardItemView> rewardItems;
};

// One day of the week: what it pays, and whether it waits, is locked or is claimed.
class DailyRewardDayButton : public ViewWith<Component, DailyRewardDayButtonControls> {
 public:
  using SpriteOf = std::function<Sprite(RewardType, int)>;
  using ViewWith::ViewWith;

  void Initialize(int index, const std::vector<LiveOpsReward>& rewards, DayState state,
                  const SpriteOf& getSprite);
  Task<> PlayAnimation();
  // The item and the nodes of the shown rewards' icons. Raised for the first tap only.
  const Observable<int, std::vector<Ref<Node>>>& OnClicked() const { return _onClicked; }
  int ShownRewards() const { return _shown; }

 protected:
  void OnDestroy() override { _disposables.Dispose(); }

 private:
  int _index = 0;
  int _shown = 0;
  bool _tapped = false;
  Subject<int, std::vector<Ref<Node>>> _onClicked;
  DisposableBag _disposables;
};

struct DailyRewardBoxItemControls {
  Ref<Image> topImage;
  Ref<Image> bottomImage;
  Ref<ButtonControl> button;
  Ref<Node> checkMark;
  Ref<Text> thresholdText;
};

// One week's box, with the number of days that earn it.
class DailyRewardBoxItem : public ViewWith<Component, DailyRewardBoxItemControls> {
 public:
  using ViewWith::ViewWith;

  void Initialize(int index, Sprite topSprite, Sprite bottomSprite, DayState state);
  Task<> PlayAnimation();
  const Observable<int, Ref<Node>>& OnClicked() const { return _onClicked; }

 protected:
  void OnDestroy() override { _disposables.Dispose(); }

 private:
  int _index = 0;
  Subject<int, Ref<Node>> _onClicked;
  DisposableBag _disposables;
};

struct DailyRewardControls {
  Ref<Text> totalDaysText;
  Ref<Slider> progressBar;
  std::vector<Ref<DailyRewardDayButton>> dayButtons;
  std::vector<Ref<DailyRewardBoxItem>> boxItems;
  Ref<LiveOpsRewardBubble> rewardBubble;
  Ref<ButtonControl> closeButton;
  std::map<BoxColor, Sprite> boxTopSprites;
  std::map<BoxColor, Sprite> boxBottomSprites;
};

// The calendar's popup: the current week, the four boxes and the bar over the days. It stays open
// until the waiting item is claimed.
class DailyRewardView : public ViewWith<LiveOpsView, DailyRewardControls> {
 public:
  using ViewWith::ViewWith;

  INJECT_CONSTRUCT
  void Construct(Ref<IAnimationService> animationService, Ref<IAudioService> audioService,
                 Ref<IHapticService> hapticService, Ref<IResourcesService> resourcesService,
                 Ref<IUIService> uiService, Ref<IGameGenericService> gameGenericService);

 protected:
  Task<> OnOpenAsync(CancellationToken) override;

 private:
  Task<> PendingBoxFlow();
  Task<> GiveOutBox();
  Task<> OnDayClicked(int index, std::vector<Ref<Node>> icons);
  void OnBoxClicked(int index, Ref<Node> box);
  void ShowClose();
  Task<> FlyReward(LiveOpsReward reward, Ref<Node> icon);

  Ref<DailyReward> _dailyReward;
  Ref<IAnimationService> _animationService;
  Ref<IAudioService> _audioService;
  Ref<IHapticService> _hapticService;
  Ref<IResourcesService> _resourcesService;
  Ref<IUIService> _uiService;
  std::shared_ptr<ProjectResourcesSettings> _projectResourcesSettings;
  bool _busy = false;
};

Ref<DailyRewardView> BuildDailyRewardPopup(Node& parent);

}  // namespace Lexora::LiveOps
