#pragma once

#include "kit/views/custom_cursor_view.h"

namespace Lexora {

class IInputCoreSystem;

// In a level it also shows presses, and the simulated touches of autoplay.
class CustomCursorUIView : public BaseCustomCursorUIView {
 public:
  using BaseCustomCursorUIView::BaseCustomCursorUIView;

 protected:
  Vec2 PointerPosition() const override;
  void OnSceneContextInstalled(const std::string& id, SceneContext& context) override;
  void OnDestroy() override { _levelSubscriptions.Dispose(); }

 private:
  void ShowPressed(bool pressed);

  Ref<IInputCoreSystem> _inputCoreSystem;
  DisposableBag _levelSubscriptions;
};

Ref<CustomCursorUIView> BuildCustomCursor(Node& parent);

}  // namespace Lexora
