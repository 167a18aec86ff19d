/*
 * Decides what the top bar shows and where its buttons lead, inside a level and on the home
 * screen. Whether a level system was injected settles which of the two applies, and with it the
 * offer button and the way to the shop. Coin changes are passed on as a bare signal, and
 * DisplayedCoins gives either the real amount or a frozen one that holds back a reward until
 * ReleaseCoinsDisplay.
 */
#include "screens/api/common_hud_view_model.h"

#include "framework/progress/progress_keys.h"
#include "kit/audio/i_haptic_service.h"
#include "kit/views/i_ui_service.h"
#include "liveops/api/offer_button.h"
#include "monetisation/api/i_ads_service.h"
#include "monetisation/api/i_iap_service.h"
#include "monetisation/api/i_offer_service.h"
#include "monetisation/api/i_shop_service.h"
#include "player_data/api/i_resources_service.h"
#include "screens/api/animation_utility.h"
#include "screens/bars/bottom_bar_view.h"
#include "screens/settings/settings_popup_view_model.h"

namespace Lexora {

void CommonHudUIViewModel::Construct(Ref<IUIService> uiService, Ref<IResourcesService> resourcesService,
                                     Ref<IHapticService> hapticService, Ref<IProgressService> progressService,
                                     Ref<IShopService> shopService,
                                     std::shared_ptr<ProjectResourcesSettings> resourcesSettings,
                                     std::optional<Ref<ILevelExecutionCoreSystem>> levelExecutionCoreSystem,
                                     Ref<IAdsService> adsService, Ref<IIapService> iapService,
                                     Ref<IOfferService> offerService) {
  _adsService = std::move(adsService);
  _iapService = std::move(iapService);
  _offerService = std::move(offerService);
  _uiService = std::move(uiService);
  _resourcesService = std::move(resourcesService);
  _hapticService = std::move(hapticService);
  _shopService = std::move(shopService);
  // Settled once: the level system itself is not kept, only the fact that there is one.
  _isInLevel = levelExecutionCoreSystem.has_value();
  _disposables += _shopService->AreFreeItemsAvailable().Subscribe(
      [this](bool available) { AreFreeShopItemsAvailable.SetValue(available); });

  // A reference, so the subscription follows the live amount and coins.Value() below reads the
  // current one.
  const ReactiveProperty<int>& coins = _resourcesService->GetResourceData(ResourceType::Coins).Amount();
  _disposables += coins.Subscribe([this] { _coinsChanged.OnNext(); });
  // The reward is already part of the stored amount but has yet to be presented. With 150 coins
  // and 50 pending the counter shows 100 until the release; a pending reward of 0 leaves it live.
  if (!_isInLevel && HasPendingLevelComplete(*progressService)) {
    const int pending = AnimationUtility::GetPendingCoinsReward(*resourcesSettings);
    if (pending > 0) FreezeCoinsDisplay(SaturatingAdd(coins.Value(), -pending));
  }
}

std::optional<Subscription> CommonHudUIViewModel::InitializeOfferButton(LiveOps::OfferButton& offerButton) {
  // Hides the button on the home screen as well as showing it in a level, so the return below
  // leaves nothing half set up.
  offerButton.GetNode().SetActive(_isInLevel);
  if (!_isInLevel) return std::nullopt;
  return offerButton.Initialize(_adsService, _iapService, _offerService, _hapticService);
}

void CommonHudUIViewModel::ReleaseCoinsDisplay() {
  // Reset comes before the signal, because subscribers answer by reading DisplayedCoins and would
  // otherwise get the frozen amount again.
  _frozenCoinsDisplayAmount.reset();
  _coinsChanged.OnNext();
}

int CommonHudUIViewModel::DisplayedCoins() const {
  // A frozen amount wins over the real one, so coins gained meanwhile stay out of sight. The floor
  // of 0 covers a pending reward larger than the balance: 30 coins less 50 would be -20 and shows
  // as 0.
  return std::max(_frozenCoinsDisplayAmount.value_or(_resourcesService->GetAmount(ResourceType::Coins)), 0);
}

void CommonHudUIViewModel::OnShopPressed(const std::string& placement) {
  _hapticService->PlayHaptic(HapticType::LightImpact);
  // A level has no tabs to leave the shop by, so it opens with a close button.
  if (_isInLevel)
    return _shopService->ShowShop(ShopPlacementText(ShopPlacement::Core, placement),
                                  {.hasCloseButton = true});
  // Goes through the bottom bar so that its selected tab changes along with the shop. If the bar
  // is not open, the press gives just the haptic.
  if (const auto bottomBar = _uiService->TryGetModel<BottomBarUIViewModel>())
    bottomBar->SwitchToAsync(MainMenuSection::Shop).Forget();
}

void CommonHudUIViewModel::OnSettingsPressed(ViewTemplate popupUiView) {
  _hapticService->PlayHaptic(HapticType::LightImpact);
  // Each press creates a fresh popup model, told by _settingsType where it was opened from.
  _uiService->OpenViewAsync(std::move(popupUiView), std::make_shared<SettingsPopupUIViewModel>(_settingsType))
      .Forget();
}

}  // namespace Lexora
