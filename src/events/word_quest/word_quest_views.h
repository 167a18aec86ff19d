#pragma once

#include <optional>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/widgets/countdown_timer_view.h"
#include "liveops/api/live_ops_icon.h"
#include "liveops/api/live_ops_reward_bubble.h"
#include "liveops/api/live_ops_view.h"

namespace Corvane {
class IAudioService;
class IHapticService;
class ISystemService;
}  // namespace Corvane

namespace Lexora {

class IResourcesService;
class WordQuest;

// The quest on the home strip: its countdown, and the points that a pass adds.
class WordQuestIcon : public LiveOps::BaseAnimatedLiveOpsIcon {
 public:
  using BaseAnimatedLiveOpsIcon::BaseAnimatedLiveOpsIcon;

 protected:
  void AppendAnimation(Sequence& sequence, int addend, bool debug) override;
};

struct WordQuestRewardSlot {
  Ref<Node> cell;
  Ref<Image> icon;
  Ref<Text> amount;
};

struct WordQuestControls {
  Ref<ButtonControl> closeButton;
  Ref<ButtonControl> continueButton;
  Ref<Text> continueText;
  Ref<CountdownTimerView> countdownTimerView;
  std::vector<Ref<Image>> questIcons;
  Ref<Slider> progressBar;
  Ref<Text> progressText;
  Ref<ButtonControl> boxButton;
  Ref<Image> boxImage;
  std::vector<WordQuestRewardSlot> rewards;
  Ref<LiveOps::LiveOpsRewardBubble> rewardBubble;
};

// The stage's kinds, its progress and its box. Opened with a full stage, it fills the bar and pays the box.
class WordQuestView : public ViewWith<LiveOps::LiveOpsView, WordQuestControls> {
 public:
  using RewardSlot = WordQuestRewardSlot;
  using ViewWith::ViewWith;

  INJECT_CONSTRUCT
  void Construct(Ref<ISystemService> systemService, Ref<IResourcesService> resourcesService,
                 Ref<IHapticService> hapticService, std::optional<Ref<IAudioService>> audioService);

 protected:
  Task<> OnOpenAsync(CancellationToken token) override;

 private:
  void OnClose();
  void ShowBoxRewards(WordQuest& quest);
  Task<> PlayOpening(Ref<WordQuest> quest, CancellationToken token);
  Task<> AnimateProgress(Ref<WordQuest> quest, CancellationToken token);
  void RefreshQuestState(WordQuest& quest);
  void SetQuestIcons(WordQuest& quest);
  void RefreshButtonStates(WordQuest& quest, bool animate);
  void LetLeave(WordQuest& quest);
  void SetProgressText(int seen, int total);

  // Set once the box cannot be waited for: the buttons show though the stage is unclaimed.
  bool _mayLeave = false;
  Ref<ISystemService> _systemService;
  Ref<IResourcesService> _resourcesService;
  Ref<IHapticService> _hapticService;
  Ref<IAudioService> _audioService;
};

Ref<LiveOps::LiveOpsIcon> BuildWordQuestIcon(Node& parent);
Ref<WordQuestView> BuildWordQuestPopup(Node& parent);
// A mark on a tile or panel, and the points that rise from it.
Ref<Image> BuildWordQuestBookmark(Node& parent);

}  // namespace Lexora
