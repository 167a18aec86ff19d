/*
 * Picks one refill out of several by the resource that the restock condition reports, and adds it
 * to the wallet once paid for. The handler and the view both ask CurrentRewards, so what is shown
 * and what is granted come from the same rule.
 */
#include "monetisation/offers/restock_product.h"

#include "monetisation/api/i_offer_service.h"
#include "monetisation/offers/condition_handlers.h"
#include "player_data/api/i_resources_service.h"

namespace Lexora {

void RestockProductData::Bind(JsonFields& field) {
  field("Type", Type);
  field("products", products);
}

std::vector<ProductReward> RestockProduct::CurrentRewards(const IOfferService& offerService) const {
  // Keeps the last fallback below valid: begin() of an empty list could not be dereferenced.
  if (Choices.empty()) return {};
  // An order left from an earlier run can arrive before the offer service has its handlers.
  const auto condition = offerService.GetHandler<RestockConditionHandler>();
  const ResourceType low = condition ? condition->CurrentRestock() : ResourceType::Coins;

  auto choice = std::ranges::find(Choices, low, &RestockProductData::Type);
  if (choice == Choices.end())
    choice = std::ranges::find(Choices, ResourceType::Coins, &RestockProductData::Type);
  if (choice == Choices.end()) choice = Choices.begin();

  std::vector<ProductReward> rewards;
  for (const AddResourceProduct& item : choice->products) rewards.push_back({item.ResourceType, item.Amount});
  return rewards;
}

void RestockProduct::Bind(JsonFields& field) {
  field("ProductId", Id);
  field("Choices", Choices);
  // Checked on reading only, so an empty restock can still be written.
  if (field.IsReading() && Choices.empty()) throw JsonError("a restock needs at least one choice");
}

void RestockHandler::Initialize(Container& container) {
  _offerService = container.Resolve<IOfferService>();
  _resourcesService = container.Resolve<IResourcesService>();
}

Task<> RestockHandler::Handle(const RestockProduct& product, PurchasePlacement) {
  // The refill is chosen now, at the grant. Initialize must have run, as the offer service is
  // dereferenced here.
  for (const auto& [resource, amount] : product.CurrentRewards(*_offerService)) {
    _resourcesService->Add(resource, amount, ResourceUsageType::ShopPaid, ResourceAcquireType::IAP);
  }
  return {};
}

}  // namespace Lexora
