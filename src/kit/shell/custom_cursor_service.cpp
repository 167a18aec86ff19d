/*
 * Listens for installed scene contexts and opens the cursor view on the first whose id is in the
 * settings; releasing the service closes it.
 */
#include "kit/shell/custom_cursor_service.h"

#include "framework/core_systems/core_system.h"
#include "kit/views/custom_cursor_view.h"
#include "kit/views/i_ui_service.h"

namespace Corvane {

void CustomCursorService::Construct(Ref<IUIService> uiService,
                                    Ref<ISceneContextsService> sceneContextsService) {
  _uiService = std::move(uiService);
  _disposables += sceneContextsService->OnSceneContextInstalled().Subscribe(
      [this](const std::string& id, const Ref<SceneContext>& context) {
        OnSceneContextInstalled(id, *context);
      });
}

void CustomCursorService::OnSceneContextInstalled(const std::string& id, const SceneContext& context) {
  if (_hasOpened || std::ranges::count(_settings->Contexts, id) == 0) return;
  if (const auto ui = context.GetContainer().TryResolve<IUICoreSystem>()) ui->BlockUI(false);
  // Set before the view opens and never reset, so a second listed context, such as Core after
  // Menu, opens no second cursor.
  _hasOpened = true;
  _uiService->OpenViewAsync(_uiView, std::make_shared<CustomCursorUIViewModel>()).Forget();
}

void CustomCursorService::OnRelease() {
  // Release may come before Construct has set this.
  if (_uiService) _uiService->TryCloseViewAsync<CustomCursorUIViewModel>().Forget();
}

}  // namespace Corvane
