/*
 * Reads and validates the run variants, looks them up by id and converts progress stored under two
 * older keys. Settings pass through Check both when they are read and when a remote list replaces
 * them, and the lookups rely on its promise that the list is not empty, ids are unique and stages
 * ascend. GetEndTime derives a run's end from its start and its variant's length, which is what
 * MigrateLegacyRecord inverts.
 */
#include "liveops/win_streak/win_streak_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/progress/progress_keys.h"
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
  // The comparison is strict, so a stage just reached counts as passed: with stages at 5 and 10, 4
  // points give 5, 5 points give 10, and 10 points fall back to MaxPoints, also 10.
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
      // Lookups stop at the first match, so a repeated id would trap the cycle: in A, B, A, C the
      // second A leads to B again and C never runs.
      if (variants[j].Id == variant.Id) throw JsonError("the variant id " + variant.Id + " is used twice");
    }
    if (variant.PointsPerLevel < 0 || variant.DurationSeconds < 0)
      throw JsonError("the variant " + variant.Id + " has negative points or duration");
    if (variant.Stages.empty()) throw JsonError("the variant " + variant.Id + " has no stages");
    const auto ascending = [](const WinStreakStageData& a, const WinStreakStageData& b) {
      return a.PointsRequired < b.PointsRequired;
    };
    // A positive first stage and strict ascent make all thresholds positive; 5, 5 is refused as
    // well as 10, 5.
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
  // shared_from_this needs this object to be owned by a shared_ptr already; otherwise it throws
  // std::bad_weak_ptr.
  return std::make_shared<WinStreak>(container, shared_from_this());
}

void WinStreakData::MigrateLegacyRecord(IProgressService& progress) {
  static constexpr auto EndTimeKey = "WinStreak_EndTime";
  static constexpr auto VariantIndexKey = "WinStreak_VariantIndex";
  const std::optional<int64_t> endTime = progress.TryLoad<int64_t>(EndTimeKey);
  const std::optional<int> variantIndex = progress.TryLoad<int>(VariantIndexKey);
  if (!endTime && !variantIndex) return;

  LiveOpsRuntime runtime;
  try {
    runtime = GetLiveOpsValue<LiveOpsRuntime>(progress, Name()).value_or(LiveOpsRuntime{});
  } catch (const JsonError& error) {
    Log::Error("[LiveOps] {}: the stored record is unreadable, starting a new one: {}", Name(), error.what());
  }
  const std::vector<WinStreakVariant>& variants = _settings->Variants;
  if (variantIndex) {
    const auto count = std::ssize(variants);
    // The second modulo brings negative indices into range: with 3 variants, -1 becomes 2 and 7
    // becomes 1. The Id is set before the end time is handled, because the start depends on this
    // variant's duration.
    runtime.Id = variants[((*variantIndex % count) + count) % count].Id;
  }
  if (endTime) {
    // The old key held when the run ends; a run starts its variant's length before that.
    const auto start = std::chrono::sys_seconds(std::chrono::seconds(0));
    // An end at 1,000,000 with a duration of 86,400 seconds gives a start at 913,600 seconds after
    // the epoch.
    const TimeSpan sinceEpoch =
        FromSeconds(static_cast<double>(*endTime) - GetVariant(runtime.Id).DurationSeconds);
    const DateTime startedAt = AddClamped(start, sinceEpoch);
    // A run that starts after now, or past the calendar, would keep the next one back for good.
    if (startedAt > AddClamped(Clock::UtcNow(), MostClockSetBack) || startedAt == MaxDateTime) {
      Log::Error("[LiveOps] {}: the old end time {} is past any run, so the next run is not held back",
                 Name(), *endTime);
    } else {
      runtime.StartedAt = startedAt;
    }
  }
  // The new record is stored before the old keys go, so a stop in between leaves them to be
  // migrated again. Once both are gone, the early return above ends later calls.
  SetLiveOpsValue(progress, runtime, Name());
  DeleteString(progress, EndTimeKey);
  DeleteString(progress, VariantIndexKey);
}

const WinStreakVariant& WinStreakData::GetVariant(const std::optional<std::string>& id) const {
  const std::vector<WinStreakVariant>& variants = _settings->Variants;
  // An unset id equals no string, so it also ends at the first variant. The returned reference
  // points into the settings' list and does not outlast a replacement of it.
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
  // Checked before the assignment, so a refused list throws and leaves the current variants as
  // they were.
  WinStreakSettings::Check(*Variants);
  settings.Variants = *Variants;
}

}  // namespace Lexora::LiveOps
