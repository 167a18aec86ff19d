#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "monetisation/purchases/iap_popup_view_model.h"

namespace Corvane {

class IapLoadingViewModel : public IUIViewModel {};

// Blocks the game while the store has the player's attention.
class IapLoadingView : public UIViewOf<IapLoadingViewModel> {};

class NoAdsPopupViewModel : public IapPopupViewModel {
 public:
  static constexpr auto IapKey = "no_ads_default";

  explicit NoAdsPopupViewModel(std::string placement = "") : _placement(std::move(placement)) {}
  // Where the popup was shown, for analytics.
  const std::string& Placement() const { return _placement; }

 private:
  std::string _placement;
};

class NoAdsPopupView : public FadingView<NoAdsPopupViewModel> {
 public:
  struct Controls {
    Ref<ButtonControl> purchaseButton;
    Ref<Text> priceText;
    Ref<ButtonControl> closeButton;
    // The word before the price.
    LocalizedString buyLocalization;
  };
  explicit NoAdsPopupView(Controls controls, std::string iapKey = NoAdsPopupViewModel::IapKey)
      : _controls(std::move(controls)), _iapKey(std::move(iapKey)) {}

 protected:
  Task<> OnOpenAsync(CancellationToken) override;

 private:
  Controls _controls;
  std::string _iapKey;
};

Ref<IapLoadingView> BuildIapLoadingView(Node& parent);
Ref<NoAdsPopupView> BuildNoAdsPopup(Node& parent);

}  // namespace Corvane
