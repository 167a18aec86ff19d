/*
 * Moves offer settings between JSON and memory, and works out what an offer sells at a given
 * rarity. Plain fields go through the Bind methods, while the polymorphic conditions go through
 * ReadJson and WriteJson, which keep a type name beside the fields of each. RaritySettings also
 * gathers product rarities from the shop settings and puts them back.
 */
#include "monetisation/api/offer_settings.h"

#include "monetisation/shop/resource_products.h"

namespace Lexora {
namespace {

// The fold stops at the first type whose short name matches, so no other condition is created.
template <class... Types>
std::shared_ptr<ICondition> CreateOneOf(const std::string& name) {
  std::shared_ptr<ICondition> condition;
  ((ShortTypeName(typeid(Types)) == name && (condition = std::make_shared<Types>())) || ...);
  return condition ? condition : throw JsonError("unknown condition \"" + name + "\"");
}

}  // namespace

void ReadJson(const Json& json, Conditions& conditions) {
  conditions.clear();
  JsonTree::ForEachItem(json, [&](const Json& item) {
    JsonFields field(item);
    std::string type;
    field.Required("$type", type);
    // A condition type left out of this list would still be written by WriteJson, but reading it
    // back would throw.
    conditions.push_back(
        CreateOneOf<AmountCondition, TotalAmountCondition, LevelCompleteCondition, PayerCondition,
                    CooldownCondition, RestockCondition, NoAdsCondition>(type));
    conditions.back()->Bind(field);
  });
}

void WriteJson(Json& json, const Conditions& conditions) {
  JsonTree::MakeArray(json);
  for (const auto& item : conditions) {
    ICondition& condition = *item;
    JsonFields field(&JsonTree::AddItem(json));
    std::string type = ShortTypeName(typeid(condition));
    field("$type", type);
    condition.Bind(field);
  }
}

// Without products for the rarity, the first entry stands in together with its own rarity: an
// offer with products for Five alone, asked for Fifty, comes back as Five. Products must not be
// empty, which Bind enforces.
OfferRuntimeData OfferData::ToRuntime(Rarity rarity) const {
  const auto& [shownRarity, keys] = Products.contains(rarity) ? *Products.find(rarity) : *Products.begin();
  return {Type, shownRarity, keys};
}

void OfferData::Bind(JsonFields& field) {
  field.Required("Type", Type);
  field("Products", Products);
  field("Conditions", Conditions);
  if (Products.empty()) throw JsonError("an offer needs products for at least one rarity");
}

void RarityVisualData::Bind(JsonFields& field) {
  field("Header", Header);
  field("Border", Border);
}

void RaritySettings::GetFromPurchasesRarity(const IapProductsSettings& iapSettings) {
  // Cleared so that keys since moved or removed leave no stale entries.
  Purchases.clear();
  for (const IapOffer& offer : iapSettings.Products) Purchases[offer.Rarity].push_back(offer.Key);
}

void RaritySettings::SetPurchasesRarity(IapProductsSettings& iapSettings) const {
  for (const auto& [rarity, keys] : Purchases) {
    for (const std::string& key : keys) SetRarity(iapSettings, key, rarity);
  }
}

void RaritySettings::Bind(JsonFields& field) {
  field("Purchases", Purchases);
  field("Visual", Visual);
}

void OfferSettings::Bind(JsonFields& field) {
  field("Rarity", Rarity);
  field("ButtonOfferRarity", ButtonOfferRarity);
  field("RaritySequence", RaritySequence);
  field("Placements", Placements);
  field("Offers", Offers);
  field("GenericConditions", GenericConditions);
}

}  // namespace Lexora
