#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "framework/settings/remote_serializable.h"
#include "liveops/api/live_ops_data.h"
#include "player_data/api/live_ops_reward.h"

namespace Lexora::LiveOps {

class WinStreak;

struct WinStreakStageData {
  // Points of the run that reach the stage.
  int PointsRequired = 0;
  // The chest's contents.
  std::vector<LiveOpsReward> Rewards;
  BoxColor ChestSkin = BoxColor::Green;

  void Bind(JsonFields& field);
};

struct WinStreakVariant {
  std::string Id = "default";
  int PointsPerLevel = 1;
  int DurationSeconds = 86400;
  // Ascending.
  std::vector<WinStreakStageData> Stages;

  // The last stage's points; 1 without stages.
  int MaxPoints() const;
  // The points of the first stage not yet reached with these points; MaxPoints past the last.
  int GetCurrentStageMax(int points) const;
  void Bind(JsonFields& field);
};

// The pictures of the rewards that are not resources.
struct WinStreakRewardsSettings {
  std::map<RewardType, Sprite> RewardSprites;

  // Empty when there is none for its type.
  Sprite GetRewardSprite(const LiveOpsReward& reward) const;
  void Bind(JsonFields& field);
};

// settings/win_streak.json; the variants also come as the remote "WinStreak".
struct WinStreakSettings {
  // Run one after another, in a cycle. Never empty.
  std::vector<WinStreakVariant> Variants;
  WinStreakRewardsSettings WinstreakRewardsSettings;

  // Throws JsonError for variants that would break a run.
  static void Check(const std::vector<WinStreakVariant>& variants);
  void Bind(JsonFields& field);
};

class WinStreakData : public LiveOpsData, public std::enable_shared_from_this<WinStreakData> {
 public:
  static constexpr auto LiveOpsName = "WinStreak";

  explicit WinStreakData(std::shared_ptr<WinStreakSettings> settings) : _settings(std::move(settings)) {}

  const WinStreakSettings& Settings() const { return *_settings; }
  bool HasAnnounceIcon() const override { return true; }
  std::string Name() const override { return LiveOpsName; }
  std::shared_ptr<ILiveOps> Create(Container& container) override;
  // For a record that never ran this lies in the past.
  DateTime GetEndTime(const LiveOpsRuntime& runtime) const override;
  // Versions before 1.00.00 kept the run's end and variant under keys of their own.
  void MigrateLegacyRecord(IProgressService& progress) override;

  // The first variant when none has that id.
  const WinStreakVariant& GetVariant(const std::optional<std::string>& id) const;
  // The one after it, round the list; the first when none has that id.
  const WinStreakVariant& GetNextVariant(const std::optional<std::string>& id) const;

 private:
  std::shared_ptr<WinStreakSettings> _settings;
};

// Holds once the last run's time is over.
class ExpiredCondition : public ICondition {
 public:
  explicit ExpiredCondition(const WinStreak& winStreak) : _winStreak(winStreak) {}
  bool Evaluate() const override;

 private:
  const WinStreak& _winStreak;
};

// The remote list replaces the authored one whole; an empty list is refused.
struct WinStreakRemoteModel {
  std::optional<std::vector<WinStreakVariant>> Variants;

  void FromSettings(const WinStreakSettings& settings) { Variants = settings.Variants; }
  void ToSettings(WinStreakSettings& settings) const;
  void Bind(JsonFields& field) { field("Variants", Variants); }
};

class WinStreakSerializable : public RemoteSerializableBase<WinStreakSettings, WinStreakRemoteModel> {
 public:
  using RemoteSerializableBase::RemoteSerializableBase;
  std::string TokenName() const override { return WinStreakData::LiveOpsName; }
};

}  // namespace Lexora::LiveOps
