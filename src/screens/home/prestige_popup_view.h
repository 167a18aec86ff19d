#pragma once

#include "engine/ui/controls.h"
#include "screens/api/prestige_popup_view_model.h"

namespace Lexora {

class PrestigePopupUIView : public UIViewOf<PrestigePopupUIViewModel> {
 public:
  struct Controls {
    Ref<ButtonControl> closeButton;
    Ref<ButtonControl> okButton;
    Ref<ButtonControl> acceptButton;
  };
  explicit PrestigePopupUIView(Controls controls) : _controls(std::move(controls)) {}

 protected:
  Task<> OnOpenAsync(CancellationToken) override;

 private:
  Controls _controls;
};

Ref<PrestigePopupUIView> BuildPrestigePopup(Node& parent);

}  // namespace Lexora
