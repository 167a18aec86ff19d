/*
 * Builds the rating popup and turns its button clicks into the view model's commands, on which the
 * rating service waits.
 */
#include "platform_services/rate_me/rate_me_view.h"

#include "kit/kit.h"

namespace Corvane {

Ref<RateMeUIView> BuildRateMePopup(Node& parent) {
  using namespace Kit;
  // The builders below receive the addresses of these fields to fill in, and the finished set is
  // then handed to the view.
  RateMeUIView::Controls c;
  return Popup(parent, {.title = Ui("rate_title"), .close = &c.close, .layer = Layer::AbovePopup},
               Picture("illustrations/rate_stars", {480, 360}), Label(Ui("rate_text"), TextStyle::Body),
               Column({.gap = Space::M}, Button("Accept", Ui("rate_accept"), ButtonStyle::Primary, &c.accept),
                      Button("Decline", Ui("later"), ButtonStyle::Quiet, &c.reject)))
      .Add<RateMeUIView>(c);
}

Task<> RateMeUIView::OnOpenAsync(CancellationToken) {
  // Declining and closing the popup are the same answer, so both buttons share this handler.
  const auto reject = [this] { DerivedModel().RejectCommand.OnNext(); };
  _disposables += _controls.accept->OnClick().Subscribe([this] { DerivedModel().AcceptCommand.OnNext(); });
  _disposables += _controls.reject->OnClick().Subscribe(reject);
  if (_controls.close) _disposables += _controls.close->OnClick().Subscribe(reject);
  return {};
}

}  // namespace Corvane
