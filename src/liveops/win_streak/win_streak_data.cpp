#include "liveops/win_streak/win_streak_data.h"

#include <algorithm>

#include "liveops/api/live_ops_base.h"
#include "liveops/win_streak/win_streak.h"

namespace Lexora::LiveOps {

void WinStreakStageData::Bind(JsonFields& field) {
  field("PointsRequired", PointsRequired);
  field("Rewards", Rewards);
  field("ChestSkin", ChestSkin);
  if (field.IsReading() && !IsDefined(ChestSkin)) throw JsonError("ChestSkin is out of range");
}

int WinStreakVariant::MaxPoints() const { return Stages.empty() ? 1 : Stages.back().PointsRequired; }

int WinStreakVariant::GetCurrentStageMax(int points) const {
  const auto next = std::ranges::find_if(
      Stages, [points](const WinStreakStageData& stage) { return points < stage.PointsRequired; });
  return next == Stages.end() ? MaxPoints() : next->PointsRequired;
}

void WinStreakVariant::Bind(JsonFields& field) {
  field("Id", Id);
  field("PointsPerLevel", PointsPerLevel);
  field("DurationSeconds", DurationSeconds);
  field("Stages", Stages);
}

Sprite WinStreakRewardsSettings::GetRewardSprite(const LiveOpsReward& reward) const {
  const auto found = RewardSprites.find(reward.Type);
  return found == RewardSprites.end() ? Sprite() : found->second;
}

void WinStreakRewardsSettings::Bind(JsonFields& field) { field("RewardSprites", RewardSprites); }

void WinStreakSettings::Check(const std::vector<WinStreakVariant>& variants) {
  if (variants.empty()) throw JsonError("a win streak needs at least one variant");
  for (size_t i = 0; i < variants.size(); ++i) {
    const WinStreakVariant& variant = variants[i];
    for (size_t j = 0; j < i; ++j) {
      if (variants[j].Id == variant.Id) throw JsonError("the variant id " + variant.Id + " is used twice");
    }
    if (variant.PointsPerLevel < 0 || variant.DurationSeconds < 0)
      throw JsonError("the variant " + variant.Id + " has negative points or duration");
    if (variant.Stages.empty()) throw JsonError("the variant " + variant.Id + " has no stages");
    const auto ascending = [](const WinStreakStageData& a, const WinStreakStageData& b) {
      return a.PointsRequired < b.PointsRequired;
    };
    if (variant.Stages.front().PointsRequired <= 0 ||
        std::ranges::adjacent_find(variant.Stages, [&](const auto& a, const auto& b) {
          return !ascending(a, b);
        }) != variant.Stages.end())
      throw JsonError("the stages of " + variant.Id + " must ascend from 1");
  }
}

void WinStreakSettings::Bind(JsonFields& field) {
  field("Variants", Variants);
  field("WinstreakRewardsSettings", WinstreakRewardsSettings);
  if (field.IsReading()) Check(Variants);
}

std::shared_ptr<ILiveOps> WinStreakData::Create(Container& container) {
  return std::make_shared<WinStreak>(container, shared_from_this());
}

const WinStreakVariant& WinStreakData::GetVariant(const std::optional<std::string>& id) const {
  const std::vector<WinStreakVariant>& variants = _settings->Variants;
  const auto found = std::ranges::find_if(variants, [&](const WinStreakVariant& v) { return id == v.Id; });
  return found == variants.end() ? variants.at(0) : *found;
}

const WinStreakVariant& WinStreakData::GetNextVariant(const std::optional<std::string>& id) const {
  const std::vector<WinStreakVariant>& variants = _settings->Variants;
  const auto found = std::ranges::find_if(variants, [&](const WinStreakVariant& v) { return id == v.Id; });
  if (found == variants.end() || std::next(found) == variants.end()) return variants.at(0);
  return *std::next(found);
}

DateTime WinStreakData::GetEndTime(const LiveOpsRuntime& runtime) const {
  return AddClamped(runtime.StartedAt, std::chrono::seconds(GetVariant(runtime.Id).DurationSeconds));
}

bool ExpiredCondition::Evaluate() const { return _winStreak.GetRemainingTime() == TimeSpan::zero(); }

void WinStreakRemoteModel::ToSettings(WinStreakSettings& settings) const {
  if (!Variants) return;
  WinStreakSettings::Check(*Variants);
  settings.Variants = *Variants;
}

}  // namespace Lexora::LiveOps
