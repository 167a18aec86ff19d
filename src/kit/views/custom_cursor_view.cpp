/*
 * Moves a picture to the pointer on each update between opening and closing, and passes installed
 * scene contexts to a hook for derived views.
 */
#include "kit/views/custom_cursor_view.h"

#include "engine/ui/input.h"
#include "framework/scenes/scene_services.h"

namespace Corvane {

void BaseCustomCursorUIView::Construct(Ref<ISceneContextsService> sceneContextsService) {
  // Subscribed at injection, not at opening, so the hook can also run while the picture is not
  // following.
  Own(sceneContextsService->OnSceneContextInstalledStream().Subscribe(
      [this](const std::string& id, const Ref<SceneContext>& context) {
        OnSceneContextInstalled(id, *context);
      }));
}

Task<> BaseCustomCursorUIView::OnOpenAsync(CancellationToken) {
  _isRunning = true;
  return {};
}

Task<> BaseCustomCursorUIView::OnCloseAsync(CancellationToken) {
  _isRunning = false;
  return {};
}

Vec2 BaseCustomCursorUIView::PointerPosition() const { return Input::Get().Position(); }

void BaseCustomCursorUIView::Update() {
  if (_isRunning) _controls.image->SetPosition(PointerPosition());
}

}  // namespace Corvane
