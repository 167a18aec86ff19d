/*
 * Pairs a model that closes its own view with a view that has a close button. A click goes from
 * the button through the view to the model, which asks the UI service to close it.
 */
#pragma once

#include "engine/ui/controls.h"
#include "kit/views/i_ui_service.h"

namespace Corvane {

class ClosePopupViewModel : public IUIViewModel {
 public:
  INJECT_CONSTRUCT
  void Construct(Ref<IUIService> uiService) { _uiService = std::move(uiService); }

  // The model itself identifies the view to close. The click handler does not wait for the close
  // to finish.
  void OnClosePressed() { _uiService->CloseViewAsync(this).Forget(); }

 private:
  Ref<IUIService> _uiService;
};

// For any template whose only control is a close button.
class ClosePopupView : public UIViewOf<ClosePopupViewModel> {
 public:
  explicit ClosePopupView(Ref<ButtonControl> closeButton) : _closeButton(std::move(closeButton)) {}

 protected:
  Task<> OnOpenAsync(CancellationToken) override {
    _disposables += _closeButton->OnClick().Subscribe([this] { DerivedModel().OnClosePressed(); });
    return {};
  }

 private:
  Ref<ButtonControl> _closeButton;
};

}  // namespace Corvane
