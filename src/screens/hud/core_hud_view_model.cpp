/*
 * Feeds the HUD its title and step progress and passes on its back and settings presses. Construct
 * stores the services and then subscribes to the title word and to the current level. When a level
 * arrives, its step data is watched and the title is rebuilt.
 */
#include "screens/api/core_hud_view_model.h"

#include <fmt/core.h>

#include "framework/progress/progress_keys.h"
#include "kit/kit.h"
#include "kit/views/i_ui_service.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "puzzle/api/level_execution_data.h"
#include "screens/settings/settings_popup_view_model.h"

namespace Lexora {

void CoreHudUIViewModel::Construct(Ref<ILevelExecutionCoreSystem> levelExecution, Ref<IUIService> ui,
                                   Ref<IHintCoreSystem> hints, Ref<IWordGridCoreSystem> wordGrid,
                                   Ref<IDragWidgetCoreSystem> drag, Ref<IUICoreSystem> levelUi,
                                   Ref<IProgressService> progress, Ref<IHapticService> haptics,
                                   Ref<IGameGenericService> game) {
  // The services are stored before the subscriptions below, because RefreshTitle reads
  // LevelExecutionCoreSystem and may run as soon as a word is delivered.
  LevelExecutionCoreSystem = levelExecution;
  UiService = ui;
  HintCoreSystem = hints;
  WordGridCoreSystem = wordGrid;
  DragWidgetCoreSystem = drag;
  UICoreSystem = levelUi;
  HapticService = haptics;
  GameService = game;

  // Prestige is read once here, so the choice of word holds for this model's lifetime, while the
  // text itself follows later changes of the localized string.
  _disposables += Kit::Ui(GetIsPrestige(*progress) ? "adventure_level" : "level")
                      .Subscribe([this](const std::string& word) {
                        _titleWord = word;
                        RefreshTitle();
                      });
  _disposables += levelExecution->ExecutionData().Subscribe([this](const auto& level) {
    if (level) OnChangeExecutionData(*level);
  });
}

void CoreHudUIViewModel::OnChangeExecutionData(LevelExecutionData& level) {
  const auto showSteps = [this](const LevelStateData* state) {
    ProgressText.SetValue(fmt::format("{}/{}", state->StepsDone(), state->StepsTotal()));
    // The floor of 1 avoids dividing by zero when a level has no steps. With 3 of 12 done the
    // value is 0.25.
    ProgressValue.SetValue(static_cast<float>(state->StepsDone()) /
                           static_cast<float>(std::max(state->StepsTotal(), 1)));
  };
  // Assigning drops the previous level's watch, so its late changes can't overwrite the new
  // progress. The direct call then shows the starting count without waiting for a step.
  _stepsWatch = level.LevelStateData.OnDataChanged().Subscribe(showSteps);
  showSteps(&level.LevelStateData);
  RefreshTitle();
}

void CoreHudUIViewModel::RefreshTitle() {
  const auto& level = LevelExecutionCoreSystem->ExecutionData().Value();
  // LevelIndex counts from zero, so index 11 is shown as 12. With no level, only the word and the
  // space remain.
  LevelText.SetValue(_titleWord + " " + (level ? std::to_string(level->LevelIndex + 1) : ""));
}

void CoreHudUIViewModel::OnBackPressed() { LevelExecutionCoreSystem->ExitLevel(LevelEndReason::Quit); }

void CoreHudUIViewModel::OnSettingsPressed(ViewTemplate popupUiView) {
  UiService->OpenViewAsync(std::move(popupUiView), std::make_shared<SettingsPopupUIViewModel>(_settingsType))
      .Forget();
}

void CoreHudUIViewModel::Dispose() {
  // Kept apart from _disposables because it is replaced with each level.
  _stepsWatch.Dispose();
  _disposables.Dispose();
}

}  // namespace Lexora
