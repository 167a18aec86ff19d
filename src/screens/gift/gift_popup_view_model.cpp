/*
 * Grants the contents of a gift, optionally multiplied after a rewarded ad, then shows the offer
 * if the gift holds one and closes the popup. PlayAnimation is the single path for this: it grants
 * once, starts a cloud save, waits for the offer and the closing, and finally completes _closed.
 * The rewards are added before the first wait, so a failing offer cannot cost the player the gift.
 */
#include "screens/api/gift_popup_view_model.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "monetisation/api/i_ads_service.h"
#include "monetisation/api/i_offer_service.h"
#include "player_data/api/i_cloud_save_service.h"
#include "player_data/api/i_resources_service.h"
#include "player_data/api/project_resources_settings.h"

namespace Lexora {

void GiftPopupUIViewModel::Construct(Ref<IAdsService> adsService,
                                     std::shared_ptr<ProjectResourcesSettings> resourcesSettings,
                                     Ref<IResourcesService> resourcesService, Ref<IUIService> uiService,
                                     Ref<IOfferService> offerService, Ref<ICloudSaveService> cloudSaveService,
                                     Ref<IAudioService> audioService) {
  _adsService = std::move(adsService);
  _resourcesSettings = std::move(resourcesSettings);
  _resourcesService = std::move(resourcesService);
  _uiService = std::move(uiService);
  _offerService = std::move(offerService);
  _cloudSaveService = std::move(cloudSaveService);
  _audioService = std::move(audioService);
}

bool GiftPopupUIViewModel::HasOfferReward() const {
  return std::ranges::find(_rewards, RewardType::Offer, &LiveOpsReward::Type) != _rewards.end();
}

// Filters a copy, so _rewards keeps its offer entry for HasOfferReward. Entries with an amount of
// zero or less are dropped, so they are neither shown nor granted.
std::vector<LiveOpsReward> GiftPopupUIViewModel::GetCommonRewards() const {
  std::vector<LiveOpsReward> common = _rewards;
  std::erase_if(common, [](const LiveOpsReward& reward) { return !reward.IsCommon() || reward.Amount <= 0; });
  return common;
}

Sprite GiftPopupUIViewModel::GetSprite(ResourceType type) const {
  return _resourcesSettings->GetFlyingSprite(type);
}

int GiftPopupUIViewModel::GiftRewardCoeff() const { return _resourcesSettings->GiftRewardCoeff; }

// Needs both an available ad and a connection.
bool GiftPopupUIViewModel::CanShowRewarded() const {
  return _adsService->CanShowRewarded() && Application::IsOnline();
}

// Nothing is granted here; that waits for the ad's callback. The coefficient is read before the ad
// starts, and the callback does nothing if the view model is gone by then.
void GiftPopupUIViewModel::OnGetDoublePressed() {
  _adsService->ShowRewarded("XGiftResources",
                            [self = Ref(this), coeff = static_cast<float>(GiftRewardCoeff())] {
                              if (self) self->PlayAnimation(coeff).Forget();
                            });
}

Task<> GiftPopupUIViewModel::PlayAnimation(float multiplier) {
  // Set before any wait, so a second call, such as a late ad callback after a normal collect,
  // returns without granting again.
  if (std::exchange(_isGranted, true)) co_return;
  {
    // The inner scope ends the batch before SaveAsync starts.
    const Preferences::Batch batch;
    for (const LiveOpsReward& reward : GetCommonRewards()) {
      // With a multiplier of 2, a reward of 50 is added as 100. The product is a float and goes
      // through Saturate to become an amount.
      _resourcesService->Add(ToResourceType(reward.Type),
                             Saturate(multiplier * static_cast<float>(reward.Amount)), _reason, _acquireType);
    }
    if (_granted) _granted();
  }
  // Not awaited, so a slow save does not hold up the offer or the closing.
  _cloudSaveService->SaveAsync().Forget();
  try {
    if (HasOfferReward()) co_await _offerService->ShowOffer(NameOf(Placement::Gift));
  } catch (...) {
    // The popup's buttons are spent, so it has to close whatever becomes of the offer.
    Log::Exception(std::current_exception());
  }
  co_await _uiService->CloseViewAsync(this);
  // Completed last, so whoever waits on it resumes only after the view has closed.
  _closed.TrySetResult();
}

}  // namespace Lexora
