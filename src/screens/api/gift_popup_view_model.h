#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "kit/views/i_ui_service.h"
#include "player_data/api/live_ops_reward.h"

namespace Corvane {
class IAdsService;
class IAudioService;
class ICloudSaveService;
}  // namespace Corvane

namespace Lexora {

class IOfferService;
class IResourcesService;
struct ProjectResourcesSettings;

// Every box reward of the game is granted through this model.
class GiftPopupUIViewModel : public IUIViewModel {
 public:
  // `closed` completes once the rewards are granted and the popup has closed. `granted` runs in the
  // grant's batch of preferences, for the owner to store the claim with the rewards.
  explicit GiftPopupUIViewModel(std::vector<LiveOpsReward> rewards, BoxColor boxColor = BoxColor::Green,
                                std::string reason = {},
                                ResourceAcquireType acquireType = ResourceAcquireType::Free,
                                CompletionSource<> closed = {}, std::function<void()> granted = {})
      : _rewards(std::move(rewards)),
        _boxColor(boxColor),
        _reason(std::move(reason)),
        _acquireType(acquireType),
        _closed(std::move(closed)),
        _granted(std::move(granted)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IAdsService> adsService, std::shared_ptr<ProjectResourcesSettings> resourcesSettings,
                 Ref<IResourcesService> resourcesService, Ref<IUIService> uiService,
                 Ref<IOfferService> offerService, Ref<ICloudSaveService> cloudSaveService,
                 Ref<IAudioService> audioService);

  IAudioService& AudioService() const { return *_audioService; }
  BoxColor GetBoxColor() const { return _boxColor; }
  bool HasOfferReward() const;
  // Those that go into the wallet.
  std::vector<LiveOpsReward> GetCommonRewards() const;
  Sprite GetSprite(ResourceType type) const;
  int GiftRewardCoeff() const;
  bool CanShowRewarded() const;

  void OnGetPressed() { PlayAnimation(1).Forget(); }
  // Multiplies the gift once a rewarded ad has been watched.
  void OnGetDoublePressed();
  // Grants, saves and closes; only the first call does.
  Task<> PlayAnimation(float multiplier);

 private:
  std::vector<LiveOpsReward> _rewards;
  BoxColor _boxColor;
  std::string _reason;
  ResourceAcquireType _acquireType;
  CompletionSource<> _closed;
  std::function<void()> _granted;
  std::shared_ptr<ProjectResourcesSettings> _resourcesSettings;
  bool _isGranted = false;
  Ref<IAdsService> _adsService;
  Ref<IResourcesService> _resourcesService;
  Ref<IUIService> _uiService;
  Ref<IOfferService> _offerService;
  Ref<ICloudSaveService> _cloudSaveService;
  Ref<IAudioService> _audioService;
};

}  // namespace Lexora
