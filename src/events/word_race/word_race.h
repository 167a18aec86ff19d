#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "liveops/api/i_live_ops_debug_extension.h"
#include "liveops/api/live_ops_analytics_module.h"
#include "liveops/api/live_ops_base.h"
#include "player_data/api/live_ops_reward.h"

namespace Lexora::LiveOps {

// How a bot climbs over its share of time t, 0 to 1.
enum class ParticipantFunc { Linear, EaseIn, EaseOut, EaseInOut };
ENUM_NAMES(ParticipantFunc, Linear, EaseIn, EaseOut, EaseInOut)

// The names are the balloon rig's skins.
enum class BalloonSkinType { AirBalloon_1, AirBalloon_2, AirBalloon_3, AirBalloon_4, AirBalloon_5 };
ENUM_NAMES(BalloonSkinType, AirBalloon_1, AirBalloon_2, AirBalloon_3, AirBalloon_4, AirBalloon_5)

float Evaluate(ParticipantFunc func, float t);

struct WordRaceParticipantTrackData {
  ParticipantFunc Func = ParticipantFunc::Linear;
  float TotalTimeInMinutes = 1;
  void Bind(JsonFields& field);
};

struct WordRaceTrackData {
  int Levels = 1;
  std::vector<WordRaceParticipantTrackData> ParticipantTrackDatas;
  std::vector<LiveOpsReward> Rewards;
  void Bind(JsonFields& field);
};

struct BotVisualSettings {
  std::vector<std::string> Nickname;
  std::vector<Sprite> Avatar;
  std::vector<BalloonSkinType> Balloon;
  void Bind(JsonFields& field);
};

struct WordRaceSettings {
  float HoursDuration = 24;
  float BreakHoursDuration = 24;
  float MaxYPosition = 600;
  float MinYPosition = -400;
  // Local units a second.
  float AnimationSpeed = 400;
  int LastCycledElements = 5;
  int PlayerRaceIndex = 2;
  Sprite PlayerAvatar;
  Sprite PlayerAvatarFrame;
  Sprite BotAvatarFrame;
  BalloonSkinType PlayerBalloonSkinName = BalloonSkinType::AirBalloon_1;
  BotVisualSettings BotVisualSettings;
  std::vector<WordRaceTrackData> TrackDatas;

  // Past the end of the list the last LastCycledElements tracks repeat.
  const WordRaceTrackData& GetNextTrackData(int index) const;
  int BotCount() const {
    return TrackDatas.empty() ? 0 : static_cast<int>(TrackDatas[0].ParticipantTrackDatas.size());
  }
  // Throws JsonError for a race that could not be run or drawn.
  void Check() const;
  void Bind(JsonFields& field);
};

// The looks of one bot, drawn when its race starts.
struct WordRaceParticipantData {
  int AvatarId = 0;
  int NicknameId = 0;
  int BalloonId = 0;
  float LastViewedYPosition = 0;
  void Bind(JsonFields& field);
};

// State is the event window, Inner the track (-1 before the first race), Value the player's steps.
struct WordRaceRuntime : LiveOpsRuntime {
  LiveOps::State RaceState = LiveOps::State::NotStarted;
  DateTime RaceStartedAt = MinDateTime;
  DateTime LastLevelWinTime = MinDateTime;
  float PlayerLastViewedYPosition = 0;
  std::vector<WordRaceParticipantData> ParticipantDatas;

  WordRaceRuntime() = default;
  explicit WordRaceRuntime(std::string id) : LiveOpsRuntime(std::move(id)) {}
  void Bind(JsonFields& field);
};

// One participant at one moment; never stored.
struct WordRaceParticipantTrackState {
  bool IsBot = true;
  float YPosition = 0;
  int RacePosition = 0;
  DateTime PositionAcquireTime = MinDateTime;
  // Its place in the list, and so the index of its balloon and avatar.
  int TrackNumber = 0;
};

struct WordRaceTrackStateData {
  std::vector<WordRaceParticipantTrackState> ParticipantTrackStates;
};

// Works out where everyone is at any moment from the race's start, so bots store no progress.
class WordRaceTrackProcessor {
 public:
  void Initialize(const WordRaceRuntime& runtime, const WordRaceTrackData& trackData,
                  const WordRaceSettings& settings);
  bool IsInitialized() const { return _trackData != nullptr; }
  const WordRaceTrackData& TrackData() const { return *_trackData; }

