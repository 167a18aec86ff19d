#pragma once

#include "engine/core/json.h"
#include "framework/progress/key.h"
#include "player_data/api/live_ops_reward.h"
#include "player_data/api/resource_type.h"

namespace Lexora::CoinTimerProgress {

// A timed coin's reward from the commit of the swap that wins it until the commit that pays it, so
// that a kill in between cannot lose it: the next level start pays what is left here.
struct OwedReward {
  ResourceType Reward = ResourceType::Coins;
  int Amount = 0;

  void Bind(JsonFields& field) {
    field("Reward", Reward);
    field("Amount", Amount);
    if (field.IsReading() && !IsDefined(Reward)) throw JsonError("unknown reward " + NameOf(Reward));
    // It was won from the settings, whose amounts are bounded: a larger one was not written by a win.
    if (field.IsReading()) LiveOpsReward::CheckAmount("Amount", Amount);
  }
};

// The level index on which a coin timer was last allowed: a level index gets one only once.
inline constexpr Key<int> LastPlayedLevelKey{"CoinTimerLastPlayedLevel", -1};
inline const Key<OwedReward> OwedRewardKey{"CoinTimerOwedReward"};
// Its tutorial is stored as seen under "TutorialProgress" and this.
inline constexpr const char* TutorialPostfix = "CoinTimer";

}  // namespace Lexora::CoinTimerProgress
