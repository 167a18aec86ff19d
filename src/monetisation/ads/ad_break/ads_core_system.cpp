/*
 * Decides when a level is interrupted by an ad. A level start, a new session, a reward or a
 * finished break restarts a delay, and once that has run out a solved category may open the
 * countdown view. The view's model comes back to `ShowInterstitial` for the ad itself, and its
 * `AdBreakCommand` starts the next wait. `_canShowInterstitial` joins the two halves: `SetAdTimer`
 * clears it and the delay sets it.
 */
#include "monetisation/ads/ad_break/ads_core_system.h"

#include "framework/system/i_system_service.h"
#include "kit/views/i_ui_service.h"
#include "monetisation/ads/ad_break/ad_break_view.h"
#include "monetisation/api/ads_settings.h"
#include "monetisation/api/i_ads_service.h"
#include "puzzle/api/gameplay_settings.h"
#include "puzzle/api/i_game_generic_service.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "puzzle/api/i_word_grid_core_system.h"
#include "puzzle/api/level_execution_data.h"

namespace Lexora {

void AdsCoreSystem::Construct(Ref<IUIService> uiService, Ref<IAdsService> adsService,
                              Ref<ILevelExecutionCoreSystem> levelExecutionCoreSystem,
                              Ref<IWordGridCoreSystem> gridCoreSystem, Ref<IGameGenericService> gameService,
                              Ref<ISystemService> systemService) {
  _uiService = std::move(uiService);
  _adsService = std::move(adsService);
  _levelExecutionCoreSystem = std::move(levelExecutionCoreSystem);
  _gridCoreSystem = std::move(gridCoreSystem);
  _gameService = std::move(gameService);
  _systemService = std::move(systemService);
}

Task<> AdsCoreSystem::OnInitializeAsync(CancellationToken) {
  const auto rearm = [this] { SetAdTimer(); };
  const auto trigger = [this] { OnCategoryDone(); };

  _disposables += _levelExecutionCoreSystem->ExecutionData().Subscribe([this](const auto& level) {
    if (level && _adsService->AdsEnabled().Value()) SetAdTimer();
  });
  // The setting is read once, here, so only one of the two streams ever triggers a break.
  _disposables += _gameService->GameplaySettings().AdBreakOnCollapse
                      ? _gridCoreSystem->OnCategoryCollapsed().Subscribe(trigger)
                      : _gridCoreSystem->OnCategoryCompletedStream().Subscribe(trigger);
  _disposables += _systemService->OnSessionStarted().Subscribe(rearm);
  _adBreakUiViewModel = std::make_shared<AdBreakUIViewModel>();
  _disposables += _adBreakUiViewModel->AdBreakCommand.Subscribe(rearm);
  _disposables += _adsService->OnReceivedReward().Subscribe(rearm);
  return {};
}

void AdsCoreSystem::OnRelease() {
  // The pending delay would otherwise still write to this object after release.
  _timerDisposable.Cancel();
  // The countdown stands on the persistent canvas, and would outlive the scene.
  if (_adBreakUiViewModel) _adBreakUiViewModel->Abort();
}

void AdsCoreSystem::ShowInterstitial(std::function<void()> action) {
  _adsService->ShowInterstitial(_levelExecutionCoreSystem->GetLevelIndex() + 1, "Interstitial_AdBreak",
                                std::move(action));
}

void AdsCoreSystem::SetAdTimer() {
  // Disarmed before the checks below, so an early return leaves no break due and no old delay
  // running.
  _canShowInterstitial = false;
  _timerDisposable.Cancel();
  const auto& running = _levelExecutionCoreSystem->ExecutionData().Value();
  if (!running) return;

  const AdsSettings& settings = _adsService->Settings();
  const int level = running->LevelIndex + 1;
  int seconds = 0;
  for (const TimerData& entry : settings.TimerData) {
    // The last matching entry wins, so the table must run from low to high levels. With 120
    // seconds from level 1 and 60 from level 10, level 5 waits 120 and level 12 waits 60.
    if (entry.FromLevel <= level) seconds = entry.Seconds;
  }
  // Seconds stay 0 when no entry matches, and then no break is armed.
  if (seconds < 1 || level < settings.FromLevel) return;
  _timerDisposable = TaskUtility::Delay(static_cast<float>(seconds), [this] { _canShowInterstitial = true; });
}

void AdsCoreSystem::OnCategoryDone() {
  const auto& running = _levelExecutionCoreSystem->ExecutionData().Value();
  // The returns from here on leave the flag set, so a later category can still start the break.
  if (!running || !_canShowInterstitial) return;
  const LevelStateData& state = running->LevelStateData;
  // Keeps breaks away from the end of a level. With 6 steps in total and 3 done, 6 - 3 - 1 = 2,
  // which is too few if the minimum is 3.
  if (state.StepsTotal() - state.StepsDone() - 1 < _gameService->GameplaySettings().MinAdBreakCategories)
    return;
  // Checked before the countdown opens, because the ad is requested only when it ends.
  if (!_adsService->IsInterstitialReady().Value() || !_adsService->AdsEnabled().Value()) return;
  _uiService->OpenViewAsync(_adBreakUIView, _adBreakUiViewModel).Forget();
}

}  // namespace Lexora
