/*
 * Declares the prestige popup's view, whose button references the builder fills and OnOpenAsync
 * reads.
 */
#pragma once

#include "engine/ui/controls.h"
#include "screens/api/prestige_popup_view_model.h"

namespace Lexora {

// Every reference must be bound before the view opens, as OnOpenAsync uses them without a test.
struct PrestigePopupControls {
  Ref<ButtonControl> closeButton;
  Ref<ButtonControl> okButton;
  Ref<ButtonControl> acceptButton;
};

class PrestigePopupUIView : public ViewWith<UIViewOf<PrestigePopupUIViewModel>, PrestigePopupControls> {
 public:
  using ViewWith::ViewWith;

 protected:
  Task<> OnOpenAsync(CancellationToken) override;
};

Ref<PrestigePopupUIView> BuildPrestigePopup(Node& parent);

}  // namespace Lexora
