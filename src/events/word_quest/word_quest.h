#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "events/api/quest_type.h"
#include "framework/settings/remote_serializable.h"
#include "liveops/api/live_ops_base.h"
#include "player_data/api/live_ops_reward.h"

namespace Lexora {

class IGameGenericService;

struct WordQuestStage {
  // The kinds of target that count, as flags.
  QuestType Type = QuestType::Word;
  int Value = 1;
  // Only its colour and contents count.
  LiveOpsReward Reward{.Type = RewardType::Box, .BoxColor = BoxColor::Red};

  void Bind(JsonFields& field);
};

struct WordQuestSettings {
  // Past the list, the last stages repeat, up to six of them.
  static constexpr int RepeatedStages = 6;

  int DurationDays = 7;
  std::map<QuestType, int> PointsPerAction;
  std::map<QuestType, Sprite> QuestIcons;
  std::vector<WordQuestStage> Stages;

  const WordQuestStage& GetStage(int index) const;
  QuestType GetQuestTypes(int index) const { return GetStage(index).Type; }
  // 0 for a kind without points.
  int PointsOf(QuestType kind) const;
  Sprite IconOf(QuestType kind) const;
  // Throws unless there is a stage and every stage needs at least one point and names a kind.
  static void Validate(int durationDays, const std::vector<WordQuestStage>& stages);

  void Bind(JsonFields& field);
};

struct WordQuestRemoteModel {
  std::optional<int> DurationDays;
  std::optional<std::map<QuestType, int>> PointsPerAction;
  std::optional<std::vector<WordQuestStage>> Stages;

  void FromSettings(const WordQuestSettings& settings);
  void ToSettings(WordQuestSettings& settings) const;
  void Bind(JsonFields& field);
};

class WordQuestSerializable : public RemoteSerializableBase<WordQuestSettings, WordQuestRemoteModel> {
 public:
  using RemoteSerializableBase::RemoteSerializableBase;
  std::string TokenName() const override { return "WordQuest"; }
};

class WordQuestData : public LiveOps::LiveOpsData, public std::enable_shared_from_this<WordQuestData> {
 public:
  explicit WordQuestData(std::shared_ptr<WordQuestSettings> settings) : Settings(std::move(settings)) {}

  std::shared_ptr<WordQuestSettings> Settings;

  std::string Name() const override { return "WordQuest"; }
  std::shared_ptr<LiveOps::ILiveOps> Create(Container& container) override;
  DateTime GetEndTime(const LiveOps::LiveOpsRuntime& runtime) const override;
};

// A timed event of stages: levels mark targets of the stage's kinds, a win credits their points, and a
// full stage pays its box. Inner is the stage, Value its points, Addend the points not shown yet.
class WordQuest : public LiveOps::LiveOpsBase<WordQuestData> {
 public:
  WordQuest(Container& container, std::shared_ptr<WordQuestData> data);

  const WordQuestSettings& Settings() const { return *TypedData().Settings; }
  const WordQuestStage& GetCurrentStage() const { return Settings().GetStage(Runtime().Inner); }
  QuestType GetCurrentQuestTypes() const { return GetCurrentStage().Type; }
  bool HasUnclaimedStage() const { return Runtime().Value >= GetCurrentStage().Value; }
  bool IsExpiredNow() const { return IsExpired(); }
  // A won level's points, shown at the next pass.
  void AddPoints(int points);

  bool IsLocked() const override;
  void UpdatePrepare(bool debug) override;
  Task<> UpdateVisual(Ref<Node> from, bool debug) override;
  Task<> UpdatePopups() override;

  Task<> StartEvent();
  void FinishEvent();
  // Pays the stage's box through the gift popup, and only then moves on.
  Task<> ClaimStage();

 private:
  Ref<IGameGenericService> _gameGenericService;
  bool _claiming = false;
};

}  // namespace Lexora
