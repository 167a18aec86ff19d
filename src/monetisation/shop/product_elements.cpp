/*
 * Runs the tiles that offer a single product: a daily gift, a store purchase, a trade of one
 * resource for another, and that trade with an ad as the alternative. Initialize copies the record
 * into the controls and subscribes to clicks, so injection has to come first. Gifts and trades
 * change the wallet here and then animate the reward; a store purchase only animates here, once
 * the store reports success. Callbacks that wait for an ad hold copies of what they grant and
 * check that the tile still exists before touching it.
 */
#include "monetisation/shop/product_elements.h"

#include "engine/core/unicode.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "kit/kit.h"
#include "kit/views/i_ui_service.h"
#include "kit/widgets/custom_button.h"
#include "kit/widgets/resources_bar.h"
#include "monetisation/api/i_ads_service.h"
#include "monetisation/api/i_offer_service.h"
#include "monetisation/api/i_shop_service.h"
#include "player_data/api/i_resources_service.h"
#include "puzzle/api/game_messages.h"

namespace Lexora {

// For a product without a label only the root is switched off; the icon and text keep their old
// content.
void SpecialLabel::Show(InfoType type, const ShopSettings& settings) const {
  if (root) root->SetActive(type != InfoType::None);
  if (type == InfoType::None) return;
  if (icon) icon->SetSprite(settings.InfoIcon(type));
  if (text) text->SetString(Kit::Ui("shop_label_" + Unicode::ToLower(NameOf(type))));
}

// The base class gets its services first, then Construct adds the one that only this tile uses.
void FreeShopElement::Inject(Container& container) {
  BaseShopElement::Inject(container);
  container.Invoke(*this, &FreeShopElement::Construct);
}

void FreeShopElement::Construct(Ref<IOfferService> offerService) { _offerService = std::move(offerService); }

// Both buttons share one handler, since SetAvailable shows at most the one that fits the product's
// type. The record is stored first because UpdateTimer reads its key and type.
void FreeShopElement::Initialize(const ProductData& product) {
  _data = product;
  for (const auto& button : {_controls.freeButton, _controls.adsButton})
    Own(button->OnClick().Subscribe([this] { OnClick(); }));
  _controls.amount->SetText(AmountText(product.Reward.Amount));
  _controls.icon->SetSprite(product.Icon);
  UpdateTimer();
  // Ad availability is tested here once; an ad gift without an ad to watch hides the whole tile,
  // even if its countdown has started.
  if (product.Type == ProductType::Ads && !CanWatchAd()) Hide();
}

void FreeShopElement::OnClick() {
  const bool forAd = _data.Type == ProductType::Ads;
  // The shop may have closed by the time an ad pays out.
  const auto claim = [self = Ref(this), rewards = _rewards, shop = _shopService, data = _data, forAd] {
    {
      // One batch spans the grant and the day's stamp, and its scope closes before the tile is
      // updated.
      const Preferences::Batch batch;
      rewards.Grant(data.Reward, forAd ? ResourceUsageType::ShopAds : ResourceUsageType::ShopFree,
                    forAd ? ResourceAcquireType::Rewarded : ResourceAcquireType::Free);
      shop->SetTimeStamp(data.Key);
    }
    if (self) self->OnClaimed();
  };
  // A free gift is claimed within the click; an ad gift hands the same claim to the ad service as
  // its callback.
  forAd ? _adsService->ShowRewarded(NameOf(AdType::ShopCoins), claim) : claim();
}

void FreeShopElement::OnClaimed() {
  // The wallet was credited in the claim, so this only animates the reward from the icon.
  const Sequence flight = _rewards.Show(_data.Reward, _controls.icon->GetNode().Position());
  if (_data.Reward.Resource == ResourceType::Coins) {
    // The counter stays in sight even if the shop closes under the coins.
    const auto raised = std::make_shared<Subscription>(ResourcesBar::Raise(_rewards.UI()));
    flight.OnKill([raised] { raised->Dispose(); });
  }
  if (_data.Type == ProductType::Free) {
    // The follow-up offer waits for the flight to complete and is dropped if the tile has gone by
    // then. Ad gifts have no such step.
    flight.OnComplete([self = Ref(this)] {
      if (self) self->_offerService->ShowOffer(NameOf(Placement::FreeCoins)).Forget();
    });
  }
  // Runs without waiting for the flight. The claim has already stored the stamp, so the button
  // gives way to the countdown.
  UpdateTimer();
}

// Chooses between button and countdown from the stored stamp. The span counts from midnight and
// not from the claim: at 15:00 UTC it is 15 hours, which leaves 9. When those are over the method
// runs again, finds no stamp for the new day and offers the gift.
void FreeShopElement::UpdateTimer() {
  const std::optional<TimeSpan> sinceMidnight = _shopService->HasTimeStampToday(_data.Key);
  if (sinceMidnight) _timer.Start(_controls.timer, *sinceMidnight, [this] { UpdateTimer(); });
  SetAvailable(!sinceMidnight);
}

void FreeShopElement::SetAvailable(bool available) {
  _controls.freeButton->GetNode().SetActive(available && _data.Type == ProductType::Free);
  _controls.adsButton->GetNode().SetActive(available && _data.Type == ProductType::Ads);
  _controls.timerParent->SetActive(!available);
  _controls.indicator->SetActive(available);
  // Sent on each refresh, also the first one from Initialize, so listeners must accept repeats.
  MessagesUtility::Invoke(MessageType::UpdateShopNotifications, UpdateNotificationsMessageData());
}

void CommonShopElement::Initialize(const ProductData& product) {
  const std::string& key = product.Key;
  // Only the first resource item is drawn and animated; a key without one hides the tile before
  // anything is subscribed.
  const std::vector<ProductReward> rewards = GetRewards(*_iapService, key);
  if (!Application::IsOnline() || rewards.empty()) return Hide();

  Own(_controls.purchaseButton->OnClick().Subscribe(
      [this, key] { _iapService->BuyProduct(key, _placement); }));
  // The lambda copies the key and the reward, as the product record and the local list need not
  // outlast this call. The tile stays after the purchase and can sell again.
  Own(_iapService->OnPurchaseSuccess().Subscribe([this, key, reward = rewards[0]](const std::string& bought) {
    if (bought == key) _rewards.Show(reward, _controls.icon->GetNode().Position());
  }));
  _controls.priceText->SetText(_iapService->GetPrice(key));
  _controls.amount->SetText(AmountText(rewards[0].Amount));
  _controls.icon->SetSprite(product.Icon);
  _controls.special.Show(product.InfoType, _shopService->ShopSettings());
}

// The record must be stored before the virtual SetAmountText runs, because it and HasAmount read
// from it.
void SoftShopElement::Initialize(const ProductData& product) {
  _data = product;
  Own(_controls.purchaseButton->OnClick().Subscribe([this] { OnPurchase(); }));
  _controls.priceText->SetText(std::to_string(product.Price.Amount));
  SetAmountText();
  if (_controls.icon && product.Icon) _controls.icon->SetSprite(product.Icon);
  _controls.special.Show(product.InfoType, _shopService->ShopSettings());
  // Each reported change of the balance refreshes the button, so coins gained or spent elsewhere
  // count too.
  Own(_rewards.Wallet().GetResourceData(product.Price.Resource).Amount().Subscribe([this] {
    SetPurchaseButtonState();
  }));
}

bool SoftShopElement::HasAmount() const {
  return _rewards.Wallet().HasAmount(_data.Price.Resource, _data.Price.Amount);
}

void SoftShopElement::SetAmountText() {
  if (_controls.amount) _controls.amount->SetText(AmountText(_data.Reward.Amount));
}

void SoftShopElement::SetPurchaseButtonState() {
  _controls.purchaseButton->SetInteractable(HasAmount());
  if (_controls.customButton) _controls.customButton->SetActive(HasAmount());
}

// The balance is tested again at the click, whatever state the button shows. The two bookings name
// each other's resource: when coins buy hints, the coins are spent for hints and the hints are
// gained for coins.
void SoftShopElement::OnPurchase() {
  if (!HasAmount()) return;
  const auto reason = [this](const ProductReward& other) {
    return ResourceUsageType::For + NameOf(other.Resource) + _placement;
  };
  {
    const Preferences::Batch batch;
    _rewards.Wallet().Subtract(_data.Price.Resource, _data.Price.Amount, reason(_data.Reward));
    _rewards.Grant(_data.Reward, reason(_data.Price), ResourceAcquireType::Free);
  }
  // Called after the batch has closed, so an override may react to a finished trade.
  OnGranted();
}

void SoftShopElement::OnGranted() { _rewards.Show(_data.Reward, _controls.icon->GetNode().Position()); }

// The base call fills in the product, and through the virtual SetAmountText also the ad's label.
void ChoiceShopElement::Initialize(const ProductData& product) {
  SoftShopElement::Initialize(product);
  Own(_ad.button->OnClick().Subscribe([this] { OnAdsClick(); }));
  _ad.button->GetNode().SetActive(CanWatchAd());
}

void ChoiceShopElement::SetAmountText() {
  if (_controls.amount) _controls.amount->SetString(Kit::Ui("getx2", {std::to_string(_data.Reward.Amount)}));
  if (_ad.amount) _ad.amount->SetString(Kit::Ui("freex2", {std::to_string(_ad.freeAmount)}));
}

// The button state override is empty, so the button still takes clicks when the balance is short;
// such a click opens the shop instead of trading.
void ChoiceShopElement::OnPurchase() {
  if (HasAmount()) return SoftShopElement::OnPurchase();
  _shopService->ShowShop(ShopPlacementText(ShopPlacement::Core, Placement()), {.hasCloseButton = true});
}

// The ad gives the product's resource but its own amount, at no price. The grant works from
// copies, and only the notice in OnGranted needs the element to be alive.
void ChoiceShopElement::OnAdsClick() {
  const ProductReward reward{_data.Reward.Resource, _ad.freeAmount};
  _adsService->ShowRewarded(
      NameOf(AdType::Resources_) + NameOf(reward.Resource), [self = Ref(this), rewards = _rewards, reward] {
        rewards.Grant(reward, ResourceUsageType::PopupAds, ResourceAcquireType::Rewarded);
        if (self) self->OnGranted();
      });
}

}  // namespace Lexora
