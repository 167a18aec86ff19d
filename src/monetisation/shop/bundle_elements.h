#pragma once

#include "monetisation/shop/base_shop_element.h"
#include "monetisation/shop/resource_products.h"

namespace Lexora {

// Store products with several resources, one in each slot. It leaves once one of them is bought.
class BundleShopElement : public BaseShopElement {
 public:
  struct Controls {
    // A slot without a product is hidden, together with the parent of its button.
    std::vector<ShopChoiceData> offerChoices;
    // Optional.
    Ref<Text> title;
    Ref<Image> icon;
    // With a text, it counts the daily bundle's day down and leaves at its end.
    DayCountdown::Controls timer;
  };
  explicit BundleShopElement(Controls controls, std::string placement = ResourceUsageType::ShopPaid)
      : _controls(std::move(controls)), _placement(std::move(placement)) {}

  void Initialize(const ShopOfferData& bundle) override;

 protected:
  void OnDestroy() override { _timer = {}; }

 private:
  // False when there is nothing to sell under the key.
  bool FillSlot(const ShopChoiceData& slot, const std::string& key);

  Controls _controls;
  std::string _placement;
  DayCountdown _timer;
};

class NoAdsShopElement : public BaseShopElement {
 public:
  struct Controls {
    Ref<ButtonControl> purchaseButton;
    Ref<Text> priceText;
  };
  explicit NoAdsShopElement(Controls controls) : _controls(std::move(controls)) {}

  void Initialize(const ShopOfferData& bundle) override;

 private:
  Controls _controls;
};

}  // namespace Lexora
