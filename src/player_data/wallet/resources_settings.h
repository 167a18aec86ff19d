#pragma once

#include <map>
#include <stdexcept>
#include <vector>

#include "engine/render/sprite.h"
#include "player_data/api/live_ops_reward.h"
#include "player_data/api/resource_conversion.h"

namespace Lexora {

struct ResourceTuning {
  // Where the refill stops; grants may go beyond it.
  int MaxAmount = 0;
  // Seconds per refilled unit; no refill unless positive.
  int ReplenishTime = 0;
  int InitialAmount = 0;
};

template <class T>
struct ResourceSettings : ResourceTuning {
  T ResourceType{};
  Sprite FlyingSprite;

  void Bind(JsonFields& field) {
    field("ResourceType", ResourceType);
    field("MaxAmount", MaxAmount);
    field("ReplenishTime", ReplenishTime);
    field("InitialAmount", InitialAmount);
    field("FlyingSprite", FlyingSprite);
  }
};

template <class T>
struct ResourcesSettingsOf {
  // The running wallet refers to the rows, so none is added or removed after loading.
  std::vector<ResourceSettings<T>> Resources;

  ResourceSettings<T>* GetSettings(T type) {
    for (ResourceSettings<T>& row : Resources) {
      if (row.ResourceType == type) return &row;
    }
    return nullptr;
  }
  Sprite GetFlyingSprite(T type) {
    const ResourceSettings<T>* row = GetSettings(type);
    return row ? row->FlyingSprite : throw std::out_of_range("No settings for the resource " + NameOf(type));
  }
};

// settings/resources.json
struct ResourcesSettings : ResourcesSettingsOf<ResourceType> {
  std::map<BoxColor, Sprite> BoxSprites;
  Sprite OfferSprite;
  // The first that applies to a resource wins.
  std::vector<ResourceConversionRule> ConversionRules;
  // Filled in by the installers.
  std::vector<std::shared_ptr<IHandler>> ConversionConditionHandlers;

  void Bind(JsonFields& field) {
    field("Resources", Resources);
    field("BoxSprites", BoxSprites);
    field("OfferSprite", OfferSprite);
    field.Nullable("ConversionRules", ConversionRules);
  }
};

}  // namespace Lexora
