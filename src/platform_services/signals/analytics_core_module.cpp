/*
 * Counts what the player uses during a level and logs events when the level starts and when it
 * ends. The running counters live in _data; OnRelease writes them to the progress service, and a
 * restored level reads them back, so the totals cover several visits. Play time is the stored
 * seconds plus those since _startTime, which is set at each level start.
 */
#include "platform_services/signals/analytics_core_module.h"

#include "framework/progress/monetisation_keys.h"
#include "framework/progress/progress_keys.h"
#include "monetisation/api/i_ads_service.h"
#include "monetisation/api/i_iap_service.h"
#include "platform_services/api/i_analytics_service.h"
#include "player_data/api/i_resources_service.h"
#include "puzzle/api/level_execution_data.h"
#include "utility/time/time_extensions.h"

namespace Lexora {
namespace {

// The stored record is found by this text; changing it would lose the counters of levels in
// progress.
const Key<AnalyticsData> Analytics{"AnalyticsKey"};

// Stops at the largest int, where a plain increment would overflow.
void Count(int& counter) { counter = SaturatingAdd(counter, 1); }

std::string LevelName(int number) { return "Level_" + std::to_string(number); }

}  // namespace

// These names are the record's stored form: after a rename, a count saved under the old name is no
// longer found.
void AnalyticsData::Bind(JsonFields& field) {
  field("IapCount", IapCount);
  field("RewardedCount", RewardedCount);
  field("HintCount", HintCount);
  field("LensCount", LensCount);
  field("PlayTime", PlayTime);
}

inline namespace ProgressServiceExtensions {

AnalyticsData GetAnalyticsData(IProgressService& progress) { return Analytics.Get(progress); }

void SetAnalyticsData(IProgressService& progress, const AnalyticsData& data) {
  Analytics.Set(progress, data);
}

void ClearAnalyticsData(IProgressService& progress) { Analytics.Clear(progress); }

}  // namespace ProgressServiceExtensions

void AnalyticsCoreModule::Construct(Ref<ILevelExecutionCoreSystem> levelsCoreSystem,
                                    Ref<IAnalyticsService> analyticsService,
                                    Ref<IResourcesService> resourcesService,
                                    Ref<IProgressService> progressService, Ref<IAdsService> adsService,
                                    Ref<IIapService> iapService) {
  _levelsCoreSystem = levelsCoreSystem;
  _analyticsService = analyticsService;
  _resourcesService = resourcesService;
  _progressService = progressService;
  _adsService = adsService;
  _iapService = iapService;
}

// Handlers for hints, lenses, rewards and purchases change _data in memory only. It reaches
// storage in OnRelease.
Task<> AnalyticsCoreModule::OnInitializeAsync(CancellationToken) {
  _disposables += _levelsCoreSystem->OnLevelStarted().Subscribe(
      [this](const ILevelExecutionCoreSystem::Level& level) { OnLevelStarted(*level); });
  _disposables += _levelsCoreSystem->OnLevelCompleted().Subscribe(
      [this](LevelEndReason reason) { OnLevelCompleted(reason); });
  _disposables +=
      _resourcesService->OnResourceUsed().Subscribe([this](ResourceType resource, int, const std::string&) {
        // The amount in the event is ignored: one use adds 1, however many units it took.
        if (resource == ResourceType::Hints) Count(_data.HintCount);
        if (resource == ResourceType::Lens) Count(_data.LensCount);
      });
  _disposables += _adsService->OnReceivedReward().Subscribe([this] { Count(_data.RewardedCount); });
  _disposables += _iapService->OnPurchaseSuccess().Subscribe([this] { Count(_data.IapCount); });
  return {};
}

void AnalyticsCoreModule::OnRelease() {
  // No level has started, so there is nothing to add, and saving would overwrite the stored
  // counters with zeros.
  if (!_startTime) return;
  // Has to come before the reset, as TotalPlayTime reads _startTime.
  _data.PlayTime = TotalPlayTime();
  _startTime.reset();
  SetAnalyticsData(*_progressService, _data);
}

void AnalyticsCoreModule::OnLevelStarted(const LevelExecutionData& level) {
  IProgressService& progress = *_progressService;
  // A stored board says nothing here: the tutorial has already saved the one it arranged.
  _data = level.IsRestored ? GetAnalyticsData(progress) : AnalyticsData();
  // A fresh start also removes the stored record, so that a later restore cannot pick up an older
  // attempt's counts.
  if (!level.IsRestored) ClearAnalyticsData(progress);
  _startTime = Clock::UtcNow();

  // Levels are indexed from 0 but reported from 1: index 0 is logged as Level_1.
  const int number = level.LevelIndex + 1;
  _analyticsService->LogEvent("GameData",
                              {{LevelName(number), "Start"}, {"Cycle", GetCyclesProgress(progress)}});
  _analyticsService->LogAdjustEvent(
      {{"adjust_event_name", "level_started"}, {"level", number}, {"is_continued", level.IsRestored}});
}

void AnalyticsCoreModule::OnLevelCompleted(LevelEndReason reason) {
  const ILevelExecutionCoreSystem::Level level = _levelsCoreSystem->ExecutionData().Value();
  // Without a start time TotalPlayTime could not be called, and without a level there is no number
  // to report.
  if (!level || !_startTime) return;
  IProgressService& progress = *_progressService;
  const int number = level->LevelIndex + 1;
  const std::string steps = "Steps_" + std::to_string(level->LevelStateData.StepsDone());

  // The reason and the steps are nested under the level: for index 2 and 12 steps, Level_3 holds
  // the reason, which holds Steps_12.
  _analyticsService->LogEvent(
      "GameData", {{LevelName(number), {{NameOf(reason), steps}}}, {"Cycle", GetCyclesProgress(progress)}});
  // The counts and the play time cover the whole attempt, earlier visits included, because _data
  // started from the restored record.
  _analyticsService->LogAdjustEvent({
      {"adjust_event_name", "level_finished"},
      {"level", number},
      {"level_status", NameOf(reason)},
      {"level_play_time", TotalPlayTime()},
      {"rewarded_count", _data.RewardedCount},
      {"iap_count", _data.IapCount},
      {"used_hints_count", _data.HintCount},
      {"used_lens_count", _data.LensCount},
  });
  // A second event gives what the player owns at the end of the level, read now from the services
  // and not from _data.
  _analyticsService->LogAdjustEvent({
      {"adjust_event_name", "asset_balance"},
      {"level", number},
      {"coins", _resourcesService->GetAmount(ResourceType::Coins)},
      {"hints", _resourcesService->GetAmount(ResourceType::Hints)},
      {"lens", _resourcesService->GetAmount(ResourceType::Lens)},
      {"purchases", GetPurchases(progress)},
  });
  ClearAnalyticsData(progress);
}

// Needs _startTime to be set; both callers check it first. With 40 seconds stored and 25 since the
// start it gives 65. A negative difference counts as 0, so the stored 40 are kept.
int AnalyticsCoreModule::TotalPlayTime() const {
  // The device's clock may have been set back.
  return SaturatingAdd(_data.PlayTime, std::max(0, RoundedSecondsInt(Clock::UtcNow() - *_startTime)));
}

}  // namespace Lexora
