/*
 * Draws the custom cursor and, once the "Core" scene is installed, swaps between a default and a
 * pressed picture as screen input starts and ends. While input is simulated the cursor follows the
 * input system's position instead of the base class's pointer.
 */
#include "screens/game_cursor_view.h"

#include "kit/kit.h"
#include "puzzle/api/i_input_core_system.h"
#include "puzzle/api/i_level_execution_core_system.h"

namespace Lexora {

Ref<CustomCursorUIView> BuildCustomCursor(Node& parent) {
  using namespace Kit;
  // Puts the arrow's tip on the pointer.
  constexpr Vec2 TipOffset{36, -39};
  // Both pictures share size and offset, so swapping them does not move the tip. The pressed one
  // starts hidden.
  CustomCursorUIView::Controls c;
  const Widget cursor =
      Box({}, Picture("cursor/default", Vec2(96)).At(Anchor::Center, TipOffset).Bind(&c.imageDefault),
          Picture("cursor/pressed", Vec2(96)).At(Anchor::Center, TipOffset).Hidden().Bind(&c.imagePressed));
  return Screen(parent, Layer::Cursor, cursor.Bind(&c.image)).Add<CustomCursorUIView>(c);
}

// Falls back to the base pointer before the first level, when there is no input system yet.
Vec2 CustomCursorUIView::PointerPosition() const {
  return _inputCoreSystem && _inputCoreSystem->IsSimulated() ? _inputCoreSystem->InputPosition()
                                                             : BaseCustomCursorUIView::PointerPosition();
}

void CustomCursorUIView::OnSceneContextInstalled(const std::string& id, SceneContext& context) {
  if (id != "Core") return;
  // Drops the handlers of the previous level, which would otherwise pile up with each install.
  _levelSubscriptions.Dispose();
  const Container& scene = context.GetContainer();
  _inputCoreSystem = scene.Resolve<IInputCoreSystem>();
  // Ends simulation with the level, which gives the cursor back to the real pointer.
  _levelSubscriptions += scene.Resolve<ILevelExecutionCoreSystem>()->OnLevelCompleted().Subscribe(
      [this] { _inputCoreSystem->SetIsSimulated(false); });
  _levelSubscriptions += _inputCoreSystem->OnScreenInputStart().Subscribe([this] { ShowPressed(true); });
  _levelSubscriptions += _inputCoreSystem->OnScreenInputEnd().Subscribe([this] { ShowPressed(false); });
  // A release during a block is never reported.
  _levelSubscriptions += _inputCoreSystem->BlockModeProperty().Subscribe([this] { ShowPressed(false); });
}

// Keeps exactly one of the two pictures active.
void CustomCursorUIView::ShowPressed(bool pressed) {
  _controls.imagePressed->SetActive(pressed);
  _controls.imageDefault->SetActive(!pressed);
}

}  // namespace Lexora
