#pragma once

#include <utility>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "events/word_pass/word_pass_settings.h"
#include "kit/views/ui_view.h"
#include "kit/widgets/countdown_timer_view.h"
#include "kit/widgets/decorations.h"
#include "liveops/api/live_ops_reward_bubble.h"
#include "liveops/api/live_ops_view.h"

namespace Corvane {
class IAudioService;
class IHapticService;
class IIapService;
class ISystemService;
}  // namespace Corvane

namespace Lexora {
class IAnimationService;
class IResourcesService;
}  // namespace Lexora

namespace Lexora::LiveOps {

class WordPass;
struct WordPassRuntime;

struct WordPassRewardSlotControls {
  Ref<Image> icon;
  Ref<Text> amount;
  Ref<ButtonControl> claimButton;
  Ref<ButtonControl> bubbleButton;
  // Paid slots only.
  Ref<ButtonControl> lockedButton;
  Ref<Node> claimedSign;
  Ref<Image> background;
  Ref<Image> glow;
  Ref<ParticleSystem> particles;
};

// One reward of one rung.
class WordPassRewardSlot : public ViewWith<Component, WordPassRewardSlotControls> {
 public:
  using ViewWith::ViewWith;

  // The reward and the icon it flies from.
  const Observable<LiveOpsReward, Ref<Node>>& OnClicked() const { return _clicked; }
  const Observable<>& OnLockedPressed() const { return _lockedPressed; }
  const Observable<LiveOpsReward, Ref<Node>>& OnRewardPressed() const { return _rewardPressed; }
  const Ref<ButtonControl>& ClaimButton() const { return _controls.claimButton; }
  const Ref<ButtonControl>& LockedButton() const { return _controls.lockedButton; }
  const Ref<Image>& Glow() const { return _controls.glow; }
  const Ref<ParticleSystem>& Particles() const { return _controls.particles; }

  // `reward` is shown after the wallet's conversion rules.
  void Initialize(const WordPass& pass, const LiveOpsReward& reward, RewardState state, RewardState freeState,
                  bool isBox, bool isPaid);
  void AnimateToDim();

 private:
  void OnClaimClicked();

  const WordPassRewardSettings* _rewardSettings = nullptr;
  // The sparkles' colours as the template made them, before a locked slot dims them.
  std::vector<Color> _particleColors;
  LiveOpsReward _reward;
  bool _isBox = false;
  bool _isPaid = false;
  DisposableBag _buttons;
  Subject<LiveOpsReward, Ref<Node>> _clicked;
  Subject<> _lockedPressed;
  Subject<LiveOpsReward, Ref<Node>> _rewardPressed;
};

struct WordPassRewardLineControls {
  Ref<Text> index;
  Ref<Text> progressText;
  Ref<WordPassRewardSlot> freeSlot;
  Ref<WordPassRewardSlot> paidSlot;
  Ref<Slider> progress;
  Ref<Node> progressBarFill;
  Ref<Node> progressBarHandle;
  Ref<Node> binding;
};

// One rung: its number, its progress and its two slots.
class WordPassRewardLine : public ViewWith<Component, WordPassRewardLineControls> {
 public:
  using ViewWith::ViewWith;

  // Reward, its icon, rung, paid.
  const Observable<LiveOpsReward, Ref<Node>, int, bool>& OnClicked() const { return _clicked; }
  const Observable<>& OnLockedPressed() const { return _lockedPressed; }
  const Observable<LiveOpsReward, Ref<Node>>& OnRewardPressed() const { return _rewardPressed; }
  const WordPassLevel& Data() const { return _data; }
  int Index() const { return _levelIndex; }
  const Ref<WordPassRewardSlot>& FreeSlot() const { return _controls.freeSlot; }
  const Ref<WordPassRewardSlot>& PaidSlot() const { return _controls.paidSlot; }

  // May be called again; each claim is still raised once.
  void Initialize(const WordPass& pass, int index, const WordPassRuntime& runtime);

 private:
  WordPassLevel _data;
  int _levelIndex = 0;
  DisposableBag _slotSubscriptions;
  Subject<LiveOpsReward, Ref<Node>, int, bool> _clicked;
  Subject<> _lockedPressed;
  Subject<LiveOpsReward, Ref<Node>> _rewardPressed;
};

struct WordPassBottomPanelControls {
  Ref<Text> level;
  Ref<Image> leftBox;
  Ref<Image> rightBox;
  Ref<ButtonControl> button;
  Ref<ScrollView> scroll;
  // Where the panel slides out of sight.
  float hidePosition = -260;
};

// Under the list: the next box further down, and a button that scrolls to it.
class WordPassBottomPanel : public ViewWith<Component, WordPassBottomPanelControls> {
 public:
  using ViewWith::ViewWith;

