/*
 * Connects loading code to the loading screen through a view model: progress and duration are
 * pushed into SetProgressCallback, and the open view passes them to OnSetProgressCallback, which
 * the slider view overrides to move its bar.
 */
#pragma once

#include "engine/reactive/subject.h"
#include "engine/ui/controls.h"
#include "ui/framework/ui_view.h"

namespace Corvane {

class SceneLoadingUIViewModel : public IUIViewModel {
 public:
  // The fraction of the bar to reach, and the seconds to take.
  Subject<float, float> SetProgressCallback;
  ReactiveProperty<bool> IsLoadingVisible{true};
};

class SceneLoadingUIView : public UIViewOf<SceneLoadingUIViewModel> {
 protected:
  // An override has to call this one, since it makes the subscription.
  Task<> OnOpenAsync(CancellationToken) override;
  virtual void OnSetProgressCallback(float /*progress*/, float /*duration*/) {}
};

class SliderSceneLoadingUIView : public SceneLoadingUIView {
 public:
  // Both are used without a null check, so neither may be empty.
  struct Controls {
    Ref<CanvasGroup> canvasGroup;
    Ref<Slider> progressBarFillSlider;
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
