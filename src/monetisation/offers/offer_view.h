#pragma once

#include <map>
#include <string>
#include <vector>

#include "monetisation/offers/offer_view_model.h"
#include "monetisation/shop/base_shop_element.h"

namespace Corvane {
class IAdsService;
class ISystemService;
}  // namespace Corvane

namespace Lexora {

class IOfferService;

class BaseOfferUIView : public FadingView<OfferViewModel> {};

struct OfferControls {
  Ref<Image> header;
  // In the order of the offer's keys.
  std::vector<ShopChoiceData> offerChoices;
  Ref<ButtonControl> closeButton;
  bool disableBanners = true;
  // These two may be missing.
  Ref<Image> border;
  Ref<ButtonControl> debugSwitchButton;
  // In place of the wallet's icons.
  std::map<ResourceType, Sprite> customIcons;
};

// A row of purchase choices. The purchase handlers grant; this only flies what was bought.
class OfferUIView : public ViewWith<BaseOfferUIView, OfferControls> {
 public:
  using ViewWith::ViewWith;

  INJECT_CONSTRUCT
  void Construct(Ref<IAdsService> adsService, Ref<IOfferService> offerService,
                 Ref<ISystemService> systemService, Ref<IAnimationService> animationService,
                 Ref<IResourcesService> resourcesService, Ref<IAudioService> audioService,
                 Ref<IHapticService> hapticService, Ref<IUIService> uiService,
                 std::shared_ptr<ProjectResourcesSettings> economy);

 protected:
  Task<> OnOpenAsync(CancellationToken) override;
  virtual std::vector<ProductReward> GetRewards(const std::string& key) const;
  void CloseOnClick(ButtonControl& button);

  Ref<IOfferService> _offerService;

 private:
  void SetupVisual();
  void FillChoice(const ShopChoiceData& choice, const std::string& key);
  void SwitchRarity();
  void OnPurchaseSuccess(const std::string& key);

  Ref<IAdsService> _adsService;
  RewardPresenter _rewards;
  bool _isDebug = false;
};

class ExtraCloseOfferUIView : public OfferUIView {
 public:
  ExtraCloseOfferUIView(Controls controls, Ref<ButtonControl> extraCloseButton)
      : OfferUIView(std::move(controls)), _extraCloseButton(std::move(extraCloseButton)) {}

 protected:
  Task<> OnOpenAsync(CancellationToken token) override;

 private:
  Ref<ButtonControl> _extraCloseButton;
};

// Shows the refill that the purchase will grant.
class RestockUIView : public OfferUIView {
 public:
  using OfferUIView::OfferUIView;

 protected:
  std::vector<ProductReward> GetRewards(const std::string& key) const override;
};

// Throws for a number that names no type.
ViewTemplate OfferTemplateOf(OfferType type);

}  // namespace Lexora
