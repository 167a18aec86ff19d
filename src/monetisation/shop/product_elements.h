#pragma once

#include "kit/views/ui_view.h"
#include "monetisation/shop/base_shop_element.h"
#include "monetisation/shop/resource_products.h"

namespace Corvane {
class CustomButton;
}  // namespace Corvane

// The elements that show one product. A control marked optional may be left out of a template.
namespace Lexora {

class IOfferService;

// The corner label, all optional: `root` is shown for a product that has one.
struct SpecialLabel {
  Ref<Node> root;
  Ref<Image> icon;
  Ref<Text> text;

  void Show(InfoType type, const ShopSettings& settings) const;
};

struct FreeShopElementControls {
  Ref<Image> icon;
  Ref<Text> amount;
  Ref<ButtonControl> freeButton;
  Ref<ButtonControl> adsButton;
  Ref<Node> indicator;
  Ref<Node> timerParent;
  DayCountdown::Controls timer;
};

// A gift once per UTC day, free or for a rewarded ad.
class FreeShopElement : public ViewWith<BaseShopElement, FreeShopElementControls> {
 public:
  using ViewWith::ViewWith;

  void Inject(Container& container) override;
  void Construct(Ref<IOfferService> offerService);
  void Initialize(const ProductData& product) override;

 protected:
  void OnDestroy() override { _timer = {}; }

 private:
  void OnClick();
  void OnClaimed();
  void UpdateTimer();
  void SetAvailable(bool available);

  ProductData _data;
  DayCountdown _timer;
  Ref<IOfferService> _offerService;
};

struct CommonShopElementControls {
  Ref<ButtonControl> purchaseButton;
  Ref<Image> icon;
  Ref<Text> amount;
  Ref<Text> priceText;
  SpecialLabel special;
};

// A store product that holds one resource.
class CommonShopElement : public ViewWith<BaseShopElement, CommonShopElementControls> {
 public:
  explicit CommonShopElement(Controls controls, std::string placement = ResourceUsageType::ShopPaid)
      : ViewWith(std::move(controls)), _placement(std::move(placement)) {}

  void Initialize(const ProductData& product) override;

 private:
  std::string _placement;
};

struct SoftShopElementControls {
  Ref<ButtonControl> purchaseButton;
  Ref<Text> priceText;
  // Optional, but for the icon of an element that shows its reward flying.
  Ref<Image> icon;
  Ref<Text> amount;
  Ref<CustomButton> customButton;
  SpecialLabel special;
};

// One resource for another.
class SoftShopElement : public ViewWith<BaseShopElement, SoftShopElementControls> {
 public:
  SoftShopElement(Controls controls, std::string placement)
      : ViewWith(std::move(controls)), _placement(std::move(placement)) {}

  void Initialize(const ProductData& product) override;

  ButtonControl& PurchaseButton() const { return *_controls.purchaseButton; }
  const std::string& Placement() const { return _placement; }

 protected:
  bool HasAmount() const;
  virtual void SetAmountText();
  virtual void SetPurchaseButtonState();
  virtual void OnPurchase();
  virtual void OnGranted();

  ProductData _data;

 private:
  std::string _placement;
};

// The resources popup's offer: for coins, with a way to the shop when they are short, or for an ad.
class ChoiceShopElement : public SoftShopElement {
 public:
  struct AdChoice {
    Ref<ButtonControl> button;
    // Optional.
    Ref<Text> amount;
    int freeAmount = 1;
  };
  ChoiceShopElement(Controls controls, std::string placement, AdChoice ad)
      : SoftShopElement(std::move(controls), std::move(placement)), _ad(std::move(ad)) {}

  void Initialize(const ProductData& product) override;
  const Observable<ResourceType>& OnResourceAdded() const { return _onResourceAdded; }

 protected:
  void SetAmountText() override;
  void SetPurchaseButtonState() override {}
  void OnPurchase() override;
  void OnGranted() override { _onResourceAdded.OnNext(_data.Reward.Resource); }

 private:
  void OnAdsClick();

  AdChoice _ad;
  Subject<ResourceType> _onResourceAdded;
};

}  // namespace Lexora
