/*
 * Builds the widget trees of the shop's tiles, banners and popup choice. Each builder makes an
 * empty Controls struct, passes the addresses of its Refs to the widgets it creates, and then
 * hands the filled struct to the element component it attaches to the root. That order matters,
 * since a struct passed on before its widgets exist would carry empty Refs. Texts that start out
 * empty are left for the element to write. BuildShopElement picks the builder for a template kind.
 */
#include "monetisation/shop/shop_templates.h"

#include "kit/kit.h"
#include "kit/widgets/custom_button.h"
#include "monetisation/shop/bundle_elements.h"
#include "monetisation/shop/product_elements.h"

namespace Lexora {
namespace {

using namespace Kit;

// Shared by the buttons of the tiles and by PriceButton, which the banners use too. FreeTile also
// derives the room for its words from this width.
constexpr Vec2 TileButton{272, 108};
constexpr Vec2 TileButtonPlace{0, 88};

Widget PriceLabel(ButtonStyle style, Ref<Text>* out) {
  return ButtonLabel(Fixed(""), style, out).FontSize(48);
}

// The glow is 15% larger than the picture, so it shows around the edges: a 216 picture gets a glow
// of 248.4. The icon Ref may be null when the sprite is fixed, as in NoAdsCard.
Widget Glowing(float size, Ref<Image>* icon, Sprite sprite = {}) {
  return Box(Vec2(size), Picture("effects/glow", Vec2(size * 1.15f)).Tint("ShopGlow"),
             Picture(std::move(sprite), Vec2(size), icon));
}

// The root is bound along with the icon and the text, so the element can reach the badge as a
// whole.
Widget CornerLabel(SpecialLabel& label) {
  return Row({.gap = 4, .padding = {12, 0, 22, 0}}, Picture(Sprite(), Vec2(44), &label.icon),
             Label(Fixed(""), TextStyle::Badge, &label.text).FontSize(30).MaxSize({200, 44}))
      .Height(60)
      .Plate("Badge")
      .At(Anchor::Top, {0, -4})
      .Bind(&label.root);
}

// The picture, the amount and one button.
Widget Tile(Ref<Image>* icon, Ref<Text>* amount, const Widget& button, const Widget& corner) {
  return Box(ShopTileSize, Glowing(216, icon).At(Anchor::Top, {0, -138}),
             Label(Fixed(""), TextStyle::Heading, amount).Size({280, 64}).At(Anchor::Bottom, {0, 184}),
             button.At(Anchor::Bottom, TileButtonPlace), corner)
      .Plate("Card");
}

Widget TimerRow(DayCountdown::Controls& timer, float width) {
  return Column({.gap = 4},
                Row({.gap = Space::XS}, Icon("clock", 48),
                    Label(Fixed(""), TextStyle::Heading, &timer.text).FontSize(38).Size({190, 52})),
                ProgressSlider({width, 26}, &timer.progress).Plate("ShopTimerTrack"));
}

Widget FreeTile() {
  FreeShopElement::Controls c;
  constexpr ButtonStyle AdStyle = ButtonStyle::Secondary;
  // The shop gives both buttons of every free tile one size (see BuildShop), so a word too long beside
  // the video icon shrinks them all alike.
  constexpr float FreeSize = 36, VideoIcon = 52;
  // What is left for the word: the button's 272 less the icon's 52 is 220, and the padding on both
  // sides and the gap after the icon come off that.
  constexpr float BesideIcon = TileButton.x - 2 * Space::M - VideoIcon - Space::XS;
  const Widget watch =
      Row({.gap = Space::XS}, Icon("video", VideoIcon),
          ButtonLabel(Ui("free"), AdStyle).FontSize(FreeSize).Tagged(FreeLabelTag).MaxSize({BesideIcon, 70}));
  // The claim button, the ad button and the countdown share the one place that Tile keeps for a
  // button. Each has its own Ref, so the element can handle them separately.
  const Widget actions = Box(
      {},
      Button("Claim", ButtonLabel(Ui("free"), ButtonStyle::Primary).FontSize(FreeSize).Tagged(FreeLabelTag),
             ButtonStyle::Primary, &c.freeButton)
          .Size(TileButton),
      Button("Watch", watch, AdStyle, &c.adsButton).Size(TileButton),
      TimerRow(c.timer, 250).Bind(&c.timerParent));
  const Widget indicator = Badge(Fixed("!")).Scaled(0.8f).At(Anchor::TopRight, {-20, -20}).Bind(&c.indicator);
  return Tile(&c.icon, &c.amount, actions, indicator).With<FreeShopElement>(c);
}

Widget CommonTile() {
  CommonShopElement::Controls c;
  return Tile(&c.icon, &c.amount, PriceButton(&c.purchaseButton, &c.priceText), CornerLabel(c.special))
      .With<CommonShopElement>(c);
}

Widget SoftTile() {
  SoftShopElement::Controls c;
  const ButtonLook& look = LookOf(ButtonStyle::Primary);
  const Widget face =
      Row({.gap = Space::XS}, Icon("coin", 56), PriceLabel(ButtonStyle::Primary, &c.priceText));
  const Widget button = Button("Buy", face, ButtonStyle::Primary, &c.purchaseButton).Size(TileButton);
  // Has to follow the face, because c.priceText is copied here and is filled only once PriceLabel
  // has run. It also has to precede With below, which passes c.customButton on to the element. Add
  // gives back the new component, where With gives back the widget.
  c.customButton = button.Add<CustomButton>(
      CustomButton::Controls{.text = c.priceText,
                             .enabled = {.sprite = look.plate, .material = look.material},
                             .disabled = {.sprite = "ButtonDisabled", .material = "TextOnPlate"}});
  return Tile(&c.icon, &c.amount, button, CornerLabel(c.special))
      .With<SoftShopElement>(c, ResourceUsageType::ShopSoft);
}

// Three reward cells and the price, side by side.
Widget Slot(ShopChoiceData& slot) {
  return Row({.padding = {Space::M, 0, Space::S, 0}},
             Row({.gap = Space::M, .align = Anchor::Left}, RewardCells(slot, 76, 42)).GrowWidth(),
             PriceButton(&slot.Button, &slot.Price))
      .Height(140)
      .FillWidth()
      .Plate("ShopSlot");
}

// Only a title that changes needs the Ref; a fixed one, as in NoAdsCard, leaves it null.
Widget BannerTitle(const LocalizedString& text, Ref<Text>* out = nullptr) {
  return Label(text, TextStyle::Button, out).Aligned(TextAlign::Left).Height(80).FillWidth();
}

Widget BannerNote(const LocalizedString& text) {
  return Label(text, TextStyle::Caption).Tint("OnPlate").Aligned(TextAlign::Left).Height(84).FillWidth();
}

// A wide coloured card: a picture beside a heading, above its purchase slots.
Widget Banner(std::string plate, const Widget& heading, const std::vector<Widget>& slots) {
  return Column({.gap = 12, .padding = {20, 12, 20, 32}}, heading.Height(220).FillWidth(), slots)
      .Width(ShopContentWidth)
      .Plate(std::move(plate));
}

Widget BundleCard(bool daily) {
  BundleShopElement::Controls c;
  // Must come before the loop, which makes one slot for each element: two choices on the daily
  // card, one on the plain bundle. Slot also keeps references into this vector, so it must not
  // grow while they are in use.
  c.offerChoices.resize(daily ? 2 : 1);
  std::vector<Widget> slots;
  for (ShopChoiceData& slot : c.offerChoices) slots.push_back(Slot(slot));

  // The daily card drops the right padding because its timer box closes the row there.
  const Widget heading =
      Row({.gap = Space::M, .padding = {Space::S, 0, daily ? 0 : Space::M, 0}}, Glowing(220, &c.icon),
          Column({}, BannerTitle(Fixed(""), &c.title),
                 BannerNote(Ui(daily ? "shop_daily_note" : "shop_bundle_note")))
              .GrowWidth());
  // The result is not used: Holding adds the timer to the heading itself, so it has to run before
  // Banner places the heading in the card.
  if (daily) heading.Holding(Box({290, 124}, TimerRow(c.timer, 246)).Plate("ShopSlot"));
  return Banner(daily ? "ShopDaily" : "ShopBundle", heading, slots).With<BundleShopElement>(c);
}

// There is a single thing to buy, so the price button sits in the heading and the list of slots is
// empty.
Widget NoAdsCard() {
  NoAdsShopElement::Controls c;
  const Widget heading =
      Row({.gap = Space::M, .padding = Insets::Axes(Space::S, 0)},
          Glowing(220, nullptr, Sprite::Art("shop/no_ads")),
          Column({}, BannerTitle(Ui("no_ads_title")), BannerNote(Ui("shop_no_ads_note"))).GrowWidth(),
          PriceButton(&c.purchaseButton, &c.priceText));
  return Banner("ShopNoAds", heading, {}).With<NoAdsShopElement>(c);
}

}  // namespace

Widget PriceButton(Ref<ButtonControl>* button, Ref<Text>* price) {
  return Button("Buy", PriceLabel(ButtonStyle::Primary, price), ButtonStyle::Primary, button)
      .Size(TileButton);
}

std::vector<Widget> RewardCells(ShopChoiceData& slot, float iconSize, float fontSize) {
  std::vector<Widget> cells;
  // Always three cells, whatever the slot held before. The resize comes first because the widgets
  // below take addresses of the elements, and a later resize could move them.
  slot.Resources.resize(3);
  for (VisualRewardData& cell : slot.Resources) {
    cells.push_back(
        Row({.gap = 6}, Picture(Sprite(), Vec2(iconSize), &cell.Icon),
            Label(Fixed(""), TextStyle::Heading, &cell.Amount).FontSize(fontSize).MaxSize({150, 60})));
  }
  return cells;
}

Widget BuildShopElement(ShopElementTemplate kind) {
  switch (kind) {
    case ShopElementTemplate::Free:
      return FreeTile();
    case ShopElementTemplate::Common:
      return CommonTile();
    case ShopElementTemplate::Soft:
      return SoftTile();
    case ShopElementTemplate::Bundle:
      return BundleCard(false);
    case ShopElementTemplate::DailyBundle:
      return BundleCard(true);
    case ShopElementTemplate::NoAds:
      return NoAdsCard();
  }
  // Reached only by a value that matches none of the cases above. A new template kind needs its
  // own case, or building it ends here.
  throw std::invalid_argument("No shop element template is numbered " + NameOf(kind));
}

Widget BuildChoiceShopElement(Ref<ChoiceShopElement>* out) {
  // As wide as the popup's content less one XL space on either side; both buttons share it.
  constexpr Vec2 Size{Metrics::PopupContentWidth - 2 * Space::XL, 132};
  // Reuses the controls of the soft tile, but only the amount, the price and the purchase button
  // are filled here. The icon, the corner label and the custom button keep their defaults. The ad
  // button shows its own amount, so that has a separate Ref in the ad choice.
  SoftShopElement::Controls c;
  ChoiceShopElement::AdChoice ad;
  const Widget forCoins =
      Row({.gap = Space::XS}, PriceLabel(ButtonStyle::Primary, &c.amount).MaxSize({360, 80}),
          Box({Space::S, 0}), Icon("coin", 64), PriceLabel(ButtonStyle::Primary, &c.priceText));
  const Widget forAd = Row({.gap = Space::S}, Icon("video", 64),
                           PriceLabel(ButtonStyle::Secondary, &ad.amount).MaxSize({480, 80}));
  const Widget element =
      Column({.gap = Space::S}, Button("Buy", forCoins, ButtonStyle::Primary, &c.purchaseButton).Size(Size),
             Button("Watch", forAd, ButtonStyle::Secondary, &ad.button).Size(Size));
  // Bind comes after With because the caller's Ref is to the component that With attaches.
  return element.With<ChoiceShopElement>(c, "Popup", ad).Bind(out);
}

}  // namespace Lexora
