/*
 * Runs a season from its start to its last popup on one saved record. Points of finished levels
 * wait in Addend until UpdateVisual moves them into Value and climbs Inner; rewards can be claimed
 * on the rungs below Inner. UpdatePopups steps the record through NotStarted, Active and Finished
 * and back, while WordPassData tells from the settings which season is open or over. Claims and
 * climbs save the record before they broadcast it.
 */
#include "events/word_pass/word_pass.h"

#include <algorithm>
#include <chrono>

#include "engine/platform/preferences.h"
#include "events/word_pass/word_pass_claim_view.h"
#include "framework/progress/progress_keys.h"
#include "kit/views/i_ui_service.h"
#include "liveops/api/live_ops_icon.h"
#include "player_data/api/i_resources_service.h"
#include "puzzle/api/game_messages.h"
#include "puzzle/api/i_game_generic_service.h"

namespace Lexora::LiveOps {
namespace {

// Midnight is written as a bare date, other times to the second: 2025-03-01T00:00:00Z gives
// 2025-03-01, while noon that day gives 2025-03-01 12:00:00.
std::string FormatSeasonDate(DateTime time) {
  const std::string iso = FormatIso(time);  // 2025-03-01T12:00:00Z
  if (StartOfDay(time) == time) return iso.substr(0, 10);
  return iso.substr(0, 10) + " " + iso.substr(11, 8);
}

}  // namespace

WordPassRuntime::WordPassRuntime(const WordPassSettings& settings, std::string id)
    : LiveOpsRuntime(std::move(id)) {
  const auto& levels = settings.Rewards.Levels;
  const int n = static_cast<int>(levels.size());
  ClaimedFree.assign(n, false);
  ClaimedPaid.assign(n, false);
  // Rungs at the bottom that cost nothing count as reached: values 0, 0, 50 start the season at
  // Inner 2. With no costly rung at all, Inner becomes n and the ladder starts complete.
  const auto first = std::ranges::find_if(levels, [](const WordPassLevel& level) { return level.Value > 0; });
  Inner = static_cast<int>(first - levels.begin());
  if (Inner >= n && n > 0) Value = levels.back().Value;
}

// Flags past n are dropped and new ones start unclaimed, so 30 flags against 20 rungs keep the
// first 20. Value is kept from being negative but not capped at the rung's cost.
bool WordPassRuntime::FitTo(int n) {
  const WordPassRuntime before = *this;
  ClaimedFree.resize(n, false);
  ClaimedPaid.resize(n, false);
  Inner = std::clamp(Inner, 0, n);
  Value = std::max(0, Value);
  Addend = std::max(0, Addend);
  return ClaimedFree != before.ClaimedFree || ClaimedPaid != before.ClaimedPaid || Inner != before.Inner ||
         Value != before.Value || Addend != before.Addend;
}

void WordPassRuntime::Claim(int index, bool isPaid) {
  auto& list = isPaid ? ClaimedPaid : ClaimedFree;
  if (index >= 0 && index < static_cast<int>(list.size())) list[index] = true;
}

void WordPassRuntime::ClaimAll() {
  const int reached = std::min<int>(Inner, ClaimedFree.size());
  std::fill_n(ClaimedFree.begin(), reached, true);
  if (IsPaid) std::fill_n(ClaimedPaid.begin(), std::min<int>(Inner, ClaimedPaid.size()), true);
}

void WordPassRuntime::UnclaimAll() {
  std::fill(ClaimedFree.begin(), ClaimedFree.end(), false);
  std::fill(ClaimedPaid.begin(), ClaimedPaid.end(), false);
}

bool WordPassRuntime::IsClaimed(int index, bool isPaid) const {
  const auto& list = isPaid ? ClaimedPaid : ClaimedFree;
  return index >= 0 && index < static_cast<int>(list.size()) && list[index];
}

// Only reached rungs are looked at, so a season with Inner 0 counts as all claimed and ends
// without a claim popup. IsAllDone looks at the whole of both tracks instead.
bool WordPassRuntime::IsAllClaimed() const {
  for (int i = 0; i < Inner; ++i) {
    if (!IsClaimed(i, false) || (IsPaid && !IsClaimed(i, true))) return false;
  }
  return true;
}

bool WordPassRuntime::IsAllDone() const {
  return IsPaid && std::ranges::all_of(ClaimedFree, [](bool claimed) { return claimed; }) &&
         std::ranges::all_of(ClaimedPaid, [](bool claimed) { return claimed; });
}

// The rung at Inner is still being climbed, so it cannot be claimed yet. With Inner 3, rung 2 is
// claimable or claimed, 3 is active and 4 is locked.
std::pair<RewardState, RewardState> WordPassRuntime::GetLevelState(int index) const {
  if (index > Inner) return {RewardState::Locked, RewardState::Locked};
  if (index == Inner) return {RewardState::Active, RewardState::Active};
  const RewardState free = IsClaimed(index, false) ? RewardState::Claimed : RewardState::Claimable;
  if (!IsPaid) return {free, RewardState::PaidLocked};
  return {free, IsClaimed(index, true) ? RewardState::Claimed : RewardState::Claimable};
}

std::pair<int, float> WordPassRuntime::GetIconData(const WordPassSettings& settings) const {
  int count = 0;
  for (int i = 0; i < Inner; ++i) {
    if (!IsClaimed(i, false)) ++count;
    if (IsPaid && !IsClaimed(i, true)) ++count;
  }
  const auto& levels = settings.Rewards.Levels;
  // A complete ladder or a rung with no cost shows a full bar, which also keeps the division below
  // away from zero. Otherwise Value 30 of 120 fills 0.25.
  if (Inner < 0 || Inner >= static_cast<int>(levels.size()) || levels[Inner].Value <= 0) return {count, 1.f};
  return {count, std::clamp(static_cast<float>(Value) / static_cast<float>(levels[Inner].Value), 0.f, 1.f)};
}

void WordPassRuntime::Bind(JsonFields& field) {
  LiveOpsRuntime::Bind(field);
  field("IsPaid", IsPaid);
  field.Nullable("ClaimedFree", ClaimedFree);
  field.Nullable("ClaimedPaid", ClaimedPaid);
}

std::optional<std::string> WordPassData::RecordFault(const std::string& text, DateTime now) const {
  return LiveOps::LiveOpsRecordFault<WordPassRuntime>(text, now);
}

std::shared_ptr<ILiveOps> WordPassData::Create(Container& container) {
  return std::make_shared<WordPass>(container, shared_from_this());
}

const WordPassVariant* WordPassData::GetVariant(const std::optional<std::string>& id) const {
  if (!id) return nullptr;
  const auto found = std::ranges::find(Settings->Variants, *id, &WordPassVariant::Id);
  return found == Settings->Variants.end() ? nullptr : &*found;
}

DateTime WordPassData::GetEndTime(const LiveOpsRuntime& runtime) const {
  const WordPassVariant* variant = GetVariant(runtime.Id);
  return variant ? variant->EndDate().value_or(MinDateTime) : MinDateTime;
}

const WordPassVariant* WordPassData::GetActivatableVariant() const {
  const DateTime now = Clock::UtcNow();
  const auto margin = std::chrono::days(std::max(0, Settings->DaysBeforeEnd));
  // The last DaysBeforeEnd days are closed to newcomers: with an end on 31 March 00:00 and a
  // setting of 3, entry stops at 28 March 00:00. A season lacking either date is skipped, and of
  // overlapping seasons the first in the settings wins.
  for (const WordPassVariant& variant : Settings->Variants) {
    const std::optional<DateTime> start = variant.StartDate(), end = variant.EndDate();
    if (start && end && now >= *start && now < AddClamped(*end, -margin)) return &variant;
  }
  return nullptr;
}

// The record keeps its id after a season closes, which is what stops that season from starting
// again. Only the first open season is compared, so if that is the held one the answer is null
// even when a later one overlaps it.
const WordPassVariant* WordPassData::GetActivatableVariant(
    const std::optional<std::string>& currentId) const {
  const WordPassVariant* variant = GetActivatableVariant();
  return variant && (!currentId || variant->Id != *currentId) ? variant : nullptr;
}

bool WordPassData::IsVariantOver(const std::optional<std::string>& id) const {
  const WordPassVariant* variant = GetVariant(id);
  if (!variant) return true;
  const std::optional<DateTime> end = variant->EndDate();
  return !end || Clock::UtcNow() >= *end;
}

WordPass::WordPass(Container& container, std::shared_ptr<WordPassData> data)
    : LiveOpsBase(container, std::move(data)),
      _gameGenericService(container.Resolve<IGameGenericService>()),
      _resourcesService(container.Resolve<IResourcesService>()) {
  // A record stored against a ladder of another length would be read past its end.
  if (Runtime().Id && Runtime().FitTo(LevelCount())) Save();
  _disposables += MessagesUtility::Subscribe<EndLevelMessageData>(
      MessageType::EndLevel,
      [this](const EndLevelMessageData& message) { OnLevelCompleted(message.LevelIndex); });
  // The lambda's copy of the pointer keeps the module alive until the subscription is disposed.
  auto module = std::make_shared<WordPassAnalyticsModule>(container, *this, LiveOpsTimeUnit::Days);
  _disposables += Subscription([module] { module->Dispose(); });
}

bool WordPass::IsLocked() const { return GetLevelProgress(*_progressService) < Data().MinStartLevelIndex; }

LiveOpsReward WordPass::Resolve(const LiveOpsReward& reward) const {
  return _resourcesService->Resolve(reward);
}

Sprite WordPass::GetRewardSprite(const LiveOpsReward& reward) const {
  const LiveOpsReward resolved = Resolve(reward);
  const Sprite sprite = Settings().Rewards.GetRewardSprite(resolved);
  return sprite ? sprite : _resourcesService->GetRewardSprite(resolved);
}

// Points go to Addend only, so the ladder does not move until UpdateVisual runs. Levels ended
// outside an active season, or with the ladder complete, earn nothing.
void WordPass::OnLevelCompleted(int levelIndex) {
  WordPassRuntime& runtime = Runtime();
  if (runtime.State != State::Active || runtime.Inner >= LevelCount()) return;
  const LevelVisualType type = _gameGenericService->LevelsTable().GetLevelVisualType(levelIndex + 1);
  runtime.Addend = SaturatingAdd(runtime.Addend, Settings().PointsFor(type));
  Save();
}

// Refusals come before anything is granted. With Inner 3 only indexes 0 to 2 pass, and a paid slot
// also needs the pass. True for a box means only that its opening was started; the slot is marked
// later, in ClaimBox.
bool WordPass::ClaimReward(const LiveOpsReward& reward, int index, bool isPaid) {
  WordPassRuntime& runtime = Runtime();
  if (_pendingBox || index < 0 || index >= runtime.Inner || runtime.IsClaimed(index, isPaid) ||
      (isPaid && !runtime.IsPaid))
    return false;
  const ResourceAcquireType acquireType = isPaid ? ResourceAcquireType::IAP : ResourceAcquireType::Free;
  if (reward.IsCommon()) {
    // Opened before the grant and alive through AfterClaim, so the wallet's change and the claim's
    // save fall in the same batch.
    const Preferences::Batch batch;
    _resourcesService->Add(ToResourceType(reward.Type), reward.Amount, Name(), acquireType);
    runtime.Claim(index, isPaid);
    AfterClaim();
    return true;
  }
  if (reward.Type != RewardType::Box) {
    runtime.Claim(index, isPaid);
    AfterClaim();
    return true;
  }
  // Set before ClaimBox is called, because ClaimBox clears it: set afterwards, a box that ended at
  // once would leave later claims refused.
  _pendingBox = {index, isPaid};
  ClaimBox(reward, index, isPaid).Forget();
  return true;
}

Task<> WordPass::ClaimBox(LiveOpsReward box, int index, bool isPaid) {
  const ResourceAcquireType acquireType = isPaid ? ResourceAcquireType::IAP : ResourceAcquireType::Free;
  const std::optional<std::string> season = Runtime().Id;
  const Ref<WordPass> self(this);
  // Claimed in the commit of the box's grant: a quit between the two would pay it again.
  const auto claim = [self, season, index, isPaid] {
    // A new season may have replaced the record while the popup was open; without the id check the
    // same index would be marked claimed there.
    if (!self || self->Runtime().Id != season) return;
    self->Runtime().Claim(index, isPaid);
    self->CloseIfAllDone();
    self->Save();
  };
  try {
    co_await _gameGenericService->OpenBoxReward(box.Rewards, box.BoxColor, Name(), acquireType, claim);
  } catch (...) {
    // A failed opening must clear the pending slot too, or ClaimReward would go on refusing.
    if (self) {
      _pendingBox.reset();
      BroadcastUpdate();
    }
    throw;
  }
  if (!self) co_return;
  _pendingBox.reset();
  BroadcastUpdate();
}

void WordPass::CloseIfAllDone() {
  WordPassRuntime& runtime = Runtime();
  // Everything of both tracks taken: the season closes quietly and never starts again.
  if (runtime.IsAllDone() && runtime.Inner >= LevelCount()) runtime.State = State::NotStarted;
}

void WordPass::AfterClaim() {
  CloseIfAllDone();
  Save();
  BroadcastUpdate();
}

void WordPass::ActivatePaid() {
  WordPassRuntime& runtime = Runtime();
  const Preferences::Batch batch;
  runtime.IsPaid = true;
  // In a running season only the flag changes, and the paid slots are then claimed one by one.
  // Otherwise the reached ones are paid here at once: with Inner 3 and none claimed, rungs 0 to 2.
  if (runtime.Id && runtime.State != State::Active) {
    std::vector<LiveOpsReward> rewards;
    const int reached = std::min(runtime.Inner, LevelCount());
    for (int i = 0; i < reached; ++i) {
      if (runtime.IsClaimed(i, true)) continue;
      Settings().Rewards.Levels[i].PaidReward.AddFlattenedTo(rewards);
      runtime.Claim(i, true);
    }
    AddGrouped(*_resourcesService, rewards, Name(), ResourceAcquireType::IAP);
  }
  Save();
  BroadcastUpdate();
}

Task<> WordPass::OpenClaimView(ClaimPopupMode mode) {
  if (!TypedData().ClaimView) return {};
  return _uiService->OpenViewAwaitable(TypedData().ClaimView, std::make_shared<WordPassClaimViewModel>(mode));
}

const WordPassVariant* WordPass::CanActivateVariant() {
  if (!CanActivate()) return nullptr;
  return TypedData().GetActivatableVariant(Runtime().Id);
}

void WordPass::SetEndTime(DateTime endTime) {
  if (const WordPassVariant* variant = TypedData().GetVariant(Runtime().Id)) {
    const_cast<WordPassVariant*>(variant)->EndString = FormatSeasonDate(endTime);
  }
  // The season's length is its dates', not the record's: the start stays.
  SetEndTimeFromData();
}

bool WordPass::ShouldUpdateVisual() const { return Runtime().Inner < LevelCount() && Runtime().Addend > 0; }

Task<> WordPass::UpdateVisual(Ref<Node>, bool debug) {
  if (debug) {
    if (_icon) co_await _icon->Animate(10, true);
    co_return;
  }
  WordPassRuntime& runtime = Runtime();
  const auto& levels = Settings().Rewards.Levels;
  const int n = LevelCount();
  if (runtime.Inner >= n || runtime.Addend < 1) co_return;
  const int added = runtime.Addend;
  runtime.Value = SaturatingAdd(runtime.Value, added);
  runtime.Addend = 0;
  // Each rung passed takes its cost out of Value and the rest carries over. Inner 0, Value 30 and
  // a gain of 100 against costs 50, 60, 100 give 130, then 80, then 20, and stop at Inner 2 after
  // two stage events.
  while (runtime.Inner < n && runtime.Value >= levels[runtime.Inner].Value) {
    runtime.Value -= std::max(0, levels[runtime.Inner].Value);
    ++runtime.Inner;
    // Past the last rung the surplus is dropped and Value becomes that rung's cost; the break also
    // means no stage event for it.
    if (runtime.Inner >= n) {
      runtime.Value = levels.back().Value;
      break;
    }
    RaiseStage();
  }
  // Saved before the animation, so a quit while it plays loses no points and, with Addend already
  // 0, counts none twice.
  Save();
  BroadcastUpdate();
  if (_icon) co_await _icon->Animate(added, false);
}

void WordPass::StartSeason(const WordPassVariant& variant) {
  ReplaceRuntime(WordPassRuntime(Settings(), variant.Id));
  if (_icon) _icon->GetNode().SetActive(true);
  RaiseStarted();
  BroadcastUpdate();
}

Task<> WordPass::StartLiveOps() {
  Task<> view = OpenView();
  if (GetTutorialProgress(*_progressService, Name()) <= 0) OpenTutorial(false).Forget();
  co_await std::move(view);
}

// One call can pass through several states: a season started here is checked for its end once its
// view returns, and one found over goes straight on to its last popups.
Task<> WordPass::UpdatePopups() {
  if (Runtime().State == State::NotStarted) {
    const WordPassVariant* variant = CanActivateVariant();
    if (!variant) co_return;
    StartSeason(*variant);
    co_await StartLiveOps();
  }
  if (Runtime().State == State::Active && TypedData().IsVariantOver(Runtime().Id)) {
    // Its season may have been taken out of the settings, or the record spoiled: either way it is closed.
    if (!TypedData().GetVariant(Runtime().Id)) {
      Log::Error("[LiveOps] {}: no season is named \"{}\", so the season is closed", Name(),
                 Excerpt(Runtime().Id.value_or(""), 60));
    }
    // Stored as Finished before the popups, so after a quit during them the next call takes them
    // up again.
    Runtime().State = State::Finished;
    Save();
  }
  if (Runtime().State != State::Finished) co_return;
  if (!Runtime().IsAllClaimed()) co_await FinishLiveOps(ClaimPopupMode::Claim);
  if (!Runtime().IsPaid && Runtime().Inner >= Settings().MinPaidClaimLevel)
    co_await FinishLiveOps(ClaimPopupMode::BuyAndClaim);
  Runtime().State = State::NotStarted;
  Save();
  RaiseFinished();
  BroadcastUpdate();
}

void WordPassAnalyticsModule::OnFinished(const Ref<ILiveOps>& liveOps) {
  LogFinish(*liveOps, {{"IsPaid", TypedLiveOps().Runtime().IsPaid}});
}

void WordPassDebugExtension::Initialize(Ref<ILiveOps>) {
  _clicks.Dispose();
  SelectAction(ClaimAction::Nothing);
  if (_claimState) {
    // Wraps 0, 1, 2 back to 0; the 3 has to follow the number of ClaimAction values.
    _clicks += _claimState->OnClick().Subscribe(
        [this] { SelectAction(static_cast<ClaimAction>((static_cast<int>(_action) + 1) % 3)); });
  }
}

void WordPassDebugExtension::SelectAction(ClaimAction action) {
  _action = action;
  if (_claimLabel) _claimLabel->SetText(std::string(NameOf(action)));
}

void WordPassDebugExtension::Read(ILiveOps& liveOps) {
  if (_paid) _paid->SetIsOnWithoutNotify(dynamic_cast<const WordPassRuntime&>(liveOps.Runtime()).IsPaid);
}

// Order matters: the paid flag goes in before ClaimAll, which reads it, and FitTo sizes the lists
// before they are filled. Nothing is saved or broadcast here.
void WordPassDebugExtension::Apply(ILiveOps& liveOps) {
  auto& pass = dynamic_cast<WordPass&>(liveOps);
  WordPassRuntime& runtime = pass.Runtime();
  const auto& levels = pass.Settings().Rewards.Levels;
  if (_paid) runtime.IsPaid = _paid->IsOn();
  // Whatever the block wrote, the record must still fit the ladder.
  runtime.FitTo(pass.LevelCount());
  if (!levels.empty()) runtime.Value = std::min(runtime.Value, levels.back().Value);
  if (_action == ClaimAction::ClaimAll) runtime.ClaimAll();
  if (_action == ClaimAction::UnclaimAll) runtime.UnclaimAll();
  SelectAction(ClaimAction::Nothing);
}

// Amounts of 50 and 30 of one type with 1 of another between them make two calls, 80 and then 1.
// Rewards that are not common are skipped.
void AddGrouped(IResourcesService& wallet, const std::vector<LiveOpsReward>& rewards,
                const std::string& reason, ResourceAcquireType acquireType) {
  std::vector<std::pair<RewardType, int>> groups;
  for (const LiveOpsReward& reward : rewards) {
    if (!reward.IsCommon()) continue;
    const auto found = std::ranges::find(groups, reward.Type, &std::pair<RewardType, int>::first);
    if (found == groups.end()) {
      groups.emplace_back(reward.Type, reward.Amount);
    } else {
      found->second += reward.Amount;
    }
  }
  for (const auto& [type, amount] : groups) wallet.Add(ToResourceType(type), amount, reason, acquireType);
}

}  // namespace Lexora::LiveOps
