/*
 * Runs a race between the player and timed bots, one track after another within an event window.
 * Level wins gather in Addend, UpdateVisual moves them into Value, and UpdatePopups then starts
 * the event, ends the race or closes the window. Bot places are worked out from the clock, the
 * race's start and each bot's curve. The track processor holds pointers to the record, the track
 * and the settings, so it has to be initialized again when the record is replaced or the track
 * changes.
 */
#include "events/word_race/word_race.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/random.h"
#include "framework/progress/progress_keys.h"
#include "liveops/api/live_ops_icon.h"
#include "puzzle/api/game_messages.h"

namespace Lexora::LiveOps {
namespace {

using FloatMinutes = std::chrono::duration<double, std::ratio<60>>;

// Negative lengths become zero, and the cast drops whatever is finer than a TimeSpan tick.
// Minutes(1.5) gives 90 seconds.
TimeSpan Minutes(double minutes) {
  return std::chrono::duration_cast<TimeSpan>(FloatMinutes(std::max(0.0, minutes)));
}

TimeSpan Hours(float hours) {
  return std::chrono::duration_cast<TimeSpan>(
      std::chrono::duration<double, std::ratio<3600>>(std::max(0.f, hours)));
}

}  // namespace

// Every curve rises from 0 to 1 without falling back, which FindFirstTimeForPosition needs for its
// search. At t = 0.5 they give 0.5, 0.25, 0.75 and 0.5 in enum order.
float Evaluate(ParticipantFunc func, float t) {
  t = std::clamp(t, 0.f, 1.f);
  switch (func) {
    case ParticipantFunc::Linear:
      return t;
    case ParticipantFunc::EaseIn:
      return t * t;
    case ParticipantFunc::EaseOut:
      return 1 - (1 - t) * (1 - t);
    case ParticipantFunc::EaseInOut:
      return 3 * t * t - 2 * t * t * t;
  }
  throw std::out_of_range("ParticipantFunc");
}

void WordRaceParticipantTrackData::Bind(JsonFields& field) {
  field("Func", Func);
  field("TotalTimeInMinutes", TotalTimeInMinutes);
}

void WordRaceTrackData::Bind(JsonFields& field) {
  field("Levels", Levels);
  field("ParticipantTrackDatas", ParticipantTrackDatas);
  field("Rewards", Rewards);
}

void BotVisualSettings::Bind(JsonFields& field) {
  field("Nickname", Nickname);
  field("Avatar", Avatar);
  field("Balloon", Balloon);
}

// Needs at least one track, as Check demands, because the clamp has no valid range when n is 0.
// With 8 tracks and LastCycledElements 5, index 8 gives track 3, index 12 gives track 7 and index
// 13 gives track 3 again. The result refers into TrackDatas, so its address identifies the track.
const WordRaceTrackData& WordRaceSettings::GetNextTrackData(int index) const {
  const int n = static_cast<int>(TrackDatas.size());
  index = std::max(0, index);
  if (index < n) return TrackDatas[index];
  const int cycled = std::clamp(LastCycledElements, 1, n);
  return TrackDatas[n - cycled + (index - n) % cycled];
}

// Stops at the first broken rule. The code below relies on these rules instead of testing for them
// again.
void WordRaceSettings::Check() const {
  const auto fail = [](const std::string& why) { throw JsonError(why); };
  if (TrackDatas.empty()) fail("no tracks");
  if (LastCycledElements < 1 || LastCycledElements > static_cast<int>(TrackDatas.size()))
    fail("LastCycledElements must lie between 1 and the number of tracks");
  // Written as a negated comparison so that a NaN fails too; MinYPosition >= MaxYPosition would
  // let it through.
  if (!(MinYPosition < MaxYPosition)) fail("MinYPosition must lie below MaxYPosition");
  if (!(AnimationSpeed > 0)) fail("AnimationSpeed must be above 0");
  if (HoursDuration <= 0 || BreakHoursDuration < 0) fail("the window needs a length");
  const size_t bots = TrackDatas[0].ParticipantTrackDatas.size();
  if (bots == 0) fail("a track needs a bot");
  // Equality is allowed because the index is an insertion slot: with 4 bots the player may stand
  // at 0 to 4, and 4 is after the last bot.
  if (PlayerRaceIndex < 0 || PlayerRaceIndex > static_cast<int>(bots))
    fail("PlayerRaceIndex lies outside the field");
  for (const WordRaceTrackData& track : TrackDatas) {
    if (track.Levels < 1) fail("a track needs a level");
    if (track.ParticipantTrackDatas.size() != bots) fail("every track needs the same number of bots");
    for (const auto& bot : track.ParticipantTrackDatas) {
      if (!(bot.TotalTimeInMinutes > 0)) fail("a bot needs a time above 0");
      // The range matches the four curves that Evaluate handles; any other number would make it
      // throw in the middle of a race.
      if (static_cast<int>(bot.Func) < 0 || static_cast<int>(bot.Func) > 3) fail("unknown Func");
    }
  }
  if (BotVisualSettings.Nickname.empty() || BotVisualSettings.Avatar.empty() ||
      BotVisualSettings.Balloon.empty())
    fail("bots need nicknames, avatars and balloons");
}

void WordRaceSettings::Bind(JsonFields& field) {
  field("HoursDuration", HoursDuration);
  field("BreakHoursDuration", BreakHoursDuration);
  field("MaxYPosition", MaxYPosition);
  field("MinYPosition", MinYPosition);
  field("AnimationSpeed", AnimationSpeed);
  field("LastCycledElements", LastCycledElements);
  field("PlayerRaceIndex", PlayerRaceIndex);
  field("PlayerAvatar", PlayerAvatar);
  field("PlayerAvatarFrame", PlayerAvatarFrame);
  field("BotAvatarFrame", BotAvatarFrame);
  field("PlayerBalloonSkinName", PlayerBalloonSkinName);
  field("BotVisualSettings", BotVisualSettings);
  field("TrackDatas", TrackDatas);
  // Runs after the last field, since the rules compare fields with each other, and is skipped on
  // writing.
  if (field.IsReading()) Check();
}

// The three ids are places in the lists of BotVisualSettings, so they have meaning only against
// those lists.
void WordRaceParticipantData::Bind(JsonFields& field) {
  field("AvatarId", AvatarId);
  field("NicknameId", NicknameId);
  field("BalloonId", BalloonId);
  field("LastViewedYPosition", LastViewedYPosition);
}

void WordRaceRuntime::Bind(JsonFields& field) {
  LiveOpsRuntime::Bind(field);
  // Every race record the game writes says where its race stands; without it the wins would be lost.
  field.Required("RaceState", RaceState);
  // A race in no state is one that nothing ever starts or ends.
  if (field.IsReading() && !IsDefined(RaceState)) throw JsonError("RaceState is out of range");
  BindDate(field, "RaceStartedAt", RaceStartedAt);
  BindDate(field, "LastLevelWinTime", LastLevelWinTime);
  field("PlayerLastViewedYPosition", PlayerLastViewedYPosition);
  field.Nullable("ParticipantDatas", ParticipantDatas);
}

// Keeps pointers, not copies, so all three arguments must outlive their use here. Value,
// RaceStartedAt and LastLevelWinTime are read live from the record, while the step height and the
// shortest bot time are fixed at this call.
void WordRaceTrackProcessor::Initialize(const WordRaceRuntime& runtime, const WordRaceTrackData& trackData,
                                        const WordRaceSettings& settings) {
  _runtime = &runtime;
  _trackData = &trackData;
  _settings = &settings;
  _minPosition = settings.MinYPosition;
  _maxPosition = settings.MaxYPosition;
  _firstTime = 0;
  bool first = true;
  for (const auto& bot : trackData.ParticipantTrackDatas) {
    // The first bot's time is taken as it is, because a minimum against the initial 0 would stay
    // 0.
    _firstTime = first ? bot.TotalTimeInMinutes : std::min(_firstTime, bot.TotalTimeInMinutes);
    first = false;
  }
  // The height of one step: from -400 to 600 with 10 levels it is 100 units. The lower bound of 1
  // prevents a division by zero.
  _partSize = std::abs(_minPosition - _maxPosition) / static_cast<float>(std::max(1, trackData.Levels));
}

std::pair<int, DateTime> WordRaceTrackProcessor::GetRacePosition(DateTime raceStart,
                                                                 const WordRaceParticipantTrackData& data,
                                                                 DateTime time) const {
  const double total = std::max(1e-6f, data.TotalTimeInMinutes);
  // A clock set back before the start counts as the start.
  const double elapsed = std::max(0.0, FloatMinutes(time - raceStart).count());
  // The small subtraction keeps a whole minute with a trace of floating-point noise from counting
  // as the next one.
  const double rounded = std::ceil(elapsed - 1e-9);
  // Capping at total holds a finished bot at the last step.
  const float t = static_cast<float>(std::min(rounded, total) / total);
  const int position =
      static_cast<int>(std::floor(Evaluate(data.Func, t) * static_cast<float>(_trackData->Levels)));
  return {position, raceStart + Minutes(FindFirstTimeForPosition(position, data))};
}

// Halves the interval 25 times, keeping hi at a time when the target is already reached, so hi is
// the answer and not lo. A target beyond the track's levels is never reached, and the bot's full
// time comes back.
float WordRaceTrackProcessor::FindFirstTimeForPosition(int targetPosition,
                                                       const WordRaceParticipantTrackData& data) const {
  float lo = 0, hi = std::max(0.f, data.TotalTimeInMinutes);
  for (int step = 0; step < 25; ++step) {
    const float mid = (lo + hi) / 2;
    if (EvaluatePosition(mid, data) >= targetPosition) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  return hi;
}

// Takes the minutes unrounded, unlike GetRacePosition. Only full steps count: 1.9 steps give
// position 1.
int WordRaceTrackProcessor::EvaluatePosition(float passedMinutes,
                                             const WordRaceParticipantTrackData& data) const {
  const float total = std::max(1e-6f, data.TotalTimeInMinutes);
  return static_cast<int>(
      std::floor(Evaluate(data.Func, passedMinutes / total) * static_cast<float>(_trackData->Levels)));
}

// Before Initialize the list is empty. Bots come first in settings order, then the player is
// inserted among them.
WordRaceTrackStateData WordRaceTrackProcessor::GetTrackStateAtTime(DateTime time) const {
  WordRaceTrackStateData data;
  if (!_trackData || !_runtime) return data;
  auto& states = data.ParticipantTrackStates;
  for (const auto& bot : _trackData->ParticipantTrackDatas) {
    const auto [position, reached] = GetRacePosition(_runtime->RaceStartedAt, bot, time);
    states.push_back({.IsBot = true,
                      .YPosition = _minPosition + _partSize * static_cast<float>(position),
                      .RacePosition = position,
                      .PositionAcquireTime = reached});
  }
  // Wins still waiting in Addend are left out, so the player's place changes only once
  // UpdateVisual has moved them. The clamp keeps the height within the track.
  const int value = std::clamp(_runtime->Value, 0, _trackData->Levels);
  const WordRaceParticipantTrackState player{
      .IsBot = false,
      .YPosition = _minPosition + _partSize * static_cast<float>(value),
      .RacePosition = value,
      .PositionAcquireTime = _runtime->LastLevelWinTime};
  const int slot = std::clamp(_settings->PlayerRaceIndex, 0, static_cast<int>(states.size()));
  // With 4 bots and slot 2, bots 0 and 1 keep their places, the player becomes 2, and bots 2 and 3
  // move to 3 and 4.
  states.insert(states.begin() + slot, player);
  // Numbered only after the insertion, which shifts the later bots. GetWinner undoes that shift to
  // find a bot's settings.
  for (size_t i = 0; i < states.size(); ++i) states[i].TrackNumber = static_cast<int>(i);
  return data;
}

// MaxDateTime stands for a finish that never comes, so HasFirstBotCompleted stays false without a
// track or bots.
DateTime WordRaceTrackProcessor::FirstBotCompleteDate() const {
  if (!_runtime || !_trackData || _trackData->ParticipantTrackDatas.empty()) return MaxDateTime;
  return AddClamped(_runtime->RaceStartedAt, Minutes(_firstTime));
}

// Expects the same player slot that the state was built with. A bot's finish is its start plus its
// full time, while the player's is the last counted win.
std::optional<WordRaceParticipantTrackState> GetWinner(const WordRaceTrackData& track,
                                                       const WordRaceTrackStateData& state,
                                                       const WordRaceRuntime& runtime, int playerRaceIndex) {
  std::optional<WordRaceParticipantTrackState> winner;
  DateTime best = MaxDateTime;
  for (const auto& participant : state.ParticipantTrackStates) {
    // Whoever has not reached the last step cannot win, however early their time.
    if (participant.RacePosition < track.Levels) continue;
    DateTime finish = runtime.LastLevelWinTime;
    if (participant.IsBot) {
      // Bots behind the player's slot sit one place later than in the settings: with the player at
      // 2, track number 3 is bot 2.
      const int bot =
          participant.TrackNumber >= playerRaceIndex ? participant.TrackNumber - 1 : participant.TrackNumber;
      if (bot < 0 || bot >= static_cast<int>(track.ParticipantTrackDatas.size())) continue;
      finish =
          AddClamped(runtime.RaceStartedAt, Minutes(track.ParticipantTrackDatas[bot].TotalTimeInMinutes));
    }
    // The strict comparison leaves a tie with the earlier entry, and the test for no winner admits
    // a first finisher even at MaxDateTime.
    if (!winner || finish < best) {
      winner = participant;
      best = finish;
    }
  }
  return winner;
}

std::optional<WordRaceParticipantTrackState> GetLeader(const WordRaceTrackStateData& state) {
  std::optional<WordRaceParticipantTrackState> leader;
  for (const auto& participant : state.ParticipantTrackStates) {
    // Equal steps are decided by the earlier time, and a full tie keeps the earlier entry. An
    // empty state gives no leader.
    if (!leader || participant.RacePosition > leader->RacePosition ||
        (participant.RacePosition == leader->RacePosition &&
         participant.PositionAcquireTime < leader->PositionAcquireTime)) {
      leader = participant;
    }
  }
  return leader;
}

std::optional<std::string> WordRaceData::RecordFault(const std::string& text, DateTime now) const {
  return LiveOps::LiveOpsRecordFault<WordRaceRuntime>(text, now);
}

// shared_from_this requires that a shared_ptr already owns this object.
std::shared_ptr<ILiveOps> WordRaceData::Create(Container& container) {
  return std::make_shared<WordRace>(container, shared_from_this());
}

// Covers the window alone; the break after it is added in IsActivationPeriod.
DateTime WordRaceData::GetEndTime(const LiveOpsRuntime& runtime) const {
  if (!runtime.HasStarted()) return MinDateTime;
  return AddClamped(runtime.StartedAt, Hours(Settings->HoursDuration));
}

WordRace::WordRace(Container& container, std::shared_ptr<WordRaceData> data)
    : LiveOpsBase(container, std::move(data)) {
  _disposables += MessagesUtility::Subscribe<EndLevelMessageData>(
      MessageType::EndLevel, [this](const EndLevelMessageData&) { OnLevelCompleted(); });
  auto module = std::make_shared<LiveOpsAnalyticsModule<WordRace>>(container, *this, LiveOpsTimeUnit::Days);
  // The captured pointer keeps the module alive after the constructor returns.
  _disposables += Subscription([module] { module->Dispose(); });
  // Also after a restart with the window over, so that the tick never reads an empty track.
  if (Runtime().RaceState != State::NotStarted) InitializeProcessor();
}

void WordRace::InitializeProcessor() {
  _wordRaceTrackProcessor.Initialize(Runtime(), CurrentTrack(), Settings());
}

// Tracks are compared by address, so a move to another track is noticed here. A replaced record is
// not, which is why StartEvent initializes the processor itself.
const WordRaceTrackProcessor& WordRace::Processor() {
  if (!_wordRaceTrackProcessor.IsInitialized() || &_wordRaceTrackProcessor.TrackData() != &CurrentTrack())
    InitializeProcessor();
  return _wordRaceTrackProcessor;
}

bool WordRace::IsLocked() const { return GetLevelProgress(*_progressService) < Data().MinStartLevelIndex; }

// The wait runs from the last start and covers window and break: 24 and 24 hours allow a new event
// once more than 48 have passed.
bool WordRace::IsActivationPeriod() const {
  const WordRaceRuntime& runtime = Runtime();
  if (!runtime.HasStarted()) return true;
  return AddClamped(runtime.StartedAt, Hours(Settings().HoursDuration + Settings().BreakHoursDuration)) <
         Clock::UtcNow();
}

void WordRace::OnLevelCompleted() {
  WordRaceRuntime& runtime = Runtime();
  // Once the player has reached the finish, later wins must not move their finishing time.
  if (runtime.RaceState != State::Active || IsFinished()) return;
  // The win only waits here and is saved, so it survives a quit before UpdateVisual shows it. With
  // 10 levels, Value 7 and Addend 3, the guard above already ignores the next win.
  runtime.Addend = SaturatingAdd(runtime.Addend, 1);
  runtime.LastLevelWinTime = Clock::UtcNow();
  Save();
}

// Being const, it reads the processor directly and answers false until that is initialized,
// instead of preparing it as Processor() does.
bool WordRace::TrackCompleted() const {
  const WordRaceRuntime& runtime = Runtime();
  if (runtime.RaceState == State::NotStarted || !_wordRaceTrackProcessor.IsInitialized()) return false;
  if (runtime.Value >= CurrentTrack().Levels) return true;
  return _wordRaceTrackProcessor.HasFirstBotCompleted();
}

Task<> WordRace::StartEvent() {
  WordRaceRuntime runtime("default");
  // StartStage adds 1 before it reads the track, so the first race runs on track 0.
  runtime.Inner = -1;
  ReplaceRuntime(std::move(runtime));
  // Has to follow ReplaceRuntime, so that the processor points at the new record.
  InitializeProcessor();
  if (_icon) _icon->GetNode().SetActive(true);
  RaiseStarted();
  BroadcastUpdate();
  co_await OpenView();
}

// Gives one look per bot, in track order. Each draw is independent, so two bots may share a name,
// avatar or balloon.
std::vector<WordRaceParticipantData> WordRace::GenerateParticipantData(const WordRaceTrackData& track) const {
  const auto& looks = Settings().BotVisualSettings;
  const auto draw = [](size_t size) { return size == 0 ? 0 : Random::Range(0, static_cast<int>(size)); };
  std::vector<WordRaceParticipantData> data;
  for (size_t i = 0; i < track.ParticipantTrackDatas.size(); ++i) {
    data.push_back({.AvatarId = draw(looks.Avatar.size()),
                    .NicknameId = draw(looks.Nickname.size()),
                    .BalloonId = draw(looks.Balloon.size()),
                    .LastViewedYPosition = Settings().MinYPosition});
  }
  return data;
}

void WordRace::StartStage() {
  WordRaceRuntime& runtime = Runtime();
  runtime.Value = 0;
  runtime.Addend = 0;
  // Must come before CurrentTrack is read below, or the bots would be drawn for the previous
  // track.
  runtime.Inner = SaturatingAdd(runtime.Inner, 1);
  runtime.RaceState = State::Active;
  runtime.RaceStartedAt = Clock::UtcNow();
  runtime.PlayerLastViewedYPosition = Settings().MinYPosition;
  runtime.ParticipantDatas = GenerateParticipantData(CurrentTrack());
  InitializeProcessor();
  Save();
  BroadcastUpdate();
}

// Inner stays as it is, so the next StartStage moves on to the following track.
void WordRace::WinRace() {
  WordRaceRuntime& runtime = Runtime();
  runtime.Value = 0;
  runtime.Addend = 0;
  runtime.RaceState = State::NotStarted;
  Save();
  BroadcastUpdate();
}

void WordRace::ResetRace() {
  WordRaceRuntime& runtime = Runtime();
  runtime.Value = 0;
  runtime.Addend = 0;
  runtime.RaceState = State::NotStarted;
  // Makes up for the step that StartStage adds, so the same track is run again: 2 drops to 1 and
  // returns to 2.
  runtime.Inner = SaturatingAdd(runtime.Inner, -1);
  Save();
  BroadcastUpdate();
}

// Leaves RaceState to the callers, which set it to NotStarted first. StartedAt is untouched
// because the break is measured from it.
void WordRace::FinishLiveOps() {
  Runtime().State = State::NotStarted;
  Save();
  RaiseFinished();
  BroadcastUpdate();
}

Task<> WordRace::UpdateVisual(Ref<Node>, bool debug) {
  // A debug run plays one point and leaves the record alone.
  if (debug) {
    if (_icon) co_await _icon->Animate(1, true);
    co_return;
  }
  WordRaceRuntime& runtime = Runtime();
  if (runtime.Addend <= 0) co_return;
  // Moved and stored before the show, so a failed or overlapping animation cannot count it twice.
  const int added = runtime.Addend;
  // Value stops at the finish: 8 plus 3 on a track of 10 gives 10, though the icon still shows 3.
  runtime.Value = std::min(SaturatingAdd(runtime.Value, added), CurrentTrack().Levels);
  runtime.Addend = 0;
  Save();
  BroadcastUpdate();
  if (_icon) co_await _icon->Animate(added, false);
}

Task<> WordRace::UpdatePopups() {
  WordRaceRuntime& runtime = Runtime();
  if (runtime.State == State::NotStarted) {
    if (CanActivate() && IsActivationPeriod()) co_await StartEvent();
    co_return;
  }
  // The window is over and no result is waiting, as after WinRace or ResetRace, so the event
  // closes. A finished race falls through, and its result is shown again.
  if (runtime.State == State::Finished && runtime.RaceState != State::Finished) {
    runtime.RaceState = State::NotStarted;
    FinishLiveOps();
    co_return;
  }
  co_await CheckEndConditions();
}

// Within the window, a race ends when the player's moved steps reach the finish or the fastest
// bot's time is up. After the window, any race is ended, and the event closes at once if there is
// none.
Task<> WordRace::CheckEndConditions() {
  WordRaceRuntime& runtime = Runtime();
  if (!IsExpired()) {
    if (runtime.RaceState == State::Active &&
        (runtime.Value >= CurrentTrack().Levels || Processor().HasFirstBotCompleted())) {
      // Stored before the view opens, so that a quit during the view finds the result still
      // waiting at the next call.
      runtime.RaceState = State::Finished;
      Save();
      co_await OpenView();
    } else if (runtime.RaceState == State::Finished) {
      // A result not yet taken, as after a quit on it: a won box stays on offer, a lost track comes again.
      co_await OpenView();
    }
    co_return;
  }
  // Not saved on this line: both paths below save it, the second through FinishLiveOps.
  runtime.State = State::Finished;
  // A race still on screen, or one whose result was never seen, is shown before the window closes.
  if (runtime.RaceState == State::Active || runtime.RaceState == State::Finished) {
    runtime.RaceState = State::Finished;
    Save();
    co_await OpenView();
    co_return;
  }
  runtime.RaceState = State::NotStarted;
  FinishLiveOps();
}

void WordRaceDebugExtension::Initialize(Ref<ILiveOps>) {
  // Dropping earlier subscriptions first keeps a second call from making one tap advance two
  // states.
  _clicks.Dispose();
  if (_raceState) {
    _clicks += _raceState->OnClick().Subscribe(
        [this] { SelectState(static_cast<LiveOps::State>((static_cast<int>(_selected) + 1) % 3)); });
  }
}

// Changes only the choice and its label; the record is untouched until Apply.
void WordRaceDebugExtension::SelectState(LiveOps::State state) {
  _selected = state;
  if (_raceStateLabel) _raceStateLabel->SetText(std::string(NameOf(state)));
}

void WordRaceDebugExtension::Read(ILiveOps& liveOps) {
  // A cast to a reference throws std::bad_cast if the event keeps another kind of record.
  const auto& runtime = dynamic_cast<const WordRaceRuntime&>(liveOps.Runtime());
  SelectState(runtime.RaceState);
  if (_raceStartedAt) _raceStartedAt->SetText(FormatDebugTime(runtime.RaceStartedAt, _timeUnit));
}

// The chosen state is written even when the start time is missing or cannot be parsed; in that
// case the old start time stays. Saving is left to the caller.
void WordRaceDebugExtension::Apply(ILiveOps& liveOps) {
  auto& runtime = dynamic_cast<WordRaceRuntime&>(liveOps.Runtime());
  runtime.RaceState = _selected;
  if (!_raceStartedAt) return;
  if (const std::optional<DateTime> started = ParseDebugTime(_raceStartedAt->GetText()))
    runtime.RaceStartedAt = *started;
}

}  // namespace Lexora::LiveOps
