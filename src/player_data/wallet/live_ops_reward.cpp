/*
 * Reads and checks live-ops rewards, maps their types to wallet resources, and flattens boxes into
 * plain lists. One table decides the mapping in both directions, and a reward counts as common
 * exactly when its type has a row there. Box and Offer have none, so they need handling of their
 * own wherever rewards are granted or drawn.
 */
#include "player_data/api/live_ops_reward.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"

namespace Lexora {
namespace {

// Searched from either side, so a type belongs in its column once; with a duplicate the first row
// wins. A new reward type without a row is left out by AddFlattenedTo and refused by
// ToResourceType.
constexpr std::pair<RewardType, ResourceType> Counterparts[] = {
    {RewardType::Coin, ResourceType::Coins},      {RewardType::Hint, ResourceType::Hints},
    {RewardType::Lens, ResourceType::Lens},       {RewardType::PreHint, ResourceType::PreHint},
    {RewardType::PreLens, ResourceType::PreLens}, {RewardType::PreCoin, ResourceType::PreCoin},
};

// A defined type without a counterpart, such as Offer, is left out silently; an undefined one is
// also logged.
void AddIfCommon(const LiveOpsReward& reward, std::vector<LiveOpsReward>& list) {
  if (reward.IsCommon()) list.push_back(reward);
  if (!IsDefined(reward.Type)) Log::Error("Skipping a reward of the unknown type {}", NameOf(reward.Type));
}

}  // namespace

bool LiveOpsReward::IsCommon() const { return Lexora::IsCommon(Type); }

// Returns whether this reward was a box. One level is opened: a box inside a box has no
// counterpart and is left out.
bool LiveOpsReward::AddFlattenedTo(std::vector<LiveOpsReward>& list) const {
  if (Type != RewardType::Box) {
    AddIfCommon(*this, list);
    return false;
  }
  for (const LiveOpsReward& content : Rewards) AddIfCommon(content, list);
  return true;
}

void LiveOpsReward::CheckAmount(std::string_view name, int amount) {
  // A reward never takes anything away, nor hands out more than the game could ever sell.
  if (amount < 0 || amount > MostAmount)
    throw JsonError(fmt::format("{} {} is not between 0 and {}", name, amount, MostAmount));
}

void LiveOpsReward::Bind(JsonFields& field) {
  field("Type", Type);
  field("Amount", Amount);
  // Checked on reading alone; writing passes the value through as it is.
  if (field.IsReading()) CheckAmount("Amount", Amount);
  field("BoxColor", BoxColor);
  // Its box's art is found by the colour's name.
  if (field.IsReading() && !IsDefined(BoxColor)) throw JsonError("BoxColor is out of range");
  field.Nullable("Rewards", Rewards);
}

inline namespace RewardExtensions {

std::optional<ResourceType> ToResourceTypeOrNull(RewardType type) {
  for (const auto& [reward, resource] : Counterparts) {
    if (reward == type) return resource;
  }
  return std::nullopt;
}

ResourceType ToResourceType(RewardType type) {
  const std::optional<ResourceType> resource = ToResourceTypeOrNull(type);
  return resource ? *resource : throw std::out_of_range("type: " + NameOf(type) + " is no resource");
}

RewardType ToRewardType(ResourceType type) {
  for (const auto& [reward, resource] : Counterparts) {
    if (resource == type) return reward;
  }
  throw std::out_of_range("type: " + NameOf(type) + " is no reward");
}

bool IsCommon(RewardType type) { return ToResourceTypeOrNull(type).has_value(); }

bool IsPreboost(RewardType type) {
  return type == RewardType::PreHint || type == RewardType::PreLens || type == RewardType::PreCoin;
}

}  // namespace RewardExtensions
}  // namespace Lexora
