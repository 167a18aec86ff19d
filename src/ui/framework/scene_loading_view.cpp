/*
 * Shows loading progress as a slider driven by the view model's SetProgressCallback. Opening
 * resets the screen and subscribes, each report then animates the slider, and closing fades the
 * whole canvas group out.
 */
#include "ui/framework/scene_loading_view.h"

#include "engine/async/waits.h"
#include "engine/tween/tweens.h"
#include "ui/kit/kit.h"

namespace Corvane {

Ref<SliderSceneLoadingUIView> BuildSliderLoadingScreen(Node& parent) {
  using namespace Kit;
  SliderSceneLoadingUIView::Controls c;
  return Screen(parent, Layer::Loading, Backdrop(), Picture("logo", {860, 250}).At(Anchor::Center, {0, 260}),
                Column({.gap = Space::M}, ProgressSlider({640, 52}, &c.progressBarFillSlider),
                       Label(Ui("loading"), TextStyle::Heading))
                    .At(Anchor::Center, {0, -160}))
      .With<CanvasGroup>()
      .Bind(&c.canvasGroup)
      .Add<SliderSceneLoadingUIView>(c);
}

Task<> SceneLoadingUIView::OnOpenAsync(CancellationToken) {
  _disposables += DerivedModel().SetProgressCallback.Subscribe(
      [this](float progress, float duration) { OnSetProgressCallback(progress, duration); });
  return {};
}

Task<> SliderSceneLoadingUIView::OnOpenAsync(CancellationToken token) {
  // Closing leaves the alpha at 0, so a view that is opened again has to be reset first.
  _controls.progressBarFillSlider->SetValue(0);
  _controls.canvasGroup->SetAlpha(1);
  return SceneLoadingUIView::OnOpenAsync(token);
}

Task<> SliderSceneLoadingUIView::OnCloseAsync(CancellationToken token) {
  // A cancelled fade ends the close normally instead of throwing.
  co_await SuppressCancellation(Tweens::Fade(*_controls.canvasGroup, 0, 0.3f).AsTask(token));
}

void SliderSceneLoadingUIView::OnSetProgressCallback(float progress, float duration) {
  Slider& slider = *_controls.progressBarFillSlider;
  // The bar doesn't move back: at 0.6, a report of 0.4 is dropped and a running tween goes on. The
  // comparison is with the value shown, not with the last target.
  if (progress < slider.Value()) return;
  Tweens::Kill(slider);
  Tweens::Float(slider, slider.Value(), progress, duration,
                [&slider](float value) { slider.SetValue(value); });
}

}  // namespace Corvane
