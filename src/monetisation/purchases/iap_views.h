/*
 * Declares the loading view and the no-ads popup together with the popup's model and controls. The
 * build functions create the views, and the popup's product key ties its price label and its
 * purchase to one catalogue offer.
 */
#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "kit/views/ui_view.h"
#include "monetisation/purchases/iap_popup_view_model.h"

namespace Corvane {

class IapLoadingViewModel : public IUIViewModel {};

// Blocks the game while the store has the player's attention.
class IapLoadingView : public UIViewOf<IapLoadingViewModel> {};

class NoAdsPopupViewModel : public IapPopupViewModel {
 public:
  // Must match an offer key in the catalogue, or the popup has no product to price or sell.
  static constexpr auto IapKey = "no_ads_default";

  explicit NoAdsPopupViewModel(std::string placement = "") : _placement(std::move(placement)) {}
  // Where the popup was shown, for analytics.
  const std::string& Placement() const { return _placement; }

 private:
  std::string _placement;
};

struct NoAdsPopupControls {
  Ref<ButtonControl> purchaseButton;
  Ref<Text> priceText;
  Ref<ButtonControl> closeButton;
  // The word before the price.
  LocalizedString buyLocalization;
};

class NoAdsPopupView : public ViewWith<FadingView<NoAdsPopupViewModel>, NoAdsPopupControls> {
 public:
  // The default key lets the builder pass the controls alone.
  explicit NoAdsPopupView(Controls controls, std::string iapKey = NoAdsPopupViewModel::IapKey)
      : ViewWith(std::move(controls)), _iapKey(std::move(iapKey)) {}

 protected:
  Task<> OnOpenAsync(CancellationToken) override;

 private:
  std::string _iapKey;
};

Ref<IapLoadingView> BuildIapLoadingView(Node& parent);
Ref<NoAdsPopupView> BuildNoAdsPopup(Node& parent);

}  // namespace Corvane
