#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "monetisation/purchases/iap_products.h"
#include "player_data/api/resource_type.h"

namespace Engine {
class Text;
}

namespace Lexora {

class IResourcesService;

struct AddResourceProduct : IIapProduct {
  Lexora::ResourceType ResourceType = ResourceType::Hints;
  int Amount = 0;

  std::string ProductId() const override { return "AddResource"; }
  void Bind(JsonFields& field) override;
};

class AddResourceHandler : public BaseIapHandler<AddResourceProduct> {
 public:
  void Initialize(Container& container) override;
  Task<> Handle(const AddResourceProduct& product, PurchasePlacement placement) override;

 private:
  Ref<IResourcesService> _resourcesService;
};

// An unknown key counts as an offer without items.
inline namespace IIapServiceExtensions {

template <class T>
std::vector<std::shared_ptr<T>> GetRewardsGeneric(const IIapService& service, const std::string& key) {
  const IapOffer* offer = service.GetOfferInfoById(key);
  return offer ? offer->ProductsOf<T>() : std::vector<std::shared_ptr<T>>();
}
std::vector<ProductReward> GetRewards(const IIapService& service, const std::string& key);
// The amount of the first resource item, or of the first of that resource; 0 without one.
int GetReward(const IIapService& service, const std::string& key,
              std::optional<ResourceType> resourceType = {});
// Writes "x3" for each resource item; spare labels stay as they are.
void SetResources(const IIapService& service, const std::string& key, const std::vector<Ref<Text>>& labels);
void SetAmount(IapProductsSettings& settings, const std::string& key, ResourceType resourceType, int amount);
void SetRarity(IapProductsSettings& settings, const std::string& key, Rarity rarity);

}  // namespace IIapServiceExtensions
}  // namespace Lexora
