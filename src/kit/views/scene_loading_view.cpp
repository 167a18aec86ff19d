/*
 * Drives two kinds of loading bar from the progress that their model publishes. The base view
 * subscribes and passes each report to the bar's own callback, which tweens the bar on from what
 * it shows now. A derived view resets its bar before it calls the base OnOpenAsync, so that
 * reports are measured from the start. A close disposes the subscriptions first, so no report
 * moves a bar that is closing.
 */
#include "kit/views/scene_loading_view.h"

#include "engine/async/waits.h"
#include "engine/tween/tweens.h"
#include "kit/kit.h"

namespace Corvane {

Ref<SliderSceneLoadingUIView> BuildSliderLoadingScreen(Node& parent) {
  using namespace Kit;
  SliderSceneLoadingUIView::Controls c;
  return Screen(parent, Layer::Loading, Backdrop(), Picture("logo", {860, 250}).At(Anchor::Center, {0, 260}),
                Column({.gap = Space::M}, ProgressSlider({640, 52}, &c.progressBarFillSlider),
                       Label(Ui("loading"), TextStyle::Heading))
                    .At(Anchor::Center, {0, -160})
                    .Bind(&c.loadingPart))
      .With<CanvasGroup>()
      .Bind(&c.canvasGroup)
      .Add<SliderSceneLoadingUIView>(c);
}

Task<> SceneLoadingUIView::OnOpenAsync(CancellationToken) {
  _disposables += DerivedModel().SetProgressCallback.Subscribe(
      [this](float progress, float duration) { OnSetProgressCallback(progress, duration); });
  return {};
}

void SceneLoadingUIView::ShowWhileLoadingIsVisible(Ref<Node> part) {
  _disposables +=
      DerivedModel().IsLoadingVisible.Subscribe([part](bool visible) { part->SetActive(visible); });
}

Task<> ManualSceneLoadingUIView::OnOpenAsync(CancellationToken token) {
  // Placed on the empty marker, the fill reads as a shown progress of 0 in the callback below.
  _controls.fill->SetSizeDelta(_controls.empty->SizeDelta());
  _controls.fill->SetPosition(_controls.empty->Position());
  ShowWhileLoadingIsVisible(_controls.loadingPart);
  return SceneLoadingUIView::OnOpenAsync(token);
}

Task<> ManualSceneLoadingUIView::OnCloseAsync(CancellationToken) {
  Tweens::Kill(*_controls.fill);
  return {};
}

void ManualSceneLoadingUIView::OnSetProgressCallback(float progress, float duration) {
  Node& fill = *_controls.fill;
  const Node &empty = *_controls.empty, &filled = *_controls.filled;
  const float span = filled.SizeDelta().x - empty.SizeDelta().x;
  // Progress is read back from the width on screen. With markers 100 and 500 wide and a fill of
  // 300, it is 200 / 400 = 0.5. Markers of equal width count as 0, which avoids a division by
  // zero.
  const float shown = span == 0 ? 0 : Clamp01((fill.SizeDelta().x - empty.SizeDelta().x) / span);
  // Compared with the bar as it stands, not with its last target: with 0.5 shown, 0.4 is dropped,
  // while 0.6 replaces a running tween to 0.8.
  if (progress < shown) return;
  progress = Clamp01(progress);
  Tweens::Kill(fill);
  Tweens::SizeDelta(fill, Lerp(empty.SizeDelta(), filled.SizeDelta(), progress), duration)
      .SetEase(_controls.ease);
  Tweens::LocalMove(fill, Lerp(empty.LocalPosition(), filled.LocalPosition(), progress), duration)
      .SetEase(_controls.ease);
}

Task<> SliderSceneLoadingUIView::OnOpenAsync(CancellationToken token) {
  _controls.progressBarFillSlider->SetValue(0);
  _controls.canvasGroup->SetAlpha(1);
  ShowWhileLoadingIsVisible(_controls.loadingPart);
  return SceneLoadingUIView::OnOpenAsync(token);
}

Task<> SliderSceneLoadingUIView::OnCloseAsync(CancellationToken token) {
  // The view is no IFadeAbleView, so UIService does not fade it and it fades itself. A cancelled
  // wait does not throw, so the close goes on.
  co_await SuppressCancellation(Tweens::Fade(*_controls.canvasGroup, 0, 0.3f).AsTask(token));
}

void SliderSceneLoadingUIView::OnSetProgressCallback(float progress, float duration) {
  Slider& slider = *_controls.progressBarFillSlider;
  if (progress < slider.Value()) return;
  Tweens::Kill(slider);
  Tweens::Float(slider, slider.Value(), progress, duration,
                [&slider](float value) { slider.SetValue(value); });
}

}  // namespace Corvane
