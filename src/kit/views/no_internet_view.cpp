/*
 * Builds a popup above the loading layer and makes its card bounce at each press of the button,
 * which does nothing else here.
 */
#include "kit/views/no_internet_view.h"

#include "kit/kit.h"
#include "utility/animation/tween_utility.h"

namespace Corvane {
namespace {
constexpr TweenExplodeBounceData Bounce{.InitialScaleIncrease = 1.06f, .Duration = 0.12f};
}

Ref<NoInternetUIView> BuildNoInternetPopup(Node& parent) {
  using namespace Kit;
  // The builders below fill this through the pointers they are given, so Add, which hands it to
  // the view, comes last.
  NoInternetUIView::Controls c;
  return Popup(parent,
               {.title = Ui("no_internet_title"), .layer = Layer::AboveLoading, .card = &c.bounceRoot},
               Picture("illustrations/no_connection", {480, 360}),
               Label(Ui("no_internet_text"), TextStyle::Body),
               Button("Retry", Ui("try_again"), ButtonStyle::Primary, &c.button))
      .Add<NoInternetUIView>(c);
}

Task<> NoInternetUIView::OnOpenAsync(CancellationToken) {
  _disposables += _controls.button->OnClick().Subscribe([this] {
    // Ends a bounce still running, so two never scale the card at once.
    Tweens::Kill(*_controls.bounceRoot, true);
    TweenUtility::ExplodeBounce(*_controls.bounceRoot, Bounce);
  });
  return {};
}

}  // namespace Corvane
