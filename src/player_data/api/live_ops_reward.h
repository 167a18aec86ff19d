#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "player_data/api/resource_type.h"

namespace Lexora {

enum class RewardType { Coin, Hint, Lens, Box, Offer, PreHint, PreLens, PreCoin };
ENUM_NAMES(RewardType, Coin, Hint, Lens, Box, Offer, PreHint, PreLens, PreCoin)

enum class BoxColor { Green, Blue, Purple, Red, Combo };
ENUM_NAMES(BoxColor, Green, Blue, Purple, Red, Combo)

// What gifts and events hand out: an amount of a resource, a box of those, or an offer.
struct LiveOpsReward {
  // Far more than any offer sells; a larger amount read from a document is refused.
  static constexpr int MostAmount = 1'000'000;
  // Throws a JsonError, naming the field, for an amount that a document may not hand out: below
  // nothing, which would take away, or past MostAmount.
  static void CheckAmount(std::string_view name, int amount);

  RewardType Type = RewardType::Coin;
  int Amount = 0;
  // These two are a box's.
  Lexora::BoxColor BoxColor = Lexora::BoxColor::Green;
  std::vector<LiveOpsReward> Rewards;

  bool IsCommon() const;
  // Appends the resources it is worth. True for a box.
  bool AddFlattenedTo(std::vector<LiveOpsReward>& list) const;

  bool operator==(const LiveOpsReward&) const = default;
  void Bind(JsonFields& field);
};

inline namespace RewardExtensions {

// These two throw for a value without a counterpart.
ResourceType ToResourceType(RewardType type);
RewardType ToRewardType(ResourceType type);
std::optional<ResourceType> ToResourceTypeOrNull(RewardType type);
// True when it stands for a resource.
bool IsCommon(RewardType type);
bool IsPreboost(RewardType type);

}  // namespace RewardExtensions
}  // namespace Lexora
