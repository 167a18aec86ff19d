/*
 * Builds the loading screen and the no-ads popup, and wires the popup when it opens. Its buttons
 * call the view model, which closes the popup or starts the purchase.
 */
#include "monetisation/purchases/iap_views.h"

#include "engine/tween/tweens.h"
#include "kit/kit.h"

namespace Corvane {
namespace {

class Spin : public Component {
 protected:
  // A full turn ends at the angle where it began and linear easing keeps the speed even, so
  // repeated turns join without a jump.
  void OnStart() override { Tweens::Rotate(GetNode(), -360, 1).SetEase(Ease::Linear).SetLoops(-1); }
};

}  // namespace

Ref<IapLoadingView> BuildIapLoadingView(Node& parent) {
  using namespace Kit;
  return Screen(parent, Layer::Loading, Dim(),
                Column({.gap = Space::L},
                       Box(Vec2(240), Picture("shop/spinner", Vec2(240)).With<Spin>(), Icon("coin", 130)),
                       Label(Ui("iap_waiting"), TextStyle::Button)))
      .Add<IapLoadingView>();
}

Ref<NoAdsPopupView> BuildNoAdsPopup(Node& parent) {
  using namespace Kit;
  // The builders fill the controls through the pointers given to them, so c is complete once Popup
  // returns and must reach Add after that.
  NoAdsPopupView::Controls c{.buyLocalization = Ui("iap_buy")};
  return Popup(parent, {.title = Ui("no_ads_title"), .close = &c.closeButton},
               Picture("shop/no_ads", Vec2(380)), Label(Ui("no_ads_text"), TextStyle::Body),
               Label(Ui("no_ads_note"), TextStyle::Caption),
               Button("Buy", ButtonLabel(Fixed(""), ButtonStyle::Primary, &c.priceText), ButtonStyle::Primary,
                      &c.purchaseButton)
                   .Width(620))
      .Add<NoAdsPopupView>(c);
}

Task<> NoAdsPopupView::OnOpenAsync(CancellationToken) {
  _disposables += _controls.closeButton->OnClick().Subscribe([this] { DerivedModel().Close(); });
  _disposables +=
      _controls.purchaseButton->OnClick().Subscribe([this] { DerivedModel().StartPurchase(_iapKey); });
  const LocalizedString& word = _controls.buyLocalization;
  // A resolved word "Buy" and a price "$2" give "Buy $2"; an empty key falls back to "BUY".
  _controls.priceText->SetText((word.key.empty() ? "BUY" : word.Resolve()) + " " +
                               DerivedModel().GetPrice(_iapKey));
  return {};
}

}  // namespace Corvane
