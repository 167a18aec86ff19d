#pragma once

#include <string>

#include "engine/scene/scenes.h"
#include "kit/views/ui_view.h"

namespace Corvane {

class ISceneContextsService;

class CustomCursorUIViewModel : public IUIViewModel {};

// A picture that follows the pointer.
class BaseCustomCursorUIView : public UIViewOf<CustomCursorUIViewModel> {
 public:
  struct Controls {
    Ref<Node> image;
    Ref<Node> imageDefault;
    Ref<Node> imagePressed;
  };
  explicit BaseCustomCursorUIView(Controls controls) : _controls(std::move(controls)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<ISceneContextsService> sceneContextsService);

 protected:
  Task<> OnOpenAsync(CancellationToken) override;
  Task<> OnCloseAsync(CancellationToken) override;
  virtual Vec2 PointerPosition() const;
  virtual void OnSceneContextInstalled(const std::string& /*id*/, SceneContext& /*context*/) {}

  Controls _controls;

 private:
  void Update() override;

  bool _isRunning = false;
};

}  // namespace Corvane
