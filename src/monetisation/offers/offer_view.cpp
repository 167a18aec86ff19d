/*
 * Drives an open offer popup: it fills the choices, starts purchases and shows what was bought.
 * Opening wires the buttons and the purchase stream first and then calls SetupVisual, which can
 * run again when the rarity is switched. Choices and product keys are paired by index, so their
 * order has to agree. Subscriptions are collected in one bag along with the undo steps for the
 * banner and the resources bar. Derived views add a second close button or replace the reward
 * lookup.
 */
#include "monetisation/offers/offer_view.h"

#include "framework/system/game_start_settings.h"
#include "framework/system/i_system_service.h"
#include "kit/widgets/resources_bar.h"
#include "monetisation/api/i_ads_service.h"
#include "monetisation/api/i_offer_service.h"
#include "monetisation/offers/restock_product.h"
#include "utility/collections/enum_utility.h"

namespace Lexora {

void OfferUIView::Construct(Ref<IAdsService> adsService, Ref<IOfferService> offerService,
                            Ref<ISystemService> systemService, Ref<IAnimationService> animationService,
                            Ref<IResourcesService> resourcesService, Ref<IAudioService> audioService,
                            Ref<IHapticService> hapticService, Ref<IUIService> uiService,
                            std::shared_ptr<ProjectResourcesSettings> economy) {
  _rewards = RewardPresenter({animationService, resourcesService, audioService, hapticService, uiService},
                             std::move(economy));
  _adsService = std::move(adsService);
  _offerService = std::move(offerService);
  _isDebug = systemService->StaticSettings().Debug;
}

Task<> OfferUIView::OnOpenAsync(CancellationToken) {
  if (_controls.disableBanners) {
    // The banner is hidden as the capture is initialised, and the value returned then is passed
    // back on disposal.
    _disposables += Subscription([ads = _adsService, wished = _adsService->ShowBanner(false)] {
      if (ads) ads->ShowBanner(wished);
    });
  }
  CloseOnClick(*_controls.closeButton);
  if (const auto& button = _controls.debugSwitchButton) {
    _disposables += button->OnClick().Subscribe([this] { SwitchRarity(); });
    button->GetNode().SetActive(_isDebug);
  }
  for (size_t i = 0; i < _controls.offerChoices.size(); ++i) {
    // The key is looked up at the click, so after a rarity switch the button sells what is shown.
    // SetupVisual hides choices without a key, which keeps `at` within range.
    _disposables += _controls.offerChoices[i].Button->OnClick().Subscribe(
        [this, i] { DerivedModel().StartPurchase(DerivedModel().OfferData().Products.at(i)); });
  }
  _disposables += DerivedModel().IapService().OnPurchaseSuccess().Subscribe(
      [this](const std::string& key) { OnPurchaseSuccess(key); });
  _disposables += ResourcesBar::Raise(_rewards.UI());
  SetupVisual();
  return {};
}

void OfferUIView::CloseOnClick(ButtonControl& button) {
  _disposables += button.OnClick().Subscribe([this] { DerivedModel().Close(); });
}

// The qualified name is needed because this member hides the free function. Both filling and the
// bought display come through here, so an override changes them together.
std::vector<ProductReward> OfferUIView::GetRewards(const std::string& key) const {
  return Lexora::GetRewards(DerivedModel().IapService(), key);
}

void OfferUIView::SetupVisual() {
  const OfferRuntimeData& offer = DerivedModel().OfferData();
  const auto& visuals = _offerService->Settings().Rarity.Visual;
  // A rarity without visuals keeps the sprites that are already in place.
  if (const auto visual = visuals.find(offer.Rarity); visual != visuals.end()) {
    _controls.header->SetSprite(visual->second.Header);
    if (_controls.border) _controls.border->SetSprite(visual->second.Border);
  }
  for (size_t i = 0; i < _controls.offerChoices.size(); ++i) {
    const ShopChoiceData& choice = _controls.offerChoices[i];
    // A remote catalogue may have dropped the key.
    const bool onSale =
        i < offer.Products.size() && DerivedModel().IapService().GetOfferInfoById(offer.Products[i]);
    // The parent holds the rewards as well as the button, so the whole choice goes: two choices
    // with one key leave just the first. It is set both ways because a rarity switch may bring a
    // choice back.
    choice.Button->GetNode().Parent()->SetActive(onSale);
    if (onSale) FillChoice(choice, offer.Products[i]);
  }
}

void OfferUIView::FillChoice(const ShopChoiceData& choice, const std::string& key) {
  choice.Price->SetText(DerivedModel().GetPrice(key));
  const std::vector<ProductReward> rewards = GetRewards(key);
  choice.Fill(rewards, _rewards.Wallet());
  // Stops at the shorter of the two lists, as a product may have more or fewer rewards than there
  // are cells.
  for (size_t i = 0; i < std::min(rewards.size(), choice.Resources.size()); ++i) {
    const auto custom = _controls.customIcons.find(rewards[i].Resource);
    if (custom != _controls.customIcons.end()) choice.Resources[i].Icon->SetSprite(custom->second);
  }
}

// If the next rarity has no products, GetOffer falls back to the offer's first entry, and the
// switching goes on from there.
void OfferUIView::SwitchRarity() {
  const OfferRuntimeData& shown = DerivedModel().OfferData();
  DerivedModel().SetOfferData(_offerService->GetOffer(shown.Type, EnumExtensions::Next(shown.Rarity)).second);
  SetupVisual();
}

void OfferUIView::OnPurchaseSuccess(const std::string& key) {
  const std::vector<std::string>& keys = DerivedModel().OfferData().Products;
  // An unknown key gives keys.size(), which the check below rejects, so purchases made elsewhere
  // are ignored. With two keys, the second gives slot 1 and marks the second choice.
  const size_t slot = std::ranges::find(keys, key) - keys.begin();
  if (slot >= std::min(keys.size(), _controls.offerChoices.size())) return;
  _controls.offerChoices[slot].ShowBought(GetRewards(key), _rewards);
}

// The extra button joins the usual one, which the base call wires up.
Task<> ExtraCloseOfferUIView::OnOpenAsync(CancellationToken token) {
  CloseOnClick(*_extraCloseButton);
  return OfferUIView::OnOpenAsync(std::move(token));
}

// Only the key's first restock product counts; a key without one gives no rewards, so the choice
// is filled from an empty list.
std::vector<ProductReward> RestockUIView::GetRewards(const std::string& key) const {
  const auto restocks = GetRewardsGeneric<RestockProduct>(DerivedModel().IapService(), key);
  return restocks.empty() ? std::vector<ProductReward>() : restocks.front()->CurrentRewards(*_offerService);
}

}  // namespace Lexora
