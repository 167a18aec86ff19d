/*
 * Builds and drives a button with two faces in one place: the in-app purchase offer while ads are
 * enabled, the mystery offer once they are not. Initialize subscribes to the clicks and to the
 * purchase and ads events, and those events lead to Refresh, which picks the face.
 */
#include "liveops/api/offer_button.h"

#include "liveops/api/live_ops_icon_layout.h"

#include "kit/audio/i_haptic_service.h"
#include "kit/kit.h"
#include "monetisation/api/i_ads_service.h"
#include "monetisation/api/i_iap_service.h"
#include "monetisation/api/i_offer_service.h"

namespace Lexora::LiveOps {

Ref<OfferButton> BuildOfferButton(Node& parent) {
  using namespace Kit;
  OfferButton::Controls parts;
  return Box(Vec2(Metrics::IconButtonSize),
             IconButton("OfferIap", "gift", ButtonStyle::Gold, &parts.iapButton),
             IconButton("OfferMystery", "star", ButtonStyle::Gold, &parts.offerButton).Hidden())
      .Named(OfferButtonName)
      .Into(parent)
      .Add<OfferButton>(parts);
}

Subscription OfferButton::Initialize(Ref<IAdsService> adsService, Ref<IIapService> iapService,
                                     Ref<IOfferService> offerService, Ref<IHapticService> hapticService) {
  _adsService = std::move(adsService);
  _iapService = std::move(iapService);
  _offerService = std::move(offerService);
  _hapticService = std::move(hapticService);
  // Drops the subscriptions of an earlier call, so that initialising again does not make one press
  // open two offers.
  _disposables.Dispose();
  if (_controls.iapButton)
    _disposables += _controls.iapButton->OnClick().Subscribe([this] { OnIapPressed(); });
  if (_controls.offerButton)
    _disposables += _controls.offerButton->OnClick().Subscribe([this] { OnOfferPressed(); });
  _disposables += _iapService->OnPurchaseSuccess().Subscribe([this] { Refresh(); });
  _disposables += _iapService->OnPurchaseRestored().Subscribe([this] { Refresh(); });
  _disposables += _adsService->AdsEnabled().Subscribe([this] { Refresh(); });
  Refresh();
  // The caller's handle ends the button's subscriptions. The check on self covers a button
  // destroyed before the handle is released.
  return Subscription([self = Ref(this)] {
    if (self) self->Dispose();
  });
}

void OfferButton::Refresh() {
  const bool adsEnabled = _adsService && _adsService->AdsEnabled().Value();
  if (_controls.iapButton) _controls.iapButton->GetNode().SetActive(adsEnabled);
  if (_controls.offerButton) _controls.offerButton->GetNode().SetActive(!adsEnabled);
  // With ads enabled the whole node shows even if it has no purchase button. With ads off it shows
  // only if there is a mystery button to put in its place.
  GetNode().SetActive(adsEnabled || _controls.offerButton);
}

void OfferButton::OnIapPressed() {
  _hapticService->PlayHaptic(HapticType::LightImpact);
  _offerService->ShowOffer(OfferType::Starter, Rarity::Five, NameOf(Placement::Button)).Forget();
}

void OfferButton::OnOfferPressed() {
  _hapticService->PlayHaptic(HapticType::LightImpact);
  _offerService
      ->ShowOffer(OfferType::Mystery, _offerService->Settings().ButtonOfferRarity, NameOf(Placement::Button))
      .Forget();
}

}  // namespace Lexora::LiveOps
