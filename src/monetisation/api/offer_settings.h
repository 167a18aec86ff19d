#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "kit/views/ui_view.h"
#include "monetisation/api/iap_catalogue.h"
#include "monetisation/api/offer_conditions.h"
#include "utility/collections/serializable_dictionary.h"

namespace Lexora {

// An offer as it is shown.
struct OfferRuntimeData {
  OfferType Type{};
  Corvane::Rarity Rarity{};
  // Keys in the catalogue, one for each choice.
  std::vector<std::string> Products;
};

struct OfferData {
  OfferType Type{};
  // Filled in by the installer.
  ViewTemplate Element;
  // Never empty.
  SerializableDictionary<Rarity, std::vector<std::string>> Products;
  Lexora::Conditions Conditions;

  // A rarity that is not listed falls back on the first that is.
  OfferRuntimeData ToRuntime(Rarity rarity) const;
  void Bind(JsonFields& field);
};

struct RarityVisualData {
  Sprite Header;
  Sprite Border;

  void Bind(JsonFields& field);
};

struct RaritySettings {
  std::map<Rarity, std::vector<std::string>> Purchases;
  std::map<Rarity, RarityVisualData> Visual;

  // For authoring: copy the rarities out of the catalogue, and back into it.
  void GetFromPurchasesRarity(const IapProductsSettings& iapSettings);
  void SetPurchasesRarity(IapProductsSettings& iapSettings) const;
  void Bind(JsonFields& field);
};

// settings/offers.json.
struct OfferSettings {
  RaritySettings Rarity;
  Corvane::Rarity ButtonOfferRarity = Corvane::Rarity::Five;
  // Steps away from the player's own rarity, one for each searched offer, taken from the back.
  std::vector<int> RaritySequence;
  // The types to try, in order.
  std::map<std::string, std::vector<OfferType>> Placements;
  std::map<OfferType, OfferData> Offers;
  // Filled in by the installer.
  std::vector<std::shared_ptr<IHandler>> ConditionHandlers;
  // All must pass before any offer is tried.
  Conditions GenericConditions;

  // The offer's first condition that is a T; null without the offer or such a condition.
  template <class T>
  T* ConditionOf(OfferType type) const {
    const auto offer = Offers.find(type);
    return offer == Offers.end() ? nullptr : offer->second.Conditions.template First<T>();
  }
  void Bind(JsonFields& field);
};

}  // namespace Lexora
