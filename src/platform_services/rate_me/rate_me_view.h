#pragma once

#include "engine/ui/controls.h"
#include "kit/views/ui_view.h"

namespace Corvane {

class RateMeUiViewModel : public IUIViewModel {
 public:
  Subject<> AcceptCommand;
  Subject<> RejectCommand;
};

class RateMeUIView : public FadingView<RateMeUiViewModel> {
 public:
  struct Controls {
    Ref<ButtonControl> accept;
    Ref<ButtonControl> reject;
    // May be absent.
    Ref<ButtonControl> close;
  };
  explicit RateMeUIView(Controls controls) : _controls(std::move(controls)) {}

 protected:
  Task<> OnOpenAsync(CancellationToken) override;

 private:
  Controls _controls;
};

Ref<RateMeUIView> BuildRateMePopup(Node& parent);

}  // namespace Corvane
