/*
 * Shrinks the node to pressedScale times its original scale on press; Restore springs it back with
 * a slight overshoot.
 */
#include "ui/widgets/button_scaler.h"

#include "engine/tween/tweens.h"

namespace Corvane {

void ButtonScaler::OnPointerDown(const PointerEvent&) {
  Tweens::Kill(GetNode());
  Tweens::Scale(GetNode(), _originalScale * pressedScale, duration);
}

void ButtonScaler::Restore() { Tweens::Scale(GetNode(), _originalScale, duration).SetEase(Ease::OutBack); }

}  // namespace Corvane
