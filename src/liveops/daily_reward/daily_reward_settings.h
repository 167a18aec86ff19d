#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "framework/settings/remote_serializable.h"
#include "player_data/api/live_ops_reward.h"

namespace Lexora::LiveOps {

struct DailyRewardDayData {
  // What the day grants, in the order shown.
  std::vector<LiveOpsReward> Rewards;

  void Bind(JsonFields& field);
};

// A small and a large pile of one resource: more than Thresholder shows the large one.
struct DailyRewardIconData {
  Sprite LessIcon;
  Sprite MoreIcon;
  int Thresholder = 0;

  void Bind(JsonFields& field);
};

// A calendar of weeks: seven days, then the week's box. Items count days and boxes alike.
struct DailyRewardSettings {
  static constexpr int TotalWeeks = 4;
  static constexpr int DaysPerWeek = 7;
  static constexpr int ItemsPerWeek = 8;
  static constexpr int TotalDays = 28;

  std::vector<DailyRewardDayData> Rewards;
  // Of each, only the colour and the contents count.
  std::vector<LiveOpsReward> BoxRewards;
  std::map<RewardType, DailyRewardIconData> RewardSprites;

  static int GetWeek(int index) { return index / ItemsPerWeek; }
  static bool IsBoxPosition(int index) { return index % ItemsPerWeek == DaysPerWeek; }
  static int GetDayIndex(int index) { return index / ItemsPerWeek * DaysPerWeek + index % ItemsPerWeek; }
  static int GetBoxIndex(int index) { return index / ItemsPerWeek; }
  int TotalItems() const { return static_cast<int>(Rewards.size() + BoxRewards.size()); }
  // Empty past the list.
  const std::vector<LiveOpsReward>& GetDayRewards(int index) const;
  const LiveOpsReward* GetBoxReward(int index) const;
  // Throws unless the lists make 1 to 4 whole weeks of seven days and a box.
  static void Validate(const std::vector<DailyRewardDayData>& days, const std::vector<LiveOpsReward>& boxes);

  void Bind(JsonFields& field);
};

struct DailyRewardRemoteModel {
  std::optional<std::vector<DailyRewardDayData>> Rewards;
  std::optional<std::vector<LiveOpsReward>> BoxRewards;

  void FromSettings(const DailyRewardSettings& settings);
  void ToSettings(DailyRewardSettings& settings) const;
  void Bind(JsonFields& field);
};

class DailyRewardSerializable : public RemoteSerializableBase<DailyRewardSettings, DailyRewardRemoteModel> {
 public:
  using RemoteSerializableBase::RemoteSerializableBase;
  std::string TokenName() const override { return "DailyReward"; }
};

}  // namespace Lexora::LiveOps
