/*
 * Turns won points into stage progress and full stages into boxes for a timed event, and reads and
 * checks the settings behind it. Points travel in three steps: AddPoints parks them in Addend,
 * UpdateVisual moves them into Value and animates the icon, and ClaimStage clears Value and steps
 * Inner on once the box is paid. UpdatePopups starts the event, opens its view for a full stage
 * and ends the event after expiry. The runtime record is the state they share, and these steps
 * save it as soon as they change it.
 */
#include "events/word_quest/word_quest.h"

#include <chrono>

#include "framework/progress/progress_keys.h"
#include "liveops/api/live_ops_analytics_module.h"
#include "liveops/api/live_ops_icon.h"
#include "puzzle/api/i_game_generic_service.h"

namespace Lexora {

void WordQuestStage::Bind(JsonFields& field) {
  // Stored as its flags' number, as the remote document gives it.
  int type = static_cast<int>(Type);
  field("Type", type);
  Type = static_cast<QuestType>(type);
  // Without its points a stage would be won by the first target.
  field.Required("Value", Value);
  field("Reward", Reward);
}

// With ten stages, index 12 gives 10 - 6 + 2 % 6 = 6, the seventh stage; with three stages the
// whole list repeats. An empty list yields a static default, so the returned reference stays
// valid.
const WordQuestStage& WordQuestSettings::GetStage(int index) const {
  static const WordQuestStage none;
  const int n = static_cast<int>(Stages.size());
  if (n == 0) return none;
  index = std::max(index, 0);
  if (index < n) return Stages[index];
  const int repeated = std::min(RepeatedStages, n);
  return Stages[n - repeated + (index - n) % repeated];
}

// Validate leaves PointsPerAction unchecked, so a negative entry is turned into 0 here.
int WordQuestSettings::PointsOf(QuestType kind) const {
  const auto found = PointsPerAction.find(kind);
  return found == PointsPerAction.end() ? 0 : std::max(0, found->second);
}

Sprite WordQuestSettings::IconOf(QuestType kind) const {
  const auto found = QuestIcons.find(kind);
  return found == QuestIcons.end() ? Sprite() : found->second;
}

void WordQuestSettings::Validate(int durationDays, const std::vector<WordQuestStage>& stages) {
  // A negative Type sets every flag, so it would pass for all three kinds.
  constexpr unsigned KnownKinds =
      unsigned(QuestType::Word) | unsigned(QuestType::Image) | unsigned(QuestType::Category);
  if (durationDays <= 0) throw JsonError("a word quest lasts at least a day");
  if (stages.empty()) throw JsonError("a word quest has no stages");
  for (const WordQuestStage& stage : stages) {
    if (stage.Value <= 0) throw JsonError("a word quest stage needs at least one point");
    if (GetIndividualTypes(stage.Type).empty()) throw JsonError("a word quest stage names no kind of target");
    if (unsigned(stage.Type) & ~KnownKinds)
      throw JsonError(fmt::format("a word quest stage's Type {} names kinds of target that do not exist",
                                  static_cast<int>(stage.Type)));
  }
}

void WordQuestSettings::Bind(JsonFields& field) {
  field("DurationDays", DurationDays);
  field("PointsPerAction", PointsPerAction);
  field("QuestIcons", QuestIcons);
  field("Stages", Stages);
  Validate(DurationDays, Stages);
}

void WordQuestRemoteModel::FromSettings(const WordQuestSettings& settings) {
  DurationDays = settings.DurationDays;
  PointsPerAction = settings.PointsPerAction;
  Stages = settings.Stages;
}

// The merged result is checked before the first write: a rejected document throws and leaves the
// settings as they were. A field the document lacks keeps its present value, and icons stay local
// because the model has none.
void WordQuestRemoteModel::ToSettings(WordQuestSettings& settings) const {
  WordQuestSettings::Validate(DurationDays.value_or(settings.DurationDays), Stages.value_or(settings.Stages));
  if (DurationDays) settings.DurationDays = *DurationDays;
  if (PointsPerAction) settings.PointsPerAction = *PointsPerAction;
  if (Stages) settings.Stages = *Stages;
}

void WordQuestRemoteModel::Bind(JsonFields& field) {
  field("DurationDays", DurationDays);
  field("PointsPerAction", PointsPerAction);
  field("Stages", Stages);
}

// shared_from_this needs the data to be owned by a shared_ptr already; otherwise it throws.
std::shared_ptr<LiveOps::ILiveOps> WordQuestData::Create(Container& container) {
  return std::make_shared<WordQuest>(container, shared_from_this());
}

DateTime WordQuestData::GetEndTime(const LiveOps::LiveOpsRuntime& runtime) const {
  if (!runtime.HasStarted()) return MinDateTime;
  return LiveOps::AddClamped(runtime.StartedAt, std::chrono::days(Settings ? Settings->DurationDays : 0));
}

WordQuest::WordQuest(Container& container, std::shared_ptr<WordQuestData> data)
    : LiveOpsBase(container, std::move(data)),
      _gameGenericService(container.TryResolve<IGameGenericService>()) {
  // The module refers to this event, so its disposal is tied to the event's own disposables.
  auto module = std::make_shared<LiveOps::LiveOpsAnalyticsModule<WordQuest>>(container, *this,
                                                                             LiveOps::LiveOpsTimeUnit::Days);
  _disposables += Subscription([module] { module->Dispose(); });
  // A stored record from outside must not index the stages backwards or hide its points.
  LiveOps::LiveOpsRuntime& runtime = Runtime();
  if (runtime.Inner < 0 || runtime.Value < 0 || runtime.Addend < 0 ||
      runtime.State == LiveOps::State::Finished) {
    runtime.Inner = std::max(0, runtime.Inner);
    runtime.Value = std::max(0, runtime.Value);
    runtime.Addend = std::max(0, runtime.Addend);
    if (runtime.State == LiveOps::State::Finished) runtime.State = LiveOps::State::NotStarted;
    Save();
  }
}

void WordQuest::AddPoints(int points) {
  if (points <= 0) return;
  Runtime().Addend = SaturatingAdd(Runtime().Addend, points);
  Save();
}

bool WordQuest::IsLocked() const { return GetLevelProgress(*_progressService) < Data().MinStartLevelIndex; }

// Waiting points or a full stage hold an expired event open, so that UpdateVisual can still move
// the points and UpdatePopups can still offer the box.
void WordQuest::UpdatePrepare(bool) {
  const LiveOps::LiveOpsRuntime& runtime = Runtime();
  if (runtime.State != LiveOps::State::NotStarted && IsExpired() && runtime.Addend == 0 &&
      !HasUnclaimedStage())
    FinishEvent();
}

Task<> WordQuest::UpdateVisual(Ref<Node>, bool debug) {
  // The icon is missing at a first start and goes with the home screen.
  if (debug) {
    if (_icon) co_await _icon->Animate(1, true);
    co_return;
  }
  LiveOps::LiveOpsRuntime& runtime = Runtime();
  if (runtime.Addend <= 0) co_return;
  // Value 7 with Addend 5 becomes Value 12 with Addend 0, saved before the animation, so a cut-off
  // animation neither loses the points nor credits them twice. The amount is copied because Addend
  // is cleared before the icon needs it.
  const int added = runtime.Addend;
  runtime.Value = SaturatingAdd(runtime.Value, added);
  runtime.Addend = 0;
  Save();
  BroadcastUpdate();
  if (_icon) co_await _icon->Animate(added, false);
}

Task<> WordQuest::UpdatePopups() {
  const Ref<WordQuest> self(this);
  if (Runtime().State == LiveOps::State::NotStarted) {
    if (!CanActivate()) co_return;
    co_await StartEvent();
  }
  if (!self) co_return;
  if (Runtime().State == LiveOps::State::Active && HasUnclaimedStage()) co_await OpenView();
  // Unlike UpdatePrepare, this does not wait for an unclaimed stage, as the view has just been
  // open for it. The event may have gone during that wait, hence the check of self.
  if (self && Runtime().State == LiveOps::State::Active && IsExpired()) FinishEvent();
}

Task<> WordQuest::StartEvent() {
  ReplaceRuntime(LiveOps::LiveOpsRuntime("default"));
  RaiseStarted();
  BroadcastUpdate();
  co_await OpenView();
}

void WordQuest::FinishEvent() {
  // Going back to NotStarted rather than Finished lets UpdatePopups start another run once
  // CanActivate agrees. The old stage and points stay in the record until StartEvent replaces it.
  Runtime().State = LiveOps::State::NotStarted;
  Save();
  RaiseFinished();
  BroadcastUpdate();
}

// The flag stops a second claim while the popup is open. Without the gift service nothing is paid,
// and the stage stays full.
Task<> WordQuest::ClaimStage() {
  if (_claiming || !HasUnclaimedStage() || !_gameGenericService) co_return;
  _claiming = true;
  const Ref<WordQuest> self(this);
  const int stage = Runtime().Inner;
  // A copy, because the callback below moves Inner on and GetCurrentStage then names the next
  // stage.
  const LiveOpsReward reward = GetCurrentStage().Reward;
  // Shared, as the popup may outlive this frame.
  const auto claimed = std::make_shared<bool>(false);
  try {
    co_await _gameGenericService->OpenBoxReward(reward.Rewards, reward.BoxColor, Name(),
                                                ResourceAcquireType::Free, [self, stage, claimed] {
                                                  // A repeated call changes nothing: after stage 2 is
                                                  // paid Inner is 3 and no longer matches. Value
                                                  // restarts at 0, so points beyond the stage's need
                                                  // do not carry over, while those still in Addend
                                                  // count towards the next stage.
                                                  if (!self || self->Runtime().Inner != stage) return;
                                                  LiveOps::LiveOpsRuntime& runtime = self->Runtime();
                                                  runtime.LastSeenValue = 0;
                                                  runtime.Inner = SaturatingAdd(runtime.Inner, 1);
                                                  runtime.Value = 0;
                                                  self->Save();
                                                  *claimed = true;
                                                });
  } catch (...) {
    // Left set, the flag would block each later claim on this object.
    if (self) _claiming = false;
    throw;
  }
  if (!self) co_return;
  _claiming = false;
  // The popup ended without paying, so the stage is unchanged and listeners have nothing to hear.
  if (!*claimed) co_return;
  RaiseStage();
  BroadcastUpdate();
}

}  // namespace Lexora
