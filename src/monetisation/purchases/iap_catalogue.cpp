/*
 * Turns the catalogue's JSON into offers with their products, and finds offers by key. Reading has
 * two stages: each offer is bound with its products still raw, then AllowedTypesBinder creates
 * every product from the type name it carries. Names outside the binder's list are refused, so the
 * JSON cannot create any other class. One bad entry throws and fails the whole read.
 */
#include "monetisation/api/iap_catalogue.h"

#include <algorithm>

#include "engine/core/object.h"

namespace Corvane {
namespace {

constexpr auto TypeMember = "$type";

#ifdef __ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__
constexpr bool IsIos = true;
#else
constexpr bool IsIos = false;
#endif

struct AuthoredOffer {
  IapOffer offer;
  // Left raw because Bind has no binder at hand; IapProductsSettings::Read converts them
  // afterwards.
  std::vector<JsonDocument> products;

  void Bind(JsonFields& field) {
    field.Required("Key", offer.Key);
    field("AutoCreateStoreIds", offer.AutoCreateStoreIds);
    field("AppStoreId", offer.AppStoreId);
    field("GooglePlayId", offer.GooglePlayId);
    field("ProductType", offer.ProductType);
    field("Rarity", offer.Rarity);
    field("Products", products);
  }
};

}  // namespace

IapProducts AllowedTypesBinder::Read(const std::vector<JsonDocument>& documents) const {
  IapProducts products;
  for (const JsonDocument& document : documents) {
    JsonFields field(document.Root());
    std::string name;
    field.Required(TypeMember, name);
    const auto entry = std::ranges::find(_types, name, &Entry::name);
    if (entry == _types.end()) throw JsonError("Disallowed type: " + name);
    products.emplace_back(entry->create())->Bind(field);
  }
  return products;
}

std::vector<JsonDocument> AllowedTypesBinder::Write(const IapProducts& products) const {
  std::vector<JsonDocument> documents;
  for (const auto& item : products) {
    IIapProduct& product = *item;
    // typeid looks through the reference at the object itself, so the entry is matched by the
    // concrete class and not by the interface.
    const auto entry =
        std::ranges::find_if(_types, [&](const Entry& one) { return *one.type == typeid(product); });
    if (entry == _types.end()) throw JsonError("Type not allowed: " + ShortTypeName(typeid(product)));
    JsonFields field(&documents.emplace_back().Root());
    std::string name = entry->name, id = product.ProductId();
    field(TypeMember, name);
    field("ProductId", id);
    product.Bind(field);
  }
  return documents;
}

// Every build that is not for iOS uses the Google Play id, desktop ones included.
const std::string& IapOffer::GetStoreID() const { return IsIos ? AppStoreId : GooglePlayId; }

void IapOffer::UpdateStoreIds(const std::string& bundleId) {
  // Ids written in the catalogue stay as they are unless creation is switched on. With it, bundle
  // "com.demo" and key "gems" give "com.demo.gems" for the App Store and plain "gems" for Google
  // Play.
  if (!AutoCreateStoreIds || Key.empty()) return;
  AppStoreId = bundleId + "." + Key;
  GooglePlayId = Key;
}

IapProductsSettings IapProductsSettings::Read(const Json& json, const AllowedTypesBinder& types) {
  IapProductsSettings settings;
  std::string bundleId;
  std::vector<AuthoredOffer> offers;
  JsonFields field(json);
  field.Required("BundleId", bundleId);
  field("DisableAdsForPayers", settings.DisableAdsForPayers);
  field("Offers", offers);

  for (auto& [offer, products] : offers) {
    // Looks only at the offers already moved into the settings, so the second of two equal keys is
    // the one that throws.
    if (settings.Find(offer.Key)) throw JsonError("two offers have the key " + offer.Key);
    offer.UpdateStoreIds(bundleId);
    offer.Products = types.Read(products);
    settings.Products.push_back(std::move(offer));
  }
  return settings;
}

// The pointer leads into Products, so adding or removing offers can leave it dangling.
const IapOffer* IapProductsSettings::Find(const std::string& key) const {
  const auto found = std::ranges::find(Products, key, &IapOffer::Key);
  return found == Products.end() ? nullptr : &*found;
}

IapOffer* IapProductsSettings::Find(const std::string& key) {
  return const_cast<IapOffer*>(std::as_const(*this).Find(key));
}

bool IapShowSettings::ShouldShowIapOffer(int level) const {
  // Levels are matched exactly: {5, 10} shows the offer at 5 and 10 but not at 7, and an empty
  // list shows it nowhere.
  return Enable && std::ranges::find(Levels, level) != Levels.end();
}

void IapShowSettings::Bind(JsonFields& field) {
  field("Enable", Enable);
  field("Levels", Levels);
}

}  // namespace Corvane
