/*
 * Holds what the tutorial popup needs from the rest of the game: it hides the banner, works out
 * the level number, reports how the tutorial ended and closes the view. Construct must run before
 * anything else, since the other methods use the injected services. Both outcomes go through
 * OnFinalize, which ends the two signals.
 */
#include "platform_services/languages/language_view_model.h"

#include "engine/core/math.h"
#include "framework/progress/progress_keys.h"
#include "monetisation/api/i_ads_service.h"
#include "platform_services/languages/languages_analytics_module.h"
#include "puzzle/api/i_level_execution_core_system.h"

namespace Lexora {

void LanguageUIViewModel::Construct(Ref<IUIService> uiService, Ref<IProgressService> progressService,
                                    Ref<IAdsService> adsService, Ref<IAnalyticsService> analyticsService,
                                    Ref<ILevelExecutionCoreSystem> levelExecutionCoreSystem) {
  _uiService = uiService;
  ProgressService = progressService;
  _adsService = adsService;
  _analyticsService = analyticsService;
  _levelExecutionCoreSystem = levelExecutionCoreSystem;
  // ShowBanner's result is kept so that OnFinalize can put the banner back as it was, rather than
  // always showing it.
  _areBannersShown = _adsService->ShowBanner(false);
}

int LanguageUIViewModel::LevelNumber() const {
  // The level can end under the popup (from the debug panel), and its systems with it.
  if (!_levelExecutionCoreSystem) return SaturatingAdd(GetLevelProgress(*ProgressService), 1);
  return _levelExecutionCoreSystem->GetLevelIndex() + 1;
}

// The index has already moved past the last step, so it equals that step's number from 1: (3, 3)
// logs step 3 as complete. OnReject gets the index of the step still shown and adds 1 itself.
void LanguageUIViewModel::OnAccept(int stepIndex, int stepsCount) {
  OnFinalize();
  if (stepIndex >= stepsCount) LogLanguageTutorial(*_analyticsService, LevelNumber(), stepIndex, "complete");
}

void LanguageUIViewModel::OnReject(int stepIndex) {
  OnFinalize();
  LogLanguageTutorial(*_analyticsService, LevelNumber(), stepIndex + 1, "quit");
}

void LanguageUIViewModel::OnFinalize() {
  _adsService->ShowBanner(_areBannersShown);
  _uiService->CloseViewAsync(this).Forget();
  OnStep.Dispose();
  // Listeners are told after the close has been requested, and only once, as the signal is
  // disposed right after.
  _finalized.OnNext();
  _finalized.Dispose();
}

}  // namespace Lexora
