/*
 * Holds the calendar's contents, maps item indices to days and boxes, and loads both from JSON or
 * a remote model. Each route runs Validate, which the index arithmetic relies on: every week must
 * have seven days and one box.
 */
#include "liveops/daily_reward/daily_reward_settings.h"

#include <fmt/format.h>

namespace Lexora::LiveOps {

void DailyRewardDayData::Bind(JsonFields& field) { field("Rewards", Rewards); }

void DailyRewardIconData::Bind(JsonFields& field) {
  field("LessIcon", LessIcon);
  field("MoreIcon", MoreIcon);
  field("Thresholder", Thresholder);
}

const std::vector<LiveOpsReward>& DailyRewardSettings::GetDayRewards(int index) const {
  static const std::vector<LiveOpsReward> none;
  // Item 9 is the second day of the second week: 9 / 8 * 7 + 9 % 8 gives day 8. Callers must rule
  // out box positions first, since item 7 would give day 7, which belongs to item 8.
  const int day = GetDayIndex(index);
  return index >= 0 && day < std::ssize(Rewards) ? Rewards[day].Rewards : none;
}

const LiveOpsReward* DailyRewardSettings::GetBoxReward(int index) const {
  const int box = GetBoxIndex(index);
  return index >= 0 && box < std::ssize(BoxRewards) ? &BoxRewards[box] : nullptr;
}

void DailyRewardSettings::Validate(const std::vector<DailyRewardDayData>& days,
                                   const std::vector<LiveOpsReward>& boxes) {
  const int weeks = static_cast<int>(boxes.size());
  if (weeks < 1 || weeks > TotalWeeks) throw JsonError(fmt::format("{} boxes; a calendar has 1 to 4", weeks));
  // Two boxes need exactly 14 days, which makes 16 items.
  if (std::ssize(days) != weeks * DaysPerWeek) {
    throw JsonError(fmt::format("{} days for {} boxes; each box takes seven", days.size(), weeks));
  }
  for (const LiveOpsReward& box : boxes) {
    if (box.Rewards.empty()) throw JsonError("a box holds nothing");
  }
  for (const DailyRewardDayData& day : days) {
    for (const LiveOpsReward& reward : day.Rewards) {
      if (reward.Amount < 0) throw JsonError("a day grants a negative amount");
    }
  }
}

void DailyRewardSettings::Bind(JsonFields& field) {
  field("Rewards", Rewards);
  field("BoxRewards", BoxRewards);
  field("RewardSprites", RewardSprites);
  // Checked only on reading, once both lists are filled, since each is judged against the other.
  if (field.IsReading()) Validate(Rewards, BoxRewards);
}

void DailyRewardRemoteModel::FromSettings(const DailyRewardSettings& settings) {
  Rewards = settings.Rewards;
  BoxRewards = settings.BoxRewards;
}

void DailyRewardRemoteModel::ToSettings(DailyRewardSettings& settings) const {
  // The calendar must stay whole, so a list that is left out is checked against the one in place.
  DailyRewardSettings::Validate(Rewards ? *Rewards : settings.Rewards,
                                BoxRewards ? *BoxRewards : settings.BoxRewards);
  // Validate throws before either assignment, so a rejected model leaves the settings as they
  // were.
  if (Rewards) settings.Rewards = *Rewards;
  if (BoxRewards) settings.BoxRewards = *BoxRewards;
}

void DailyRewardRemoteModel::Bind(JsonFields& field) {
  field("Rewards", Rewards);
  field("BoxRewards", BoxRewards);
}

}  // namespace Lexora::LiveOps
