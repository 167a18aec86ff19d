/*
 * Binds the economy settings to JSON, filters reward lists as they are read, and works out how
 * many icons fly for a gain. ProjectResourcesSettings binds the EconomyNumbers fields first and
 * then adds its own through the same binder. The level and gift rewards it offers come from the
 * bound lists.
 */
#include "player_data/api/project_resources_settings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "player_data/wallet/resources_settings.h"

namespace Lexora {
namespace {

// The first list alone counts; without lists the result is empty rather than an error.
std::vector<ProductReward> FirstOf(const std::vector<RewardList>& lists) {
  return lists.empty() ? std::vector<ProductReward>() : lists.front().Rewards;
}

}  // namespace

void RewardList::Bind(JsonFields& field) {
  field.Nullable("Rewards", Rewards);
  if (!field.IsReading()) return;
  // Bad entries are dropped one by one, so the rest of the list survives. The sign is tested
  // first, so an entry bad in both ways is logged for its amount.
  std::erase_if(Rewards, [](const ProductReward& reward) {
    if (reward.Amount < 0) {
      Log::Error("Skipping a reward of the negative amount {}", reward.Amount);
      return true;
    }
    if (IsDefined(reward.Resource)) return false;
    Log::Error("Skipping a reward of the unknown resource {}", NameOf(reward.Resource));
    return true;
  });
}

// Gives one icon per unit up to Tier1Threshold, then one per Tier2Ratio units, rounded up. With a
// threshold of 10, a ratio of 5 and a cap of 20, an amount of 23 gives 10 + ceil(13 / 5) = 13
// icons, and 100 gives 28, cut to 20. Zero still gives one icon.
int FlyingIconSettings::CalculateIconCount(int amount, const FlyingIconSettings& settings) {
  // Worked out in double, as an int subtraction could overflow.
  const double beyond = double(amount) - settings.Tier1Threshold;
  const int count =
      beyond <= 0 ? amount : Saturate(settings.Tier1Threshold + std::ceil(beyond / settings.Tier2Ratio));
  return std::max(1, std::min(count, settings.MaxIcons));
}

void FlyingIconSettings::Bind(JsonFields& field) {
  field("Tier1Threshold", Tier1Threshold);
  field("Tier2Ratio", Tier2Ratio);
  field("MaxIcons", MaxIcons);
  field("SpawnInterval", SpawnInterval);
  field("ScatterRadius", ScatterRadius);
  field("ScatterRandomness", ScatterRandomness);
}

void EconomyNumbers::Bind(JsonFields& field) {
  field("LevelRewardCoeff", LevelRewardCoeff);
  field("GiftRewardCoeff", GiftRewardCoeff);
  field("CoinsForHint", CoinsForHint);
  field("CoinsForLens", CoinsForLens);
  field("LevelsToGiftReward", LevelsToGiftReward);
  field("LevelRewardsSettings", LevelRewardsSettings);
  field("GiftRewardsSettings", GiftRewardsSettings);
}

std::vector<ProductReward> ProjectResourcesSettings::LevelRewards() const {
  return FirstOf(LevelRewardsSettings);
}
std::vector<ProductReward> ProjectResourcesSettings::GiftRewards() const {
  return FirstOf(GiftRewardsSettings);
}
Sprite ProjectResourcesSettings::GetFlyingSprite(ResourceType type) const {
  return Settings->GetFlyingSprite(type);
}

void ProjectResourcesSettings::Bind(JsonFields& field) {
  EconomyNumbers::Bind(field);
  field("PopupHintsCount", PopupHintsCount);
  field("PopupLensCount", PopupLensCount);
  field("FlyingIconSettings", FlyingIconSettings);
}

}  // namespace Lexora
