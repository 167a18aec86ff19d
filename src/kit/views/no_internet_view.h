#pragma once

#include "engine/ui/controls.h"
#include "kit/views/ui_view.h"

namespace Corvane {

class NoInternetUIViewModel : public IUIViewModel {};

struct NoInternetControls {
  Ref<Node> bounceRoot;
  Ref<ButtonControl> button;
};

// Stays up until the network service closes it; its button only nudges the card.
class NoInternetUIView : public ViewWith<FadingView<NoInternetUIViewModel>, NoInternetControls> {
 public:
  using ViewWith::ViewWith;

 protected:
  Task<> OnOpenAsync(CancellationToken) override;
};

Ref<NoInternetUIView> BuildNoInternetPopup(Node& parent);

}  // namespace Corvane
