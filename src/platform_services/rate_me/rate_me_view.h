/*
 * Declares the rating popup, its buttons and the model through which it reports the answer.
 */
#pragma once

#include "engine/ui/controls.h"
#include "kit/views/ui_view.h"

namespace Corvane {

// Carries no state, just the two possible answers as events; the view raises them and the service
// listens.
class RateMeUiViewModel : public IUIViewModel {
 public:
  Subject<> AcceptCommand;
  Subject<> RejectCommand;
};

struct RateMeControls {
  Ref<ButtonControl> accept;
  Ref<ButtonControl> reject;
  // May be absent.
  Ref<ButtonControl> close;
};

class RateMeUIView : public ViewWith<FadingView<RateMeUiViewModel>, RateMeControls> {
 public:
  using ViewWith::ViewWith;

 protected:
  Task<> OnOpenAsync(CancellationToken) override;
};

Ref<RateMeUIView> BuildRateMePopup(Node& parent);

}  // namespace Corvane