  WordRaceTrackStateData GetTrackCurrentState() const { return GetTrackStateAtTime(Clock::UtcNow()); }
  WordRaceTrackStateData GetTrackStateAtTime(DateTime time) const;
  // The position at a time, and when it was reached.
  std::pair<int, DateTime> GetRacePosition(DateTime raceStart, const WordRaceParticipantTrackData& data,
                                           DateTime time) const;
  float FindFirstTimeForPosition(int targetPosition, const WordRaceParticipantTrackData& data) const;
  int EvaluatePosition(float passedMinutes, const WordRaceParticipantTrackData& data) const;
  DateTime FirstBotCompleteDate() const;
  bool HasFirstBotCompleted() const { return FirstBotCompleteDate() <= Clock::UtcNow(); }

 private:
  const WordRaceRuntime* _runtime = nullptr;
  const WordRaceTrackData* _trackData = nullptr;
  const WordRaceSettings* _settings = nullptr;
  float _minPosition = 0;
  float _maxPosition = 0;
  float _partSize = 0;
  float _firstTime = 0;
};

// The finisher who got there first, or none; list order breaks a tie.
std::optional<WordRaceParticipantTrackState> GetWinner(const WordRaceTrackData& track,
                                                       const WordRaceTrackStateData& state,
                                                       const WordRaceRuntime& runtime, int playerRaceIndex);
// Who leads: the highest step, reached first.
std::optional<WordRaceParticipantTrackState> GetLeader(const WordRaceTrackStateData& state);

class WordRaceData : public LiveOpsData, public std::enable_shared_from_this<WordRaceData> {
 public:
  explicit WordRaceData(std::shared_ptr<WordRaceSettings> settings) : Settings(std::move(settings)) {}

  std::shared_ptr<WordRaceSettings> Settings;

  std::string Name() const override { return "WordRace"; }
  std::shared_ptr<ILiveOps> Create(Container& container) override;
  std::optional<std::string> RecordFault(const std::string& text, DateTime now) const override;
  DateTime GetEndTime(const LiveOpsRuntime& runtime) const override;
};

// Races against bots up a balloon track, one after another within an event window.
class WordRace : public LiveOpsBase<WordRaceData, WordRaceRuntime> {
 public:
  WordRace(Container& container, std::shared_ptr<WordRaceData> data);

  const WordRaceSettings& Settings() const { return *TypedData().Settings; }
  // Ready on first use, whatever the record's state.
  const WordRaceTrackProcessor& Processor();
  const WordRaceTrackData& CurrentTrack() const {
    return Settings().GetNextTrackData(std::max(0, Runtime().Inner));
  }
  const WordRaceTrackData& NextTrack() const {
    return Settings().GetNextTrackData(std::max(0, Runtime().Inner + 1));
  }
  bool IsLocked() const override;
  bool IsActivationPeriod() const;

  void StartStage();
  void WinRace();
  void ResetRace();
  void FinishLiveOps();
  std::vector<WordRaceParticipantData> GenerateParticipantData(const WordRaceTrackData& track) const;
  bool TrackCompleted() const;

  Task<> UpdateVisual(Ref<Node> from, bool debug) override;
  Task<> UpdatePopups() override;

 protected:
  bool CanUpdate() const override { return TrackCompleted(); }

 private:
  void OnLevelCompleted();
  Task<> StartEvent();
  Task<> CheckEndConditions();
  void InitializeProcessor();
  bool IsFinished() const { return Runtime().Value + std::max(0, Runtime().Addend) >= CurrentTrack().Levels; }

  WordRaceTrackProcessor _wordRaceTrackProcessor;
};

// The race's part of its debug block: the state of the race and when it started.
class WordRaceDebugExtension : public Component, public ILiveOpsDebugExtension {
 public:
  // Tapping the state button steps through the states. Any control may be missing.
  WordRaceDebugExtension(Ref<ButtonControl> raceState, Ref<Text> raceStateLabel, Ref<TextInput> raceStartedAt,
                         LiveOpsTimeUnit timeUnit)
      : _raceState(std::move(raceState)),
        _raceStateLabel(std::move(raceStateLabel)),
        _raceStartedAt(std::move(raceStartedAt)),
        _timeUnit(timeUnit) {}

  void Initialize(Ref<ILiveOps> liveOps) override;
  void Read(ILiveOps& liveOps) override;
  void Apply(ILiveOps& liveOps) override;
  void Dispose() override { _clicks.Dispose(); }

  LiveOps::State SelectedState() const { return _selected; }
  void SelectState(LiveOps::State state);

 private:
  Ref<ButtonControl> _raceState;
  Ref<Text> _raceStateLabel;
  Ref<TextInput> _raceStartedAt;
  LiveOpsTimeUnit _timeUnit;
  LiveOps::State _selected = LiveOps::State::NotStarted;
  DisposableBag _clicks;
};

}  // namespace Lexora::LiveOps