  void Initialize(std::vector<Ref<WordPassRewardLine>> lines, const WordPassRewardSettings& rewards,
                  int scrollIndex);
  // Scrolls the list to this line, at once or as soon as the list has its size.
  void ShowLine(int lineIndex);
  // The box line shown; past the last one the panel is hidden.
  int ShownIndex() const { return _index; }
  int ShownLevel() const;
  bool IsShown() const { return GetNode().ActiveSelf(); }

 protected:
  void OnDestroy() override;

 private:
  // Normalised, 1 at the top. 1 when the list fits its window.
  float PositionFor(const WordPassRewardLine& line, float share) const;
  void BuildThresholds();
  void ApplyScroll(int lineIndex);
  void OnScroll(float value);
  void ChangeTo(int index);
  void ScrollToShown();
  void SetState(int index, bool withTransform, bool interactable);

  std::vector<Ref<WordPassRewardLine>> _lines;
  std::vector<Ref<WordPassRewardLine>> _items;
  std::vector<int> _indices;
  std::vector<float> _triggers;
  float _scrollY = 1;
  int _index = 0;
  int _startIndex = 0;
  bool _started = false;
  const WordPassRewardSettings* _rewards = nullptr;
  Sequence _bottomAnimation;
  Tween _scrollAnimation;
  Tween _delayedStart;
  DisposableBag _disposables;
};

struct WordPassControls {
  Ref<ButtonControl> closeButton;
  Ref<ButtonControl> infoButton;
  Ref<ButtonControl> purchaseButton;
  Ref<Node> activatedLabel;
  Ref<Node> content;
  Ref<WordPassBottomPanel> bottomPanel;
  Ref<CountdownTimerView> countdownTimerView;
  Template<WordPassRewardLine> smallLineTemplate;
  Template<WordPassRewardLine> largeLineTemplate;
  // The end of the list, and the two edges that frame the rung being climbed.
  Template<Node> backgroundBottomTemplate;
  Template<Node> topBorderTemplate;
  Template<Node> bottomBorderTemplate;
  Ref<LiveOpsRewardBubble> rewardBubble;
};

class WordPassView : public ViewWith<LiveOpsView, WordPassControls> {
 public:
  using ViewWith::ViewWith;

  INJECT_CONSTRUCT
  void Construct(Ref<ISystemService> systemService, Ref<IAudioService> audioService,
                 Ref<IHapticService> hapticService, Ref<IIapService> iapService,
                 Ref<IAnimationService> animationService);

  // Line 0's free claim button and paid locked button, for the tutorial.
  std::pair<Ref<ButtonControl>, Ref<ButtonControl>> GetFirstLineButtons() const;
  // Brings line 0 into the list's window, so that a guide to its buttons points at them.
  void ShowFirstLine() { _controls.bottomPanel->ShowLine(0); }
  const std::vector<Ref<WordPassRewardLine>>& Lines() const { return _rewardLevels; }
  const Ref<WordPassBottomPanel>& BottomPanel() const { return _controls.bottomPanel; }

 protected:
  Task<> OnOpenAsync(CancellationToken) override;
  Task<> OnCloseAsync(CancellationToken) override;

 private:
  WordPass& Pass() const;
  void OnClaim(const LiveOpsReward& reward, const Ref<Node>& from, int index, bool isPaid);
  void ShowBubble(const LiveOpsReward& reward, const Ref<Node>& target);
  void OpenPurchase();
  bool CanBuy() const;
  void OnPurchaseSuccess(const std::string& key);
  void Haptic() const;

  Ref<ISystemService> _systemService;
  Ref<IAudioService> _audioService;
  Ref<IHapticService> _hapticService;
  Ref<IIapService> _iapService;
  Ref<IAnimationService> _animationService;
  std::vector<Ref<WordPassRewardLine>> _rewardLevels;
  Sequence _purchaseAnimation;
};

Ref<WordPassView> BuildWordPassView(Node& parent);

}  // namespace Lexora::LiveOps
