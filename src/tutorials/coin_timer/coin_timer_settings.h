#pragma once

#include <optional>
#include <string>

#include "framework/settings/remote_serializable.h"
#include "kit/views/ui_view.h"
#include "player_data/api/resource_type.h"

namespace Lexora {

class CoinTimerView;

// A level offers the tiers in this order, each at most once.
enum class CoinTimerTier { Bronze, Silver, Gold };
ENUM_NAMES(CoinTimerTier, Bronze, Silver, Gold)
inline constexpr int TierCount = 3;

struct CoinTimerTierConfig {
  CoinTimerTier Tier = CoinTimerTier::Bronze;
  // On the badge at the start.
  int Moves = 0;
  ResourceType Reward = ResourceType::Coins;
  int Amount = 0;

  // The tier itself follows from where the config stands.
  void Bind(JsonFields& field);
};

// Level indices count from 0. Durations are in seconds.
struct CoinTimerSettings {
  bool Enabled = true;
  int FromLevel = 10;
  // The least number of matches of an eligible level.
  int FromCategories = 8;
  // Matches of the level before each tier is offered.
  int BronzeCategoryCount = 1;
  int SilverCategoryCount = 3;
  int GoldCategoryCount = 3;
  // A timer starts only while more matches than this remain after the next one.
  int MinUnmergedCategories = 3;
  CoinTimerTierConfig Bronze{CoinTimerTier::Bronze, 6, ResourceType::Coins, 50};
  CoinTimerTierConfig Silver{CoinTimerTier::Silver, 5, ResourceType::Hints, 1};
  CoinTimerTierConfig Gold{CoinTimerTier::Gold, 4, ResourceType::Lens, 1};
  // With the board blocked, between choosing the word and showing the badge.
  float SpawnDelay = 0;
  // After the badge has appeared, before swaps count.
  float CountdownStartDelay = 0;
  // How far the info bubble leans away from the board's edges.
  float EdgeArrowShiftX = 150;

  // Set by the installer.
  Template<CoinTimerView> ViewTemplateBronze;
  Template<CoinTimerView> ViewTemplateSilver;
  Template<CoinTimerView> ViewTemplateGold;
  Template<Node> BubbleTemplate;
  ViewTemplate TutorialTemplate;

  // Gold for 2, Silver for 1, Bronze for anything else.
  const CoinTimerTierConfig& GetTierConfig(int tier) const;
  const Template<CoinTimerView>& GetViewTemplate(int tier) const;
  void Bind(JsonFields& field);
};

struct CoinTimerTierRemoteModel {
  std::optional<int> Moves;
  // Applied only when it is the name of a resource; a number or an unknown name is skipped.
  std::optional<JsonDocument> Reward;
  std::optional<int> Amount;

  void Bind(JsonFields& field);
  void FromSettings(const CoinTimerTierConfig& config);
  void ToSettings(CoinTimerTierConfig& config) const;
};

// Every member is optional: an absent or null one keeps the setting.
struct CoinTimerSettingsRemoteModel {
  std::optional<bool> Enabled;
  std::optional<int> FromLevel;
  std::optional<int> FromCategories;
  std::optional<int> BronzeCategoryCount;
  std::optional<int> SilverCategoryCount;
  std::optional<int> GoldCategoryCount;
  std::optional<int> MinUnmergedCategories;
  std::optional<CoinTimerTierRemoteModel> Bronze;
  std::optional<CoinTimerTierRemoteModel> Silver;
  std::optional<CoinTimerTierRemoteModel> Gold;
  std::optional<float> SpawnDelay;
  std::optional<float> CountdownStartDelay;

  void Bind(JsonFields& field);
  void FromSettings(const CoinTimerSettings& settings);
  void ToSettings(CoinTimerSettings& settings) const;
};

class CoinTimerSettingsSerializable
    : public RemoteSerializableBase<CoinTimerSettings, CoinTimerSettingsRemoteModel> {
 public:
  using RemoteSerializableBase::RemoteSerializableBase;
  std::string TokenName() const override { return "CoinTimer"; }
};

}  // namespace Lexora
