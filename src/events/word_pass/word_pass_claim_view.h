/*
 * Splits the claim popup into a view model, which reads the pass and carries out claiming, buying
 * and closing, and a view, which draws it and reacts to its buttons. The mode is handed to the
 * view model's constructor and has no setter, so one popup keeps one mode for life. Services
 * arrive separately through the two Construct methods, and the view can reach the store and the
 * pass through the model's accessors.
 */
#pragma once

#include <utility>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/rig_player.h"
#include "engine/ui/text.h"
#include "events/word_pass/word_pass_settings.h"
#include "kit/views/ui_view.h"

namespace Corvane {
class IAudioService;
class IIapService;
class IUIService;
}  // namespace Corvane

namespace Lexora {
class IResourcesService;
}

namespace Lexora::LiveOps {

class ILiveOpsService;
class WordPass;

// The pass on offer during a season, the rewards left after it, or the last offer to buy it.
class WordPassClaimViewModel : public IUIViewModel {
 public:
  explicit WordPassClaimViewModel(ClaimPopupMode mode) : _mode(mode) {}

  INJECT_CONSTRUCT
  void Construct(Ref<ILiveOpsService> liveOpsService, Ref<IUIService> uiService, Ref<IIapService> iapService,
                 Ref<IResourcesService> resourcesService);

  ClaimPopupMode Mode() const { return _mode; }
  // Hands out the member itself by reference, so a caller that may outlive the view model takes
  // its own Ref.
  const Ref<IIapService>& IapService() const { return _iapService; }
  // Dereferences _liveOps without a check, so it must hold a pass before this is called.
  WordPass& Pass() const { return *_liveOps; }
  const WordPassSettings& Settings() const;
  bool AreAllLevelsReached() const;
  int ReachedLevel() const;
  // Empty when the store does not know the price.
  std::string GetPrice() const;
  std::pair<std::vector<LiveOpsReward>, bool> GetRewards() const;
  // Grants every unclaimed reward of the reached levels and marks them claimed.
  void CollectRewards();
  void OnClosePressed();
  void Purchase();

 private:
  ClaimPopupMode _mode;
  Ref<ILiveOpsService> _liveOpsService;
  Ref<IUIService> _uiService;
  Ref<IIapService> _iapService;
  Ref<IResourcesService> _resourcesService;
  Ref<WordPass> _liveOps;
};

struct WordPassClaimControls {
  Ref<Node> itemsRoot;
  Ref<Node> largePanelRoot;
  Ref<Text> buttonText;
  Ref<Text> descriptionText;
  Ref<ButtonControl> closeButton;
  Ref<ButtonControl> animationCloseButton;
  Ref<ButtonControl> actionButton;
  Ref<Node> gridContainer;
  Ref<Node> animationContainer;
  Ref<RigPlayer> animation;
};

class WordPassClaimView : public ViewWith<FadingView<WordPassClaimViewModel>, WordPassClaimControls> {
 public:
  using ViewWith::ViewWith;

  INJECT_CONSTRUCT
  void Construct(Ref<IAudioService> audioService) { _audioService = std::move(audioService); }

  // Refers to the view's own list, so the reference lasts no longer than the view.
  const std::vector<LiveOpsReward>& Rewards() const { return _rewards; }

 protected:
  Task<> OnOpenAsync(CancellationToken) override;

 private:
  void UpdateStateView(ClaimPopupMode mode);
  void OnActionPressed();
  void OnPurchaseSuccess(const std::string& key);

  Ref<IAudioService> _audioService;
  std::vector<LiveOpsReward> _rewards;
  bool _acted = false;
};

Ref<WordPassClaimView> BuildWordPassClaimPopup(Node& parent);

}  // namespace Lexora::LiveOps
