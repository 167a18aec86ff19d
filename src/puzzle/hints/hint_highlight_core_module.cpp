/*
 * Waits for a stretch without progress and then pulses one resource button. Events from the grid,
 * the level, the hint system and the ads service lead to ResetState, which ends the current pulse
 * and starts the delay afresh. When the delay runs out, ShowHint picks a button and hands it a
 * callback to ResetState, so the nudge can repeat.
 */
#include "puzzle/hints/hint_highlight_core_module.h"

#include "engine/tween/tweens.h"
#include "kit/views/i_ui_service.h"
#include "monetisation/api/i_ads_service.h"
#include "player_data/api/resource_type.h"
#include "puzzle/api/gameplay_settings.h"
#include "puzzle/api/i_game_generic_service.h"
#include "puzzle/api/i_hint_core_system.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "puzzle/api/i_word_grid_core_system.h"
#include "puzzle/api/level_execution_data.h"
#include "screens/api/resource_button.h"

namespace Lexora {

void HintHighlightCoreModule::Construct(Ref<IUIService> ui, Ref<IHintCoreSystem> hints,
                                        Ref<IWordGridCoreSystem> wordGrid,
                                        Ref<ILevelExecutionCoreSystem> levelExecution,
                                        Ref<IGameGenericService> game, Ref<IAdsService> ads) {
  _ui = ui;
  _hints = hints;
  _wordGrid = wordGrid;
  _levelExecution = levelExecution;
  _game = game;
  _ads = ads;
}

void HintHighlightCoreModule::Initialize() {
  const auto reset = [this] { ResetState(); };
  _disposables += _wordGrid->OnCategoryCompletedStream().Subscribe(reset);
  _disposables += _levelExecution->ExecutionData().Subscribe(reset);
  _disposables += _hints->OnHintUsed().Subscribe(reset);
  _disposables += _hints->OnLensHintUsed().Subscribe(reset);
  _disposables += _ads->OnReceivedReward().Subscribe(reset);
}

void HintHighlightCoreModule::Release() {
  Stop();
  _disposables.Dispose();
}

void HintHighlightCoreModule::Stop() {
  _timerTween.Kill();
  // The field is emptied before the animation stops, so anything that call sets off already finds
  // no highlighted button.
  if (const auto button = std::exchange(_highlighted, nullptr)) button->StopHighlightAnimation();
}

void HintHighlightCoreModule::ResetState() {
  Stop();
  const GameplaySettings& settings = _game->GameplaySettings();
  const auto& level = _levelExecution->ExecutionData().Value();
  // With an unlock index of 5, level index 4 returns here without a timer and 5 starts one.
  if (!level || level->LevelIndex < settings.HintsUnlockLevelIndex) return;
  _timerTween =
      Tweens::DelayedCall(*this, settings.HintsHighlightDelay, [this] { ShowHint(); }).SetUnscaled();
}

void HintHighlightCoreModule::ShowHint() {
  // The lens button is chosen in one case alone: no hints left, a lens in stock and none active.
  // With neither in stock, the hint button is still the one to pulse.
  const bool onlyLensHelps = !_hints->HasResource(ResourceType::Hints) &&
                             _hints->HasResource(ResourceType::Lens) && !_hints->HasActiveLens();
  _highlighted = ResourceButton::Find(*_ui, onlyLensHelps ? ResourceType::Lens : ResourceType::Hints);
  if (_highlighted) _highlighted->PlayHighlightAnimation([this] { ResetState(); });
}

}  // namespace Lexora
