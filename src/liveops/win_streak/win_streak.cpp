/*
 * Counts the points of ended levels and pays out the chests they reach. The saved record links the
 * steps: OnLevelCompleted adds to Addend, UpdateVisual moves Addend into Value and animates the
 * gain, and UpdatePopups pays stages against Value, with Inner as the number already paid.
 * UpdatePopups also starts a run when the conditions allow it and closes it after the last chest,
 * while UpdatePrepare closes a run whose time is over. _activeVariant points into the settings'
 * list, so it is looked up again when that list or the record's Id may have changed.
 */
#include "liveops/win_streak/win_streak.h"

#include <algorithm>

#include "framework/progress/progress_keys.h"
#include "liveops/api/live_ops_analytics_module.h"
#include "liveops/api/live_ops_icon.h"
#include "player_data/api/i_resources_service.h"
#include "puzzle/api/game_messages.h"
#include "puzzle/api/i_game_generic_service.h"

namespace Lexora::LiveOps {

WinStreak::WinStreak(Container& container, std::shared_ptr<WinStreakData> data)
    : LiveOpsBase(container, std::move(data)),
      _activeVariant(&TypedData().GetVariant(Runtime().Id)),
      _gameGenericService(container.Resolve<IGameGenericService>()),
      _resourcesService(container.Resolve<IResourcesService>()) {
  _disposables += MessagesUtility::Subscribe<EndLevelMessageData>(
      MessageType::EndLevel, [this](const EndLevelMessageData& message) { OnLevelCompleted(message); });
  const auto analytics =
      std::make_shared<LiveOpsAnalyticsModule<WinStreak>>(container, *this, LiveOpsTimeUnit::Minutes);
  _disposables += Subscription([analytics] { analytics->Dispose(); });
}

std::vector<std::unique_ptr<ICondition>> WinStreak::CreateConditions() {
  std::vector<std::unique_ptr<ICondition>> conditions = LiveOpsBase::CreateConditions();
  // A run whose chests are all paid early keeps its StartedAt, so this condition holds the next
  // run back until the finished one's own time is over.
  conditions.push_back(std::make_unique<ExpiredCondition>(*this));
  return conditions;
}

int WinStreak::StageIndex() const {
  // The upper bound is the count itself, so after the last chest the result is one past the end.
  // HasUnclaimedStages therefore tests IsAllStagesCompleted before it indexes.
  return std::clamp(Runtime().Inner, 0, static_cast<int>(_activeVariant->Stages.size()));
}

bool WinStreak::IsAllStagesCompleted() const { return Runtime().Inner >= std::ssize(_activeVariant->Stages); }

bool WinStreak::HasUnclaimedStages() const {
  return !IsAllStagesCompleted() && Runtime().Value >= _activeVariant->Stages[StageIndex()].PointsRequired;
}

Sprite WinStreak::GetRewardSprite(const LiveOpsReward& reward) const {
  if (reward.Type == RewardType::Box || reward.Type == RewardType::Offer)
    return TypedData().Settings().WinstreakRewardsSettings.GetRewardSprite(reward);
  return _resourcesService->GetRewardSprite(reward);
}

void WinStreak::OnLevelCompleted(const EndLevelMessageData&) {
  // Also after the end time: the level was won before the run was closed.
  if (Runtime().State != State::Active) return;
  Runtime().Addend = SaturatingAdd(Runtime().Addend, _activeVariant->PointsPerLevel);
  Save();
}

void WinStreak::UpdatePrepare(bool) {
  // Also picks up a remote change of the variants.
  _activeVariant = &TypedData().GetVariant(Runtime().Id);
  // An expired run stays Active while points wait in Addend or a reached chest is unpaid, so that
  // UpdateVisual and UpdatePopups can still settle them; a later pass then closes it.
  if (Runtime().State == State::NotStarted || !IsExpired() || Runtime().Addend != 0 || HasUnclaimedStages())
    return;
  Runtime().State = State::NotStarted;
  Save();
  RaiseFinished();
}

Task<> WinStreak::UpdateVisual(Ref<Node>, bool debug) {
  if (debug) {
    if (_icon) co_await _icon->Animate(1, true);
    co_return;
  }
  LiveOpsRuntime& runtime = Runtime();
  if (runtime.Addend <= 0) co_return;
  // Counted and saved before the animation, so that nothing that stops it counts the points twice.
  const int addend = std::exchange(runtime.Addend, 0);
  runtime.Value = SaturatingAdd(runtime.Value, addend);
  Save();
  if (_icon) co_await _icon->Animate(addend, false);
}

Task<> WinStreak::UpdatePopups() {
  if (Runtime().State == State::NotStarted) {
    if (!CanActivate()) co_return;
    co_await StartEvent();
  }
  if (Runtime().State != State::Active) co_return;

  Runtime().Inner = StageIndex();
  // One pass can pay several chests: with stages at 5, 10 and 20, a Value of 12 and Inner 0, it
  // opens two and stops at the third.
  while (HasUnclaimedStages()) {
    // Copied: a remote change of the variants must not pull the stage from under the popup.
    const WinStreakStageData stage = _activeVariant->Stages[Runtime().Inner];
    const Ref<WinStreak> self(this);
    // Shared, so that the callback still has a flag to write if it runs after this coroutine has
    // ended.
    const auto paid = std::make_shared<bool>(false);
    co_await _gameGenericService->OpenBoxReward(stage.Rewards, stage.ChestSkin, Name(),
                                                ResourceAcquireType::Free, [self, paid] {
                                                  if (!self) return;
                                                  ++self->Runtime().Inner;
                                                  self->Save();
                                                  *paid = true;
                                                });
    // A chest whose popup closed unopened waits for the next pass.
    if (!self || !*paid) co_return;
    RaiseStage();
  }
  if (IsAllStagesCompleted()) {
    Runtime().State = State::NotStarted;
    Save();
    RaiseFinished();
  }
}

Task<> WinStreak::StartEvent() {
  // Looked up before ReplaceRuntime, which discards the old Id that tells where in the cycle the
  // last run stood.
  _activeVariant = &TypedData().GetNextVariant(Runtime().Id);
  ReplaceRuntime(LiveOpsRuntime(_activeVariant->Id));
  RaiseStarted();
  co_await ShowStartPopup();
}

Task<> WinStreak::ShowStartPopup() {
  co_await OpenView();
  if (GetTutorialProgress(*_progressService, Name()) <= 0) co_await OpenTutorial(false);
}

}  // namespace Lexora::LiveOps
