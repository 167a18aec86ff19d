/*
 * Shrinks a node when it is pressed and springs it back on release, both measured from the scale
 * stored at creation.
 */
#include "kit/widgets/button_scaler.h"

#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"

namespace Corvane {

void ButtonScaler::OnPointerDown(const PointerEvent&) {
  const Ref<Selectable> control = GetNode().Get<Selectable>();
  if (control && !control->CanInteract()) return;
  // Ends tweens still running on the node, so that a spring-back does not fight the press.
  Tweens::Kill(GetNode());
  Tweens::Scale(GetNode(), _originalScale * pressedScale, duration);
}

void ButtonScaler::Restore() { Tweens::Scale(GetNode(), _originalScale, duration).SetEase(Ease::OutBack); }

}  // namespace Corvane
