/*
 * Fills the shop tiles for store bundles and for the product that is tied to ads. Initialize hides
 * a tile when the device is offline or nothing can be sold; otherwise it sets prices and
 * subscribes to the store's events. A click only starts a purchase, and the success event later
 * makes the tile ask its holder to remove it.
 */
#include "monetisation/shop/bundle_elements.h"

#include "engine/platform/device.h"
#include "kit/kit.h"
#include "monetisation/api/i_ads_service.h"
#include "monetisation/api/i_shop_service.h"

namespace Lexora {

void BundleShopElement::Initialize(const ShopOfferData& bundle) {
  if (!Application::IsOnline()) return Hide();
  bool sellsAny = false;
  for (size_t i = 0; i < _controls.offerChoices.size(); ++i) {
    const ShopChoiceData& slot = _controls.offerChoices[i];
    // With three slots and two products, the third slot fails the index check before Products is
    // read, and is hidden.
    const bool filled = i < bundle.Products.size() && FillSlot(slot, bundle.Products[i]);
    slot.Button->GetNode().Parent()->SetActive(filled);
    sellsAny |= filled;
  }
  if (!sellsAny) return Hide();

  if (_controls.title) _controls.title->SetString(Kit::Ui(bundle.Name));
  if (_controls.icon) _controls.icon->SetSprite(bundle.Icon);
  if (!_controls.timer.text) return;
  // Start takes the time already gone: a bundle that began 5 hours ago has 19 hours left.
  _timer.Start(_controls.timer, Clock::UtcNow() - _shopService->ActiveOffer().Value().TimeStamp,
               [this] { AskToBeRemoved(); });
}

bool BundleShopElement::FillSlot(const ShopChoiceData& slot, const std::string& key) {
  const IapOffer* offer = _iapService->GetOfferInfoById(key);
  if (!offer || offer->Products.empty()) return false;
  const std::vector<ProductReward> rewards = GetRewards(*_iapService, key);
  slot.Price->SetText(_iapService->GetPrice(key));
  slot.Fill(rewards, _rewards.Wallet());

  Own(slot.Button->OnClick().Subscribe([this, key] { _iapService->BuyProduct(key, _placement); }));
  // The event may carry another slot's key. The rewards start from this tile's cells, so they are
  // shown before the removal is asked for.
  Own(_iapService->OnPurchaseSuccess().Subscribe([this, slot, key, rewards](const std::string& bought) {
    if (bought != key) return;
    slot.ShowBought(rewards, _rewards);
    AskToBeRemoved();
  }));
  return true;
}

void NoAdsShopElement::Initialize(const ShopOfferData& bundle) {
  if (!Application::IsOnline() || bundle.Products.empty() ||
      !_iapService->GetOfferInfoById(bundle.Products[0]))
    return Hide();
  const std::string& key = bundle.Products[0];
  _controls.priceText->SetText(_iapService->GetPrice(key));
  Own(_controls.purchaseButton->OnClick().Subscribe(
      [this, key] { _iapService->BuyProduct(key, std::nullopt); }));

  // Tests the ads flag and not the bought key, so the tile stays until ads are really off.
  const auto leaveWithTheAds = [this] {
    if (!_adsService->AdsEnabled().Value()) AskToBeRemoved();
  };
  Own(_iapService->OnPurchaseSuccess().Subscribe(leaveWithTheAds));
  // The settings, and with them the restore, can be opened over the shop.
  Own(_iapService->OnPurchaseRestored().Subscribe(leaveWithTheAds));
}

}  // namespace Lexora
