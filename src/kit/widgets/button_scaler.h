/*
 * Declares a component that scales its node down on a press and back on release or exit.
 */
#pragma once

#include "engine/ui/input.h"
#include "utility/namespaces.h"

namespace Corvane {

// Makes its node give way under the finger.
class ButtonScaler : public Component, public IPointerHandler {
 public:
  float pressedScale = 0.9f;
  float duration = 0.1f;

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { Restore(); }
  void OnPointerExit(const PointerEvent&) override { Restore(); }

 protected:
  // Later targets are worked out from this scale and not the current one, so repeated presses do
  // not drift: 1 goes to 0.9 and back to 1.
  void OnCreate() override { _originalScale = GetNode().Scale(); }

 private:
  void Restore();

  Vec2 _originalScale{1};
};

}  // namespace Corvane
