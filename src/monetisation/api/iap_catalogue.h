#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/json.h"
#include "sdk/store.h"
#include "utility/namespaces.h"

namespace Corvane {

// The price tier of an offer.
enum class Rarity { Five, Ten, Twenty, Fifty };
ENUM_NAMES(Rarity, Five, Ten, Twenty, Fifty)

// One item that a purchase grants. It reaches the handler of its exact type.
class IIapProduct {
 public:
  virtual ~IIapProduct() = default;
  // A label for logs.
  virtual std::string ProductId() const = 0;
  // The item's own members. Reading throws JsonError for values that make no sense.
  virtual void Bind(JsonFields&) {}
};
using IapProducts = std::vector<std::shared_ptr<IIapProduct>>;

// The product types that a document may name in "$type".
class AllowedTypesBinder {
 public:
  template <class T>
  AllowedTypesBinder& Allow(std::string name) {
    _types.push_back({std::move(name), &typeid(T), [] { return std::make_shared<T>(); }});
    return *this;
  }

  // Both throw JsonError for any other type.
  IapProducts Read(const std::vector<JsonDocument>& documents) const;
  std::vector<JsonDocument> Write(const IapProducts& products) const;

 private:
  struct Entry {
    std::string name;
    const std::type_info* type;
    std::function<std::shared_ptr<IIapProduct>()> create;
  };
  std::vector<Entry> _types;
};

struct IapOffer {
  // What the game buys it by.
  std::string Key;
  bool AutoCreateStoreIds = true;
  std::string AppStoreId;
  std::string GooglePlayId;
  Sdk::StoreProductType ProductType = Sdk::StoreProductType::Consumable;
  Corvane::Rarity Rarity = Rarity::Five;
  IapProducts Products;

  const std::string& GetStoreID() const;
  void UpdateStoreIds(const std::string& bundleId);
  void CopyIncludedProducts(const IapOffer& other) { Products = other.Products; }

  // The items that are a T, in order.
  template <class T>
  std::vector<std::shared_ptr<T>> ProductsOf() const {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& product : Products) {
      if (auto match = std::dynamic_pointer_cast<T>(product)) found.push_back(std::move(match));
    }
    return found;
  }
};

// The catalogue: settings/iap_products.json.
struct IapProductsSettings {
  // Any purchase or restore removes the ads.
  bool DisableAdsForPayers = true;
  std::vector<IapOffer> Products;

  // Throws JsonError, also when two offers share a key.
  static IapProductsSettings Read(const Json& json, const AllowedTypesBinder& types);

  // Null for an unknown key.
  const IapOffer* Find(const std::string& key) const;
  IapOffer* Find(const std::string& key);
};

// The levels on which the no-ads popup may be offered.
struct IapShowSettings {
  bool Enable = true;
  std::vector<int> Levels;

  bool ShouldShowIapOffer(int level) const;
  void Bind(JsonFields& field);
};

struct PurchaseFailArgs {
  // The store id.
  std::string IapId;
  Sdk::PurchaseFailureReason Reason = Sdk::PurchaseFailureReason::Unknown;
};

}  // namespace Corvane
