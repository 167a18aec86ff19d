#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "player_data/api/resource_type.h"

namespace Lexora {

struct ResourcesSettings;

// Reading drops the rewards that name no resource.
struct RewardList {
  std::vector<ProductReward> Rewards;

  void Bind(JsonFields& field);
};
using LevelRewardsSettings = RewardList;
using GiftRewardsSettings = RewardList;

struct FlyingIconSettings {
  // One icon per unit up to the threshold, then one per `Tier2Ratio` units.
  int Tier1Threshold = 10;
  int Tier2Ratio = 5;
  int MaxIcons = 25;
  float SpawnInterval = 0.08f;
  float ScatterRadius = 80;
  float ScatterRandomness = 30;

  static int CalculateIconCount(int amount, const FlyingIconSettings& settings);
  void Bind(JsonFields& field);
};

// The part of the economy that can be tuned remotely.
struct EconomyNumbers {
  int LevelRewardCoeff = 5;
  // What a rewarded ad multiplies the gift by.
  int GiftRewardCoeff = 2;
  int CoinsForHint = 50;
  int CoinsForLens = 50;
  int LevelsToGiftReward = 0;
  std::vector<Lexora::LevelRewardsSettings> LevelRewardsSettings;
  std::vector<Lexora::GiftRewardsSettings> GiftRewardsSettings;

  void Bind(JsonFields& field);
};

// settings/project_resources.json. The installers fill in `Settings` and the templates.
struct ProjectResourcesSettings : EconomyNumbers {
  std::shared_ptr<ResourcesSettings> Settings;
  // What `CoinsForHint` and `CoinsForLens` buy.
  int PopupHintsCount = 3;
  int PopupLensCount = 1;
  Template<Node> FlyingCoinTemplate;
  Lexora::FlyingIconSettings FlyingIconSettings;
  Template<Node> FloatUpResourceTemplate;

  // The first entry's rewards; none when the list is empty.
  std::vector<ProductReward> LevelRewards() const;
  std::vector<ProductReward> GiftRewards() const;
  Sprite GetFlyingSprite(ResourceType type) const;

  void Bind(JsonFields& field);
};

}  // namespace Lexora
