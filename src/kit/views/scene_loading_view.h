/*
 * Couples a loading screen to its progress through a model, whose subject and property are the
 * inputs. The base view forwards them, and the two derived views differ in what they move: a node
 * between two markers, or a slider.
 */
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
  // An override must call this one, or its OnSetProgressCallback is not reached.
  Task<> OnOpenAsync(CancellationToken) override;
  virtual void OnSetProgressCallback(float /*progress*/, float /*duration*/) {}
  // The subscription ends when the view's close begins, after which the part keeps its last state.
  void ShowWhileLoadingIsVisible(Ref<Node> part);
};

struct ManualSceneLoadingControls {
  // Only this node is moved; the two markers are read for their size and place.
  Ref<Node> fill;
  Ref<Node> empty;
  Ref<Node> filled;
  Ref<Node> loadingPart;
  Ease ease = Ease::OutQuad;
};

// Stretches its fill between the sizes and places of two markers.
class ManualSceneLoadingUIView : public ViewWith<SceneLoadingUIView, ManualSceneLoadingControls> {
 public:
  using ViewWith::ViewWith;

 protected:
  Task<> OnOpenAsync(CancellationToken token) override;
  Task<> OnCloseAsync(CancellationToken) override;
  void OnSetProgressCallback(float progress, float duration) override;
};

struct SliderSceneLoadingControls {
  Ref<CanvasGroup> canvasGroup;
  Ref<Slider> progressBarFillSlider;
  Ref<Node> loadingPart;
};

class SliderSceneLoadingUIView : public ViewWith<SceneLoadingUIView, SliderSceneLoadingControls> {
 public:
  using ViewWith::ViewWith;

 protected:
  Task<> OnOpenAsync(CancellationToken token) override;
  Task<> OnCloseAsync(CancellationToken token) override;
  void OnSetProgressCallback(float progress, float duration) override;
};

Ref<SliderSceneLoadingUIView> BuildSliderLoadingScreen(Node& parent);

}  // namespace Corvane
