#pragma once

#include "kit/views/ui_view.h"
#include "monetisation/shop/base_shop_element.h"
#include "monetisation/shop/resource_products.h"

namespace Lexora {

struct BundleShopElementControls {
  // A slot without a product is hidden, together with the parent of its button.
  std::vector<ShopChoiceData> offerChoices;
  // Optional.
  Ref<Text> title;
  Ref<Image> icon;
  // With a text, it counts the daily bundle's day down and leaves at its end.
  DayCountdown::Controls timer;
};

// Store products with several resources, one in each slot. It leaves once one of them is bought.
class BundleShopElement : public ViewWith<BaseShopElement, BundleShopElementControls> {
 public:
  explicit BundleShopElement(Controls controls, std::string placement = ResourceUsageType::ShopPaid)
      : ViewWith(std::move(controls)), _placement(std::move(placement)) {}

  void Initialize(const ShopOfferData& bundle) override;

 protected:
  void OnDestroy() override { _timer = {}; }

 private:
  // False when there is nothing to sell under the key.
  bool FillSlot(const ShopChoiceData& slot, const std::string& key);

  std::string _placement;
  DayCountdown _timer;
};

struct NoAdsShopElementControls {
  Ref<ButtonControl> purchaseButton;
  Ref<Text> priceText;
};

class NoAdsShopElement : public ViewWith<BaseShopElement, NoAdsShopElementControls> {
 public:
  using ViewWith::ViewWith;

  void Initialize(const ShopOfferData& bundle) override;
};

}  // namespace Lexora
