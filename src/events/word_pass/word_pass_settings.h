#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/json.h"
#include "engine/render/sprite.h"
#include "framework/settings/remote_serializable.h"
#include "player_data/api/live_ops_reward.h"
#include "puzzle/api/levels_table.h"

namespace Lexora::LiveOps {

// One slot of a ladder level.
enum class RewardState { Locked, Active, Claimable, Claimed, PaidLocked };
ENUM_NAMES(RewardState, Locked, Active, Claimable, Claimed, PaidLocked)

// What the claim popup is opened for.
enum class ClaimPopupMode { Purchase, Claim, BuyAndClaim };
ENUM_NAMES(ClaimPopupMode, Purchase, Claim, BuyAndClaim)

enum class ClaimAction { Nothing, ClaimAll, UnclaimAll };
ENUM_NAMES(ClaimAction, Nothing, ClaimAll, UnclaimAll)

// How bright a slot is drawn.
enum class BackgroundState { Dim, Light, Bright };
ENUM_NAMES(BackgroundState, Dim, Light, Bright)

// Reads "2025-03-01" or "2025-03-01 12:00:00"; a text without a zone is UTC.
std::optional<DateTime> ParseSeasonDate(std::string_view text);

// One season, between two dates given as text.
struct WordPassVariant {
  std::string Id = "default";
  std::string StartString;
  std::string EndString;

  // Both empty when the text is not a date; a checked document never holds one.
  std::optional<DateTime> StartDate() const { return ParseSeasonDate(StartString); }
  std::optional<DateTime> EndDate() const { return ParseSeasonDate(EndString); }
  // Throws JsonError for a date that does not read or an end before the start.
  void Check() const;
  void Bind(JsonFields& field);
};

// One rung of the ladder: the points it takes after the one before, and what each track pays.
struct WordPassLevel {
  int Value = 0;
  LiveOpsReward FreeReward;
  LiveOpsReward PaidReward;

  bool HasBox() const { return FreeReward.Type == RewardType::Box || PaidReward.Type == RewardType::Box; }
  void Bind(JsonFields& field);
};

// Theme keys of the slots' plates, so that each theme draws its own.
struct BackgroundData {
  std::map<BackgroundState, std::string> Free;
  std::map<BackgroundState, std::string> Paid;
  void Bind(JsonFields& field);
};

struct GlowData {
  std::map<BackgroundState, Color> Free;
  std::map<BackgroundState, Color> Paid;
  void Bind(JsonFields& field);
};

struct WordPassRewardSettings {
  std::vector<WordPassLevel> Levels;
  std::map<BoxColor, Sprite> BoxSprites;
  std::map<RewardType, Sprite> RewardSprites;
  BackgroundData CommonBackground;
  BackgroundData BoxBackground;
  GlowData Glow;

  int Count() const { return static_cast<int>(Levels.size()); }
  Sprite GetRewardSprite(const LiveOpsReward& reward) const;
  // The selected reward of levels 0 to count - 1, flattened; true when any of them was a box.
  template <class Selector>
  std::pair<std::vector<LiveOpsReward>, bool> GatherRewards(int count, Selector selector) const {
    std::pair<std::vector<LiveOpsReward>, bool> result{{}, false};
    for (int i = 0; i < std::min(count, Count()); ++i) {
      if (selector(Levels[i]).AddFlattenedTo(result.first)) result.second = true;
    }
    return result;
  }
  static BackgroundState StateOf(RewardState slot, RewardState freeState);
  // A theme key; empty when the settings name none.
  std::string GetBackground(BackgroundState state, bool isBox, bool isPaid) const;
  Color GetGlowColor(RewardState slot, bool isPaid, bool isFreeClaimable) const;
  void Bind(JsonFields& field);
};

struct WordPassSettings {
  std::map<LevelVisualType, int> PointsPerLevel;
  WordPassRewardSettings Rewards;
  std::string PurchaseKey;
  // A season is entered only while more days than this remain.
  int DaysBeforeEnd = 0;
  // The last offer after a season goes only to players who reached this level.
  int MinPaidClaimLevel = 0;
  std::vector<WordPassVariant> Variants;

  int PointsFor(LevelVisualType type) const;
  // Throws JsonError for what would break a season: bad dates, shared ids, no ladder.
  void Check() const;
  void Bind(JsonFields& field);
};

struct WordPassLevelRewards {
  LiveOpsReward Free;
  LiveOpsReward Paid;
  void Bind(JsonFields& field);
};

// The members of the "WordPass" document, each optional. Lists of the wrong length are ignored.
struct WordPassRemoteModel {
  std::optional<std::vector<WordPassVariant>> Variants;
  std::optional<std::vector<int>> LevelValues;
  std::optional<std::vector<WordPassLevelRewards>> Rewards;
  std::optional<int> DaysBeforeEnd;
  std::optional<int> MinPaidClaimLevel;

  void FromSettings(const WordPassSettings& settings);
  // Refuses the whole document when a season's dates do not read.
  void ToSettings(WordPassSettings& settings) const;
  void Bind(JsonFields& field);
};

class WordPassSerializable : public RemoteSerializableBase<WordPassSettings, WordPassRemoteModel> {
 public:
  using RemoteSerializableBase::RemoteSerializableBase;
  std::string TokenName() const override { return "WordPass"; }
};

}  // namespace Lexora::LiveOps
