/*
 * Runs one bank from its start to its sale or expiry. Coins move in two steps: the end of a level
 * puts them into Addend, and UpdateVisual later moves them into Value, which the milestones, the
 * sale and the payout go by. UpdatePopups carries the state from NotStarted through the run to
 * Finished and back, while OnPurchaseCompleted goes straight to NotStarted. The analytics module
 * reads the same runtime, so the runtime must be up to date before a stage or the end is raised.
 */
#include "liveops/piggy_bank/piggy_bank.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/preferences.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/progress/progress_keys.h"
#include "liveops/api/live_ops_icon.h"
#include "player_data/api/i_resources_service.h"
#include "player_data/api/project_resources_settings.h"
#include "puzzle/api/game_messages.h"
#include "puzzle/api/gameplay_settings.h"
#include "puzzle/api/i_game_generic_service.h"

namespace Lexora::LiveOps {
namespace {

constexpr int DebugAmount = 100;

}  // namespace

PiggyBank::PiggyBank(Container& container, std::shared_ptr<PiggyBankData> data)
    : LiveOpsBase(container, std::move(data)),
      _resourcesService(container.Resolve<IResourcesService>()),
      _gameGenericService(container.Resolve<IGameGenericService>()) {
  _disposables += MessagesUtility::Subscribe<EndLevelMessageData>(
      MessageType::EndLevel, [this](const EndLevelMessageData& message) { OnLevelCompleted(message); });
  const auto analytics = std::make_shared<PiggyBankAnalyticsModule>(container, *this);
  _disposables += Subscription([analytics] { analytics->Dispose(); });
}

int PiggyBank::FirstMilestone() const {
  const std::vector<int>& thresholds = Settings().MilestoneThresholds;
  return thresholds.empty() ? std::numeric_limits<int>::max() : thresholds.front();
}

// Value alone counts: with a first milestone of 1000, a Value of 950 and 75 still in Addend, the
// bank is not yet for sale.
bool PiggyBank::CanPurchase() const { return Runtime().Value >= FirstMilestone() && !Runtime().IsPurchased; }

bool PiggyBank::IsLocked() const { return GetLevelProgress(*_progressService) < Data().MinStartLevelIndex; }

const PiggyBankVariant* PiggyBank::CanActivateVariant() {
  if (Runtime().IsRunOnce || !CanActivate()) return nullptr;
  return TypedData().GetActivatableVariant(Runtime().Id);
}

void PiggyBank::OnLevelCompleted(const EndLevelMessageData&) {
  PiggyBankRuntime& runtime = Runtime();
  if (runtime.State != State::Active || runtime.IsPurchased || IsExpired()) return;
  const ProjectResourcesSettings* economy =
      _gameGenericService->GameplaySettings().ProjectResourcesSettings.get();
  if (!economy || economy->LevelRewardsSettings.empty()) return;

  int64_t coins = 0;
  for (const ProductReward& reward : economy->LevelRewards()) {
    if (reward.Resource == ResourceType::Coins) coins += reward.Amount;
  }
  // Rounded half to even, as the bank always counted.
  const float earned = Settings().CoinMultiplier * static_cast<float>(coins);
  // With a multiplier of 3, a level worth 25 coins adds 75. Several levels may add up here before
  // UpdateVisual runs, and saving at once keeps them over a restart.
  runtime.Addend = SaturatingAdd(runtime.Addend, Saturate<int>(std::nearbyint(earned)));
  Save();
}

Task<> PiggyBank::UpdateVisual(Ref<Node>, bool debug) {
  if (debug) {
    if (_icon) co_await _icon->Animate(DebugAmount, true);
    co_return;
  }
  PiggyBankRuntime& runtime = Runtime();
  if (runtime.Addend <= 0) co_return;

  // Counted and saved before the animation, so that nothing that stops it counts the coins twice.
  const int addend = std::exchange(runtime.Addend, 0);
  // What exceeds the cap is lost: 4950 and 75 give 5000, not 5025.
  runtime.Value = std::min(SaturatingAdd(runtime.Value, addend), Settings().MaxCoins);
  const std::vector<int>& thresholds = Settings().MilestoneThresholds;
  // A saved count below 0 would index before the list, and one above a shortened list would count
  // milestones that are gone.
  runtime.Inner = std::clamp(runtime.Inner, 0, static_cast<int>(thresholds.size()));
  int passed = 0;
  // With milestones at 1000, 2000 and 3000, going from 900 to 2100 passes two: Inner becomes 2,
  // and stages 1 and 2 are reported below.
  while (runtime.Inner < std::ssize(thresholds) && runtime.Value >= thresholds[runtime.Inner]) {
    ++runtime.Inner;
    ++passed;
  }
  Save();
  // One report per milestone, each with the stage it reached.
  const int reached = runtime.Inner;
  for (int stage = reached - passed + 1; stage <= reached; ++stage) {
    // The analytics module reads Inner during the report, so it is set back for each one; the
    // final count has been saved already.
    Runtime().Inner = stage;
    RaiseStage();
  }
  Runtime().Inner = reached;

  // The whole addend, also what the cap cut off: the icon shows what the level earned.
  if (_icon) co_await _icon->Animate(addend, false);
}

Task<> PiggyBank::UpdatePopups() {
  if (Runtime().State == State::NotStarted) {
    const PiggyBankVariant* variant = CanActivateVariant();
    if (!variant) co_return;
    PiggyBankRuntime run(variant->Id);
    // Goes in with the new runtime, so the run does not begin without the mark that bars a second
    // one.
    run.IsRunOnce = true;
    ReplaceRuntime(std::move(run));
    if (_icon) _icon->GetNode().SetActive(true);
    RaiseStarted();
    co_await StartLiveOps();
    co_return;
  }

  if (Runtime().State == State::Active && (Runtime().IsPurchased || TypedData().IsVariantOver(Runtime()))) {
    // Saved before the popup opens: after a restart in between, the run is still Finished and the
    // last popup opens again.
    Runtime().State = State::Finished;
    Save();
  }
  if (Runtime().State != State::Finished) co_return;
  if (!Runtime().IsPurchased) {
    co_await OpenView();
    // Bought in this last popup: the purchase has closed the run already.
    if (Runtime().State != State::Finished) co_return;
  }
  // IsRunOnce stays set, so NotStarted does not lead to a second run.
  Runtime().State = State::NotStarted;
  Save();
  RaiseFinished();
}

Task<> PiggyBank::StartLiveOps() {
  Task<> view = OpenView();
  if (GetTutorialProgress(*_progressService, Name()) <= 0 && Data().TutorialTemplate)
    OpenTutorial(false).Forget();
  // Awaited last, so that the tutorial need not wait for the popup's task to end.
  co_await std::move(view);
}

void PiggyBank::OnPurchaseCompleted() {
  PiggyBankRuntime& runtime = Runtime();
  if (runtime.IsPurchased) {
    Log::Info("[PiggyBank] Already bought; nothing more to pay");
    return;
  }
  {
    // The coins and the record that says they were paid are stored together.
    const Preferences::Batch batch;
    _resourcesService->Add(ResourceType::Coins, runtime.Value, Name(), ResourceAcquireType::IAP);
    // Value is kept as it was, because OnFinished reports it as the amount paid.
    runtime.IsPurchased = true;
    runtime.State = State::NotStarted;
    Save();
  }
  BroadcastUpdate();
  RaiseFinished();
}

void PiggyBankAnalyticsModule::OnStage(const Ref<ILiveOps>& liveOps) {
  LogStage(*liveOps, {{"unlock reached", liveOps->Runtime().Inner > 0}});
}

void PiggyBankAnalyticsModule::OnFinished(const Ref<ILiveOps>& liveOps) {
  const PiggyBank& piggyBank = TypedLiveOps();
  const bool paid = piggyBank.Runtime().IsPurchased;
  LogFinish(*liveOps, {{"IsPaid", paid}, {"Amount", paid ? piggyBank.Runtime().Value : 0}});
}

void PiggyBankDebugExtension::Read(ILiveOps& liveOps) {
  const auto& runtime = dynamic_cast<const PiggyBankRuntime&>(liveOps.Runtime());
  if (_isPurchased) _isPurchased->SetIsOnWithoutNotify(runtime.IsPurchased);
  if (_coinsLabel) _coinsLabel->SetText(std::to_string(runtime.Value));
}

void PiggyBankDebugExtension::Apply(ILiveOps& liveOps) {
  // Only the flag changes and no coins are paid. An active run marked this way ends at the next
  // UpdatePopups without a last popup.
  if (_isPurchased) dynamic_cast<PiggyBankRuntime&>(liveOps.Runtime()).IsPurchased = _isPurchased->IsOn();
}

}  // namespace Lexora::LiveOps
