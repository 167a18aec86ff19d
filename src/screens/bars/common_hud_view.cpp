/*
 * Lays out the top bar, with the coin counter on the left and the offer, shop and settings buttons
 * on the right, and ties it to its model. Taps go to the model, while its properties switch the
 * blocker and the shop badge. The coin text is pulled: a change only signals, and the view then
 * asks the model for the amount to display.
 */
#include "screens/bars/common_hud_view.h"

#include "kit/kit.h"
#include "kit/motion.h"
#include "kit/widgets/resources_bar.h"
#include "screens/api/i_animation_service.h"
#include "screens/settings/settings_popup_view.h"

namespace Lexora {
namespace {

using namespace Kit;

constexpr float Margin = 40;
constexpr float RowY = -104;

// Flying coins join this node, and find the counter as its first text.
Widget CoinCounter(CommonHudUIView::Controls& c) {
  // Shared by the glow, the coin and the sparkles so that all three stay centred on one spot;
  // moving one alone would break the effect apart.
  constexpr Vec2 CoinPlace{52, 0};
  Ref<Node> plus;
  Ref<Image> light;
  const Widget pill =
      Box({320, 88},
          Label(Fixed(""), TextStyle::Heading, &c.coinsInfo).Named("CoinCount").Stretch({72, 8, 84, 8}),
          Box({80, 84}, Icon("plus", 46).At(Anchor::Center, {0, 4}))
              .Plate("ButtonPlus")
              .At(Anchor::Right, {-36, 0})
              .Bind(&plus))
          .Plate("CoinPill");
  // The box is 40 wider than the 320 pill, which is pinned right, so the coin can hang over the
  // pill's left end.
  const Widget bar =
      Box({360, 120}, Pressable(pill, "Coins", &c.coinsButton).Pinned(Anchor::Right),
          Picture("effects/glow", Vec2(240), &light)
              .Tint("CoinGlow")
              .At(Anchor::Left, CoinPlace)
              .Anchored("IcoHudLight"),
          Icon("coin", 108).At(Anchor::Left, CoinPlace).Anchored(HudAnchorOf(ResourceType::Coins)),
          Sparkles(0, 420).At(Anchor::Left, CoinPlace).Anchored("CoinsHudParticles"));
  light->SetEnabled(false);
  light->KeepReady();
  // This canvas belongs to the counter alone, so the counter can be sorted above a popup without
  // lifting the rest of the top bar.
  const Ref<Canvas> canvas = bar.Add<Canvas>(Layer::AbovePopup, false);
  return bar.With<ResourcesBar>(canvas, std::vector<ResourceBarData>{{c.coinsButton, plus}})
      .Anchored(ResourcesBar::AnchorName);
}

}  // namespace

Ref<CommonHudUIView> BuildTopBar(Node& parent) {
  CommonHudUIView::Controls c{.settingsUIView = &BuildSettingsPopup};
  const Widget shop =
      IconButton("Shop", "shop", ButtonStyle::Secondary, &c.shopButton)
          .Holding(Badge(Fixed("!")).Scaled(0.75f).At(Anchor::TopRight, {-10, -8}).Bind(&c.shopIndicator));
  // An empty holder of icon button size: BuildOfferButton needs a parent node, and the row needs a
  // box to lay out.
  const Widget offer = Box(Vec2(Metrics::IconButtonSize));
  c.offerButton = LiveOps::BuildOfferButton(offer.GetNode());
  const Widget buttons = Row({.gap = Space::M}, offer, shop,
                             IconButton("Settings", "gear", ButtonStyle::Secondary, &c.settingsButton));
  // Leaves a margin of 40 on both sides, hence the canvas width less 80.
  const Widget strip = Box({CanvasSize.x - 2 * Margin, 120}, CoinCounter(c).Pinned(Anchor::Left),
                           buttons.Pinned(Anchor::Right));
  // The blocker comes after the strip and stretches over the whole screen, so while active it
  // takes the taps meant for the buttons.
  return Screen(parent, Layer::Bars, strip.At(Anchor::Top, {0, RowY}),
                Widget("Blocker").Stretch().Blocking().Bind(&c.uiBlocker))
      .Add<CommonHudUIView>(c);
}

Task<> CommonHudUIView::OnOpenAsync(CancellationToken) {
  CommonHudUIViewModel& model = DerivedModel();
  _disposables += _controls.settingsButton->OnClick().Subscribe([this] { OnSettingsPressed(); });
  // The strings tell the shop which button was used. The model passes them on inside a level; on
  // the home screen it switches tabs and ignores them.
  _disposables += _controls.coinsButton->OnClick().Subscribe([&model] { model.OnShopPressed("Coin"); });
  _disposables += _controls.shopButton->OnClick().Subscribe([&model] { model.OnShopPressed("Shop"); });
  _controls.shopButton->GetNode().SetActive(model.HasShopButton());
  _disposables += model.IsBlockerEnabled.Subscribe([this](bool on) { _controls.uiBlocker->SetActive(on); });
  _disposables +=
      model.AreFreeShopItemsAvailable.Subscribe([this](bool on) { _controls.shopIndicator->SetActive(on); });

  if (_controls.offerButton) {
    // Empty outside a level, where the model has hidden the button and there is no subscription to
    // keep.
    if (std::optional<Subscription> offer = model.InitializeOfferButton(*_controls.offerButton)) {
      _disposables += std::move(*offer);
    }
  }

  const auto showCoins = [this, &model] {
    _controls.coinsInfo->SetText(std::to_string(model.DisplayedCoins()));
  };
  // The signal carries no amount, so the same function serves for changes and for the first fill.
  // Without the direct call the counter would keep its empty text until the coins change.
  _disposables += model.OnCoinsChanged().Subscribe(showCoins);
  showCoins();
  return {};
}

}  // namespace Lexora
