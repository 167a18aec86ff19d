/*
 * Opens the HUD when the scene context is installed and counts the reasons for blocking input. A
 * missing level, an open view and outside callers such as the level intro each add to one counter
 * in BlockUI, which tells the input system and the HUD when the total crosses zero. Each block
 * therefore has to be given back exactly once.
 */
#include "puzzle/flow/ui_core_system.h"

#include "debug/api/core_debug_view_model.h"
#include "framework/scenes/scene_services.h"
#include "framework/system/game_start_settings.h"
#include "kit/views/i_ui_service.h"
#include "kit/views/scene_loading_view.h"
#include "puzzle/api/i_game_generic_service.h"
#include "puzzle/api/i_input_core_system.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "screens/api/common_hud_view_model.h"
#include "screens/api/core_hud_view_model.h"

namespace Lexora {

void UICoreSystem::Construct(Ref<ISceneContextsService> sceneContextsService,
                             Ref<ILevelExecutionCoreSystem> levelExecutionCoreSystem,
                             Ref<IUIService> uiService, Ref<IInputCoreSystem> inputCoreSystem,
                             Ref<IGameGenericService> gameGenericService) {
  _levelExecutionCoreSystem = levelExecutionCoreSystem;
  _uiService = uiService;
  _inputCoreSystem = inputCoreSystem;
  _gameGenericService = gameGenericService;
  // Subscribed here and not in OnInitializeAsync, so the HUD does not depend on that later step
  // having run.
  _disposables += sceneContextsService->OnSceneContextInstalledStream().Subscribe([this] { CreateUI(); });
}

Task<> UICoreSystem::OnInitializeAsync(CancellationToken) {
  // Null adds a block and a level takes it away. This stays balanced because DestroyLevel
  // publishes null just when a level was set, so the two alternate.
  _disposables += _levelExecutionCoreSystem->ExecutionData().Subscribe(
      [this](const ILevelExecutionCoreSystem::Level& level) { BlockUI(level == nullptr); });
  _disposables += _uiService->OnBeforeOpenView().Subscribe(
      [this](const Ref<IUIViewModel>& model) { BlockWhileOpen(model); });
  // A view left over from the last scene has no block to give back.
  _disposables += _uiService->OnAfterCloseView().Subscribe([this](const Ref<IUIViewModel>& model) {
    if (std::erase(_blockingViews, model) > 0) BlockUI(false);
  });
  // The loading screen may have opened before the subscription above existed, so its block is
  // added by hand. Its closing is then handled like that of any other view.
  if (const auto loadingScreen = _uiService->TryGetModel<SceneLoadingUIViewModel>()) {
    BlockWhileOpen(loadingScreen);
  }
  return {};
}

void UICoreSystem::BlockWhileOpen(const Ref<IUIViewModel>& model) {
  // The HUD and the debug panel stay open for the whole level.
  if (model.As<CommonHudUIViewModel>() || model.As<CoreHudUIViewModel>() || model.As<CoreDebugUIViewModel>())
    return;
  // Remembered so that closing the view lifts a block just if it had added one.
  _blockingViews.push_back(model);
  BlockUI(true);
}

// Both open at once: the level starts in this frame, and its modules look for their anchors.
void UICoreSystem::CreateUI() {
  _hudViewModel = std::make_shared<CommonHudUIViewModel>(SettingsType::Game, true);
  // BlockUI passes on changes alone, so a HUD created while input is already blocked has to be
  // given the current state.
  _hudViewModel->IsBlockerEnabled.SetValue(_isUIBlocked);
  _coreViewModel = std::make_shared<CoreHudUIViewModel>(SettingsType::Game);
  _uiService->OpenViewAsync(_templates.commonHud, _hudViewModel).Forget();
  _uiService->OpenViewAsync(_templates.coreHud, _coreViewModel).Forget();
  if (_templates.coreDebug && _gameGenericService->GameStartSettings().Debug) {
    _debugViewModel = std::make_shared<CoreDebugUIViewModel>();
    _uiService->OpenViewAsync(_templates.coreDebug, _debugViewModel).Forget();
  }
}

void UICoreSystem::OnRelease() {
  // Without the service no view can have been opened by this system.
  if (!_uiService) return;
  if (_debugViewModel) _uiService->CloseViewAsync(_debugViewModel).Forget();
  _uiService->CloseViewAsync(_coreViewModel).Forget();
  _uiService->CloseViewAsync(_hudViewModel).Forget();
}

// Blocks nest: two calls with true take the counter from 0 to 2, and input opens again after the
// second call with false, not the first.
void UICoreSystem::BlockUI(bool shouldBlock) {
  _blockCounter += shouldBlock ? 1 : -1;
  const bool blocked = _blockCounter > 0;
  // Going from 1 to 2 or from 2 to 1 changes nothing for the player, so nothing is sent on.
  if (std::exchange(_isUIBlocked, blocked) == blocked) return;
  if (_inputCoreSystem) _inputCoreSystem->BlockModeProperty().SetValue(blocked);
  // The HUD does not exist until CreateUI has run; it picks up the state there.
  if (_hudViewModel) _hudViewModel->IsBlockerEnabled.SetValue(blocked);
}

// Counted apart from BlockUI, so either can be blocked without the other.
void UICoreSystem::BlockResourceButtons(bool shouldBlock) {
  _resourceButtonsBlockCounter += shouldBlock ? 1 : -1;
  _resourceButtonsBlocked.SetValue(_resourceButtonsBlockCounter > 0);
}

}  // namespace Lexora
