#pragma once

#include "engine/core/json.h"
#include "utility/namespaces.h"

namespace Lexora {

enum class ResourceAcquireType { Free, Rewarded, IAP };
ENUM_NAMES(ResourceAcquireType, Free, Rewarded, IAP)

template <class T>
struct ProductRewardOf {
  T Resource{};
  int Amount = 0;

  bool operator==(const ProductRewardOf&) const = default;
  void Bind(JsonFields& field) {
    field("Resource", Resource);
    field("Amount", Amount);
  }
};

// The names are part of stored keys, analytics events and UI anchors.
enum class ResourceType { Hints, Coins, Lens, PreHint, PreLens, PreCoin };
ENUM_NAMES(ResourceType, Hints, Coins, Lens, PreHint, PreLens, PreCoin)

using ProductReward = ProductRewardOf<ResourceType>;

}  // namespace Lexora
