/*
 * Connects store offers with the game's resources. Bind reads a resource item from JSON, and the
 * handler adds a bought item to the wallet. The free functions read the same items for display, or
 * change them in the settings.
 */
#include "monetisation/shop/resource_products.h"

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "kit/mirroring.h"
#include "player_data/api/i_resources_service.h"

namespace Lexora {

// Serves reading and writing; only values just read are checked. An amount of 0 passes.
void AddResourceProduct::Bind(JsonFields& field) {
  field("ResourceType", ResourceType);
  field("Amount", Amount);
  if (!field.IsReading()) return;
  if (!IsDefined(ResourceType)) throw JsonError("unknown resource " + NameOf(ResourceType));
  if (Amount < 0) throw JsonError("negative amount of " + NameOf(ResourceType));
}

// Has to run before the first Handle, which uses the service unchecked.
void AddResourceHandler::Initialize(Container& container) {
  _resourcesService = container.Resolve<IResourcesService>();
}

// The work is finished when the task is returned. A purchase without a placement is booked under
// ShopPaid.
Task<> AddResourceHandler::Handle(const AddResourceProduct& product, PurchasePlacement placement) {
  Log::Info("IAP AddHintsHandler Handle: {}", product.ProductId());
  _resourcesService->Add(product.ResourceType, product.Amount,
                         placement.value_or(ResourceUsageType::ShopPaid), ResourceAcquireType::IAP);
  return {};
}

inline namespace IIapServiceExtensions {

// Keeps the offer's order and leaves out items of other kinds; two items of one resource stay
// separate.
std::vector<ProductReward> GetRewards(const IIapService& service, const std::string& key) {
  std::vector<ProductReward> rewards;
  for (const auto& item : GetRewardsGeneric<AddResourceProduct>(service, key))
    rewards.push_back({item->ResourceType, item->Amount});
  return rewards;
}

// Takes the first match and adds nothing up: with coins 100, hints 3, coins 50, asking for coins
// gives 100.
int GetReward(const IIapService& service, const std::string& key, std::optional<ResourceType> resourceType) {
  for (const ProductReward& reward : GetRewards(service, key)) {
    if (!resourceType || reward.Resource == resourceType) return reward.Amount;
  }
  return 0;
}

void SetResources(const IIapService& service, const std::string& key, const std::vector<Ref<Text>>& labels) {
  const std::vector<ProductReward> rewards = GetRewards(service, key);
  for (size_t i = 0; i < std::min(rewards.size(), labels.size()); ++i)
    labels[i]->SetText(Kit::AmountText(rewards[i].Amount));
}

// Changes the first item of that resource only. An unknown key or an absent resource changes
// nothing.
void SetAmount(IapProductsSettings& settings, const std::string& key, ResourceType resourceType, int amount) {
  const IapOffer* offer = settings.Find(key);
  if (!offer) return;
  for (const auto& item : offer->ProductsOf<AddResourceProduct>()) {
    if (item->ResourceType != resourceType) continue;
    item->Amount = amount;
    return;
  }
}

void SetRarity(IapProductsSettings& settings, const std::string& key, Rarity rarity) {
  if (IapOffer* offer = settings.Find(key)) offer->Rarity = rarity;
}

}  // namespace IIapServiceExtensions
}  // namespace Lexora
