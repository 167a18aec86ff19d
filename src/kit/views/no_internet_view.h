#pragma once

#include "engine/ui/controls.h"
#include "kit/views/ui_view.h"

namespace Corvane {

class NoInternetUIViewModel : public IUIViewModel {};

// Stays up until the network service closes it; its button only nudges the card.
class NoInternetUIView : public FadingView<NoInternetUIViewModel> {
 public:
  struct Controls {
    Ref<Node> bounceRoot;
    Ref<ButtonControl> button;
  };
  explicit NoInternetUIView(Controls controls) : _controls(std::move(controls)) {}

 protected:
  Task<> OnOpenAsync(CancellationToken) override;

 private:
  Controls _controls;
};

Ref<NoInternetUIView> BuildNoInternetPopup(Node& parent);

}  // namespace Corvane
