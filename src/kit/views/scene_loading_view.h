#pragma once

#include "engine/reactive/subject.h"
#include "engine/tween/ease.h"
#include "engine/ui/controls.h"
#include "kit/views/ui_view.h"

namespace Corvane {

class SceneLoadingUIViewModel : public IUIViewModel {
 public:
  // The fraction of the bar to reach, and the seconds to take.
  Subject<float, float> SetProgressCallback;
  ReactiveProperty<bool> IsLoadingVisible{true};
};

class SceneLoadingUIView : public UIViewOf<SceneLoadingUIViewModel> {
 protected:
  Task<> OnOpenAsync(CancellationToken) override;
  virtual void OnSetProgressCallback(float /*progress*/, float /*duration*/) {}
  void ShowWhileLoadingIsVisible(Ref<Node> part);
};

// Stretches its fill between the sizes and places of two markers.
class ManualSceneLoadingUIView : public SceneLoadingUIView {
 public:
  struct Controls {
    Ref<Node> fill;
    Ref<Node> empty;
    Ref<Node> filled;
    Ref<Node> loadingPart;
    Ease ease = Ease::OutQuad;
  };
  explicit ManualSceneLoadingUIView(Controls controls) : _controls(std::move(controls)) {}

 protected:
  Task<> OnOpenAsync(CancellationToken token) override;
  Task<> OnCloseAsync(CancellationToken) override;
  void OnSetProgressCallback(float progress, float duration) override;

 private:
  Controls _controls;
};

class SliderSceneLoadingUIView : public SceneLoadingUIView {
 public:
  struct Controls {
    Ref<CanvasGroup> canvasGroup;
    Ref<Slider> progressBarFillSlider;
    Ref<Node> loadingPart;
  };
  explicit SliderSceneLoadingUIView(Controls controls) : _controls(std::move(controls)) {}

 protected:
  Task<> OnOpenAsync(CancellationToken token) override;
  Task<> OnCloseAsync(CancellationToken token) override;
  void OnSetProgressCallback(float progress, float duration) override;

 private:
  Controls _controls;
};

Ref<SliderSceneLoadingUIView> BuildSliderLoadingScreen(Node& parent);

}  // namespace Corvane
