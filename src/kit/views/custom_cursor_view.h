/*
 * Declares a base for views that show a picture at the pointer. Derived views can change its
 * position and react to installed scene contexts.
 */
#pragma once

#include <string>

#include "engine/scene/scenes.h"
#include "kit/views/ui_view.h"

namespace Corvane {

class ISceneContextsService;

// Carries no data; it gives the cursor view a model type to be opened and found by.
class CustomCursorUIViewModel : public IUIViewModel {};

// The base class moves image and leaves the other two alone.
struct BaseCustomCursorControls {
  Ref<Node> image;
  Ref<Node> imageDefault;
  Ref<Node> imagePressed;
};

// A picture that follows the pointer.
class BaseCustomCursorUIView : public ViewWith<UIViewOf<CustomCursorUIViewModel>, BaseCustomCursorControls> {
 public:
  using ViewWith::ViewWith;

  INJECT_CONSTRUCT
  void Construct(Ref<ISceneContextsService> sceneContextsService);

 protected:
  Task<> OnOpenAsync(CancellationToken) override;
  Task<> OnCloseAsync(CancellationToken) override;
  virtual Vec2 PointerPosition() const;
  virtual void OnSceneContextInstalled(const std::string& /*id*/, SceneContext& /*context*/) {}

 private:
  void Update() override;

  bool _isRunning = false;
};

}  // namespace Corvane
