/*
 * Runs the login calendar on two counters: Inner, the next item to claim, and Value, the number
 * earned. UpdatePopups starts a calendar or earns the day's item and opens the view while
 * something waits; the view then calls ClaimReward for a day or ClaimBox for a box. Both advance
 * Inner, save the record and raise the stage, and the last box returns the state to NotStarted.
 */
#include "liveops/daily_reward/daily_reward.h"

#include <chrono>

#include "engine/platform/preferences.h"
#include "liveops/api/live_ops_view.h"
#include "liveops/core/live_ops_debug_component.h"
#include "player_data/api/i_resources_service.h"
#include "puzzle/api/i_game_generic_service.h"

namespace Lexora::LiveOps {
namespace {
constexpr std::chrono::days Day{1};
}

DailyRewardRuntime::DailyRewardRuntime(const DailyRewardSettings&) : LiveOpsRuntime(std::string()) {
  Id.reset();
  Value = 1;
  EarnedAt = Clock::UtcNow();
}

// Dates are compared, not elapsed hours: an item earned at 23:59 UTC allows the next one at 00:00.
bool DailyRewardRuntime::IsNewDay() const { return StartOfDay(Clock::UtcNow()) > StartOfDay(EarnedAt); }

// With Inner 3 and Value 4, items 0 to 2 are claimed, 3 is unlocked and the rest are locked. With
// both at 4 nothing is unlocked.
DayState DailyRewardRuntime::StateOf(int index) const {
  if (index < Inner) return DayState::Claimed;
  return index == Inner && index < Value ? DayState::Unlocked : DayState::Locked;
}

void DailyRewardRuntime::Check(DateTime now) const {
  LiveOpsRuntime::Check(now);
  // The calendar waits for the day after this one.
  CheckNotAhead("EarnedAt", EarnedAt, now);
}

void DailyRewardRuntime::Bind(JsonFields& field) {
  LiveOpsRuntime::Bind(field);
  BindDate(field, "EarnedAt", EarnedAt);
}

std::optional<std::string> DailyRewardData::RecordFault(const std::string& text, DateTime now) const {
  return LiveOps::LiveOpsRecordFault<DailyRewardRuntime>(text, now);
}

std::shared_ptr<ILiveOps> DailyRewardData::Create(Container& container) {
  return std::make_shared<DailyReward>(container, shared_from_this());
}

DateTime DailyRewardData::GetEndTime(const LiveOpsRuntime& runtime) const {
  const auto* daily = dynamic_cast<const DailyRewardRuntime*>(&runtime);
  // A runtime of another type counts as earned at MinDateTime, so its end lies far in the past.
  return AddClamped(StartOfDay(daily ? daily->EarnedAt : MinDateTime), Day);
}

DailyReward::DailyReward(Container& container, std::shared_ptr<DailyRewardData> data)
    : LiveOpsBase(container, std::move(data)),
      _resourcesService(container.Resolve<IResourcesService>()),
      _gameGenericService(container.Resolve<IGameGenericService>()) {
  auto module =
      std::make_shared<LiveOpsAnalyticsModule<DailyReward>>(container, *this, LiveOpsTimeUnit::Days);
  // The captured pointer keeps the analytics module alive until the live-op's subscriptions are
  // disposed of.
  _disposables += Subscription([module] { module->Dispose(); });
  Normalise();
}

void DailyReward::Normalise() {
  DailyRewardRuntime& runtime = Runtime();
  const int total = Settings().TotalItems();
  const DailyRewardRuntime before = runtime;
  runtime.Inner = std::clamp(runtime.Inner, 0, total);
  // At most one item may wait, so Inner 5 with Value 9 becomes Value 6. Inner must be clamped
  // first: only when it is within total is the lower bound here no greater than the upper one, as
  // std::clamp requires.
  runtime.Value = std::clamp(runtime.Value, runtime.Inner, std::min(total, runtime.Inner + 1));
  // A calendar that the settings have outgrown, or a damaged one, is over; the next starts afresh.
  if (runtime.State == State::Finished || (runtime.State == State::Active && runtime.Inner >= total)) {
    runtime.State = State::NotStarted;
  }
  // A record that already fits is left alone, without a warning or a save.
  if (runtime.Inner == before.Inner && runtime.Value == before.Value && runtime.State == before.State) return;
  Log::Warning("[LiveOps] DailyReward: the stored calendar (claimed {}, earned {}) does not fit its {} items",
               before.Inner, before.Value, total);
  Save();
}

Task<> DailyReward::UpdatePopups() {
  if (Runtime().State == State::NotStarted) {
    // EarnedAt outlives a finished calendar, so the next one cannot start on the UTC date of the
    // last earn. A default record holds MinDateTime and passes at once.
    if (!CanActivate() || !Runtime().IsNewDay()) co_return;
    ReplaceRuntime(DailyRewardRuntime(Settings()));
    RaiseStarted();
  }
  if (Runtime().State != State::Active) co_return;
  TryEarnDaily();
  if (Runtime().Inner < Runtime().Value) co_await OpenView();
}

void DailyReward::TryEarnDaily() {
  DailyRewardRuntime& runtime = Runtime();
  // Nothing is earned while an item still waits, and missed days do not add up: a player who
  // returns after five days gets one item.
  if (runtime.Inner != runtime.Value || runtime.Value >= Settings().TotalItems() || !runtime.IsNewDay())
    return;
  ++runtime.Value;
  runtime.EarnedAt = Clock::UtcNow();
  // Follows the change to EarnedAt, because GetEndTime derives the end from it.
  SetEndTimeFromData();
  Save();
}

void DailyReward::ClaimReward() {
  DailyRewardRuntime& runtime = Runtime();
  if (runtime.Inner >= runtime.Value || DailyRewardSettings::IsBoxPosition(runtime.Inner)) return;
  {
    // The grant and the record are stored together: a kill can neither repeat nor lose the day.
    const Preferences::Batch batch;
    for (const LiveOpsReward& reward : Settings().GetDayRewards(runtime.Inner)) {
      if (!reward.IsCommon()) {
        Log::Warning("[LiveOps] DailyReward: day {} lists a {}, which a day cannot pay",
                     DailyRewardSettings::GetDayIndex(runtime.Inner) + 1, NameOf(reward.Type));
        continue;
      }
      _resourcesService->Add(ToResourceType(reward.Type), reward.Amount, Name(), ResourceAcquireType::Free);
    }
    ++runtime.Inner;
    // The box comes with the seventh day, without waiting for a new date. Claiming item 6 with
    // Value 7 makes Inner 7, a box position, and Value 8, so the box waits at once.
    if (DailyRewardSettings::IsBoxPosition(runtime.Inner))
      runtime.Value = std::min(runtime.Value + 1, Settings().TotalItems());
    Save();
  }
  // Raised after the batch has closed, so listeners run outside the stored transaction.
  RaiseStage();
}

Task<> DailyReward::ClaimBox() {
  const DailyRewardRuntime& waiting = Runtime();
  if (waiting.Inner >= waiting.Value || !DailyRewardSettings::IsBoxPosition(waiting.Inner)) co_return;
  const LiveOpsReward* box = Settings().GetBoxReward(waiting.Inner);
  if (!box) co_return;
  // Copied, because waiting refers to the live runtime, whose Inner can change while the popup is
  // open.
  const int item = waiting.Inner;
  // Shared, as the popup may outlive this frame.
  const auto claimed = std::make_shared<bool>(false);
  const Ref<DailyReward> self(this);
  co_await _gameGenericService->OpenBoxReward(box->Rewards, box->BoxColor, Name(), ResourceAcquireType::Free,
                                              [self, item, claimed] {
                                                // Another claim may have taken the box while its popup was
                                                // open.
                                                if (!self || self->Runtime().Inner != item) return;
                                                DailyRewardRuntime& runtime = self->Runtime();
                                                ++runtime.Inner;
                                                // Four weeks make 32 items, so claiming item 31
                                                // brings Inner to 32 and ends the calendar.
                                                if (runtime.Inner >= self->Settings().TotalItems())
                                                  runtime.State = State::NotStarted;
                                                self->Save();
                                                *claimed = true;
                                              });
  // Without a claim no stage is raised, and the box goes on waiting.
  if (!self || !*claimed) co_return;
  RaiseStage();
  if (Runtime().State == State::NotStarted) RaiseFinished();
}

Sprite DailyReward::GetRewardSprite(RewardType type, int count) const {
  const RewardType resolved = _resourcesService->Resolve(type);
  const auto found = Settings().RewardSprites.find(resolved);
  if (found == Settings().RewardSprites.end()) {
    return _resourcesService->GetRewardSprite(LiveOpsReward{.Type = resolved, .Amount = count});
  }
  return count > found->second.Thresholder ? found->second.MoreIcon : found->second.LessIcon;
}

Sprite DailyReward::GetResourceSprite(ResourceType type) const {
  return _resourcesService->GetFlyingSprite(type);
}

void DailyRewardDebugExtension::Initialize(Ref<ILiveOps> liveOps) {
  _liveOps = liveOps.As<DailyReward>();
  _component = GetNode().Get<LiveOpsDebugComponent>();
  if (_button) _disposables += _button->OnClick().Subscribe([this] { OpenView(); });
}

void DailyRewardDebugExtension::OpenView() {
  if (!_liveOps) return;
  DailyRewardRuntime& runtime = _liveOps->Runtime();
  runtime.EarnedAt = AddClamped(runtime.EarnedAt, -Day);
  // Stepping back makes the last claimed item claimable again: Inner 3 with Value 3 becomes Inner
  // 2, and item 2 is unlocked.
  runtime.Inner = std::max(0, runtime.Inner - 1);
  _liveOps->OpenView().Forget();
}

void DailyRewardDebugExtension::Apply(ILiveOps& liveOps) {
  auto* daily = dynamic_cast<DailyReward*>(&liveOps);
  if (!daily) return;
  DailyRewardRuntime& runtime = daily->Runtime();
  runtime.Value = std::min(runtime.Value, daily->Settings().TotalItems());
  // Inner is limited by the Value just reduced, so the claimed count cannot exceed the earned one.
  runtime.Inner = std::min(runtime.Inner, runtime.Value);
  if (_component) {
    // The reverse of GetEndTime: an entered end of midnight on the 10th stores midnight on the 9th
    // as the last earn.
    if (const std::optional<DateTime> date = _component->TryParseEndTime())
      runtime.EarnedAt = AddClamped(*date, -Day);
  }
}

}  // namespace Lexora::LiveOps
