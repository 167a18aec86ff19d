/*
 * Builds the prestige popup and turns its buttons into one answer. The view forwards presses to
 * its model, which stores the start of prestige on acceptance, calls the callback with the answer
 * and then closes the popup.
 */
#include "screens/home/prestige_popup_view.h"

#include "framework/progress/progress_keys.h"
#include "kit/kit.h"

namespace Lexora {

Ref<PrestigePopupUIView> BuildPrestigePopup(Node& parent) {
  using namespace Kit;
  PrestigePopupUIView::Controls c;
  return Popup(parent, {.title = Ui("prestige"), .close = &c.closeButton}, Picture("illustrations/prestige"),
               Label(Ui("prestige_text"), TextStyle::Body),
               Button("Ok", Ui("ok"), ButtonStyle::Primary, &c.okButton),
               Button("Accept", Ui("prestige_start"), ButtonStyle::Primary, &c.acceptButton))
      .Add<PrestigePopupUIView>(c);
}

Task<> PrestigePopupUIView::OnOpenAsync(CancellationToken) {
  PrestigePopupUIViewModel& model = DerivedModel();
  _disposables += _controls.closeButton->OnClick().Subscribe([&model] { model.OnClosePressed(); });
  _disposables += _controls.okButton->OnClick().Subscribe([&model] { model.OnClosePressed(); });
  _disposables += _controls.acceptButton->OnClick().Subscribe([&model] { model.OnAccepted(); });
  // InfoState chooses which of the two buttons is shown: a popup opened without a callback only
  // informs, so it offers Ok and no way to accept.
  _controls.okButton->GetNode().SetActive(model.InfoState);
  _controls.acceptButton->GetNode().SetActive(!model.InfoState);
  return {};
}

void PrestigePopupUIViewModel::Construct(Ref<IUIService> uiService, Ref<IProgressService> progressService,
                                         Ref<IHapticService> hapticService) {
  PopupViewModel::Construct(std::move(uiService), std::move(hapticService));
  _progressService = std::move(progressService);
}

void PrestigePopupUIViewModel::OnClosePressed() {
  PlayLightHaptic();
  Answer(false);
}

void PrestigePopupUIViewModel::OnAccepted() {
  PlayLightHaptic();
  {
    // The inner braces end the batch before Answer runs, so the callback can already rely on both
    // values. Progress 0 counts as begun, since the start page tests for 0 or more.
    const Preferences::Batch batch;
    SetPrestigeProgress(*_progressService, 0);
    SetIsPrestige(*_progressService, true);
  }
  Answer(true);
}

void PrestigePopupUIViewModel::Answer(bool accepted) {
  // The callback is taken out before it is called, so a second press cannot answer twice. It is
  // null in the information popup.
  if (const auto callback = std::exchange(OnPrestigeAccepted, nullptr)) callback(accepted);
  Close();
}

}  // namespace Lexora
