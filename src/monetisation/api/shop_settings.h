#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "player_data/api/resource_type.h"

namespace Lexora {

enum class ProductType { Free, Ads, Real, Soft };
ENUM_NAMES(ProductType, Free, Ads, Real, Soft)

// The corner label of a product.
enum class InfoType { None, Hot, Best, Top };
ENUM_NAMES(InfoType, None, Hot, Best, Top)

// NoAds is listed only while ads are on; the Swap bundles take daily turns.
enum class BundleType { Always, NoAds, Swap };
ENUM_NAMES(BundleType, Always, NoAds, Swap)

// The placement words of the rewarded ads.
enum class AdType { ShopCoins, Resources_ };
ENUM_NAMES(AdType, ShopCoins, Resources_)

// The templates that the settings can name.
enum class ShopElementTemplate { Free, Common, Soft, Bundle, DailyBundle, NoAds };
ENUM_NAMES(ShopElementTemplate, Free, Common, Soft, Bundle, DailyBundle, NoAds)
enum class ShopSectionTemplate { Grid, Offers };
ENUM_NAMES(ShopSectionTemplate, Grid, Offers)

struct ProductData {
  // Real: the offer's key in the catalogue. Free and Ads: the progress key of the last claim.
  std::string Key;
  ProductType Type = ProductType::Free;
  Lexora::InfoType InfoType = InfoType::None;
  Sprite Icon;
  // A Real product gives what the catalogue says instead.
  ProductReward Reward;
  // Only for Soft.
  ProductReward Price;

  bool IsDaily() const { return Type == ProductType::Free || Type == ProductType::Ads; }
  void Bind(JsonFields& field);
};

struct ShopOfferData {
  // Unique; also the key of its title in the "UI" table.
  std::string Name;
  Lexora::BundleType BundleType = BundleType::Always;
  // Keys in the catalogue, one for each purchase slot.
  std::vector<std::string> Products;
  ShopElementTemplate ShopElement = ShopElementTemplate::Bundle;
  Sprite Icon;

  void Bind(JsonFields& field);
};

// A Grid section shows `Products`, each as a `ShopElement`; an Offers section shows `OfferData`.
struct SectionData {
  // In lower case, the key of its title.
  std::string Name;
  ShopSectionTemplate SectionTemplate = ShopSectionTemplate::Grid;
  ShopElementTemplate ShopElement = ShopElementTemplate::Common;
  std::vector<ProductData> Products;
  std::vector<ShopOfferData> OfferData;

  void Bind(JsonFields& field);
};

// settings/shop.json.
struct ShopSettings {
  std::map<InfoType, Sprite> InfoIcons;
  std::vector<SectionData> Sections;

  // Empty for a label without a picture.
  Sprite InfoIcon(InfoType type) const;
  // Null when no section lists it.
  const ProductData* FindProduct(const std::string& key) const;
  const ShopOfferData* FindBundle(const std::string& name) const;
  // The free and the ad-paid products, and the rotating bundles, in the shop's order.
  std::vector<const ProductData*> DailyProducts() const;
  std::vector<const ShopOfferData*> SwapBundles() const;

  void Bind(JsonFields& field);
};

}  // namespace Lexora
