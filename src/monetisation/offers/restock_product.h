#pragma once

#include <string>
#include <vector>

#include "monetisation/shop/resource_products.h"

namespace Lexora {

class IOfferService;

struct RestockProductData {
  ResourceType Type{};
  std::vector<AddResourceProduct> products;

  void Bind(JsonFields& field);
};

// A refill of whichever resource the restock condition last found to be low.
struct RestockProduct : IIapProduct {
  std::string Id = "AddResource";
  std::vector<RestockProductData> Choices;

  // Without a choice for that resource: the one for coins, or else the first.
  std::vector<ProductReward> CurrentRewards(const IOfferService& offerService) const;
  std::string ProductId() const override { return Id; }
  void Bind(JsonFields& field) override;
};

class RestockHandler : public BaseIapHandler<RestockProduct> {
 public:
  void Initialize(Container& container) override;
  Task<> Handle(const RestockProduct& product, PurchasePlacement placement) override;

 private:
  Ref<IOfferService> _offerService;
  Ref<IResourcesService> _resourcesService;
};

}  // namespace Lexora
