/*
 * Binds the shop's settings to JSON and answers lookups over them. The find and list methods all
 * filter through Gather, which walks the sections in order and collects pointers to the items that
 * match. Those pointers lead into the settings' own vectors, so they hold only until the sections
 * change.
 */
#include "monetisation/api/shop_settings.h"

namespace Lexora {
namespace {

// The member pointer picks which list of a section to search, so products and bundles share one
// loop. Nothing found gives an empty vector.
template <class T, class Test>
std::vector<const T*> Gather(const ShopSettings& settings, std::vector<T> SectionData::* list, Test wanted) {
  std::vector<const T*> found;
  for (const SectionData& section : settings.Sections) {
    for (const T& item : section.*list) {
      if (wanted(item)) found.push_back(&item);
    }
  }
  return found;
}

// With duplicate keys or names the earliest section wins, and within it the earliest item. No
// match gives null, which callers of FindProduct and FindBundle must check.
template <class T>
const T* FirstOf(const std::vector<const T*>& items) {
  return items.empty() ? nullptr : items.front();
}

}  // namespace

void ProductData::Bind(JsonFields& field) {
  field.Required("Key", Key);
  field.Required("Type", Type);
  field("InfoType", InfoType);
  field("Icon", Icon);
  field("Reward", Reward);
  field("Price", Price);
}

void ShopOfferData::Bind(JsonFields& field) {
  field.Required("Name", Name);
  field("BundleType", BundleType);
  field.Required("Products", Products);
  field("ShopElement", ShopElement);
  field("Icon", Icon);
}

void SectionData::Bind(JsonFields& field) {
  field.Required("Name", Name);
  field("SectionTemplate", SectionTemplate);
  field("ShopElement", ShopElement);
  field("Products", Products);
  field("OfferData", OfferData);
}

void ShopSettings::Bind(JsonFields& field) {
  field("InfoIcons", InfoIcons);
  field("Sections", Sections);
}

Sprite ShopSettings::InfoIcon(InfoType type) const {
  const auto found = InfoIcons.find(type);
  // A type without an icon gets an empty sprite, and the lookup adds no entry to the map.
  return found == InfoIcons.end() ? Sprite() : found->second;
}

const ProductData* ShopSettings::FindProduct(const std::string& key) const {
  return FirstOf(Gather(*this, &SectionData::Products, [&](const auto& one) { return one.Key == key; }));
}

const ShopOfferData* ShopSettings::FindBundle(const std::string& name) const {
  return FirstOf(Gather(*this, &SectionData::OfferData, [&](const auto& one) { return one.Name == name; }));
}

std::vector<const ProductData*> ShopSettings::DailyProducts() const {
  return Gather(*this, &SectionData::Products, [](const auto& one) { return one.IsDaily(); });
}

std::vector<const ShopOfferData*> ShopSettings::SwapBundles() const {
  return Gather(*this, &SectionData::OfferData,
                [](const auto& one) { return one.BundleType == BundleType::Swap; });
}

}  // namespace Lexora
