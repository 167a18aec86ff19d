/*
 * Builds the popups in which offers are sold, one builder per offer type. A builder composes
 * widgets that store their images, labels and buttons in a Controls object, then adds a view
 * component that receives those controls and drives them. OfferPopup supplies the shared frame,
 * and WideChoice or ChoiceColumns the part with rewards and buy buttons. Texts and icons start out
 * empty here because the view fills them once it knows the products.
 */
#include "kit/kit.h"
#include "monetisation/offers/offer_view.h"
#include "monetisation/offers/showcase.h"

namespace Lexora {
namespace {

using namespace Kit;
using Controls = OfferUIView::Controls;

constexpr float Width = Metrics::PopupContentWidth;
// Fixes how many rewards a choice has cells for, whatever its product contains.
constexpr int CellsPerChoice = 3;

Widget ChoiceButton(std::string name, ShopChoiceData& choice, Vec2 size) {
  return Button(std::move(name), ButtonLabel(Fixed(""), ButtonStyle::Primary, &choice.Price),
                ButtonStyle::Primary, &choice.Button)
      .Size(size);
}

Widget Tile(VisualRewardData& cell) {
  return Column({.padding = Insets::Axes(Space::XS, Space::S)}, Picture(Sprite(), Vec2(164), &cell.Icon),
                Label(Fixed(""), TextStyle::Heading, &cell.Amount).FontSize(55).Size({240 - Space::S, 68}))
      .Plate("Inset");
}

// The only choice: its rewards side by side, above one wide button.
Widget WideChoice(Controls& c) {
  ShopChoiceData& choice = c.offerChoices.emplace_back();
  // Sized before the loop, because the tiles are given the addresses of these cells and a later
  // resize could move them.
  choice.Resources.resize(CellsPerChoice);
  std::vector<Widget> tiles;
  for (VisualRewardData& cell : choice.Resources) tiles.push_back(Tile(cell));
  return Column({.gap = Space::L}, Row({.gap = Space::S}, tiles),
                ChoiceButton("Buy", choice, Metrics::ButtonSize).Holding(Shimmer()));
}

// Several choices side by side, each a list of rewards above its button.
Widget ChoiceColumns(Controls& c, int count) {
  // Shares out what the gaps leave: two columns split Width less one gap, three split it less two.
  // The inner width then gives up the padding on both sides.
  const float width = (Width - Space::S * static_cast<float>(count - 1)) / static_cast<float>(count);
  const float inner = width - 2 * Space::S;
  // Three columns get 68 wide icons and smaller text, where two get 88.
  const bool narrow = count > 2;
  const float iconSize = narrow ? 68 : 88;
  std::vector<Widget> columns;
  for (int i = 0; i < count; ++i) {
    ShopChoiceData& choice = c.offerChoices.emplace_back();
    choice.Resources.resize(CellsPerChoice);
    std::vector<Widget> lines;
    for (VisualRewardData& cell : choice.Resources) {
      lines.push_back(Row({.gap = narrow ? Space::XS : Space::S},
                          Picture(Sprite(), Vec2(iconSize), &cell.Icon),
                          Label(Fixed(""), TextStyle::Heading, &cell.Amount)
                              .FontSize(narrow ? 38 : 48)
                              .Aligned(TextAlign::Left)
                              .Size({narrow ? 130 : 170, iconSize})));
    }
    // The list's height depends on the cell count and not on the rewards, so that the buttons of
    // neighbouring columns stay level: with two columns it is 3 * (88 + Space::S). The buttons are
    // named Buy, Buy2, Buy3.
    columns.push_back(
        Column({.gap = Space::S, .padding = Insets::All(Space::S)},
               Column({.gap = Space::XS}, lines).Height(CellsPerChoice * (iconSize + Space::S)),
               ChoiceButton(i == 0 ? "Buy" : "Buy" + std::to_string(i + 1), choice, {inner, 124}))
            .Plate("Inset"));
  }
  return Row({.gap = Space::S}, columns);
}

// `name` stands in the keys of the title and of the line under the picture.
template <class... Content>
Widget OfferPopup(Node& parent, Controls& c, const std::string& name, const std::string& art,
                  const Content&... content) {
  // The art is just the first picture: the view replaces it when the offer's rarity has a header
  // of its own.
  const Widget header =
      Showcase::Stage(Sprite::Art(art), 420)
          .With<Image>()
          .Bind(&c.header)
          .Holding(IconButton("SwitchRarity", "swap", ButtonStyle::Secondary, &c.debugSwitchButton)
                       .Pinned(Anchor::TopLeft, {Space::S, -Space::S}));
  // Filled in by PopupRoot, which is why the border can be added only after that call.
  Ref<Node> card;
  const Widget popup = PopupRoot(
      parent, {.title = Ui("offer_" + name + "_title"), .close = &c.closeButton, .card = &card},
      Column({.gap = Space::M}, header, Label(Ui("offer_" + name + "_text"), TextStyle::Body), content...));
  // Has no sprite yet, since the rarity decides it. It goes first among the card's children so
  // that the content comes after it.
  Picture(Sprite(), {}, &c.border).Stretch().Into(*card).GetNode().SetAsFirstSibling();
  return popup;
}

// Building the arguments of OfferPopup fills `decline`, and the chained Add is evaluated after
// that call, so the view gets the finished button.
Ref<UIView> BuildStarter(Node& parent) {
  Controls c;
  Ref<ButtonControl> decline;
  return OfferPopup(
             parent, c, "starter", "illustrations/starter_pack", WideChoice(c),
             Pressable(Box({420, 96}, Label(Ui("offer_decline"), TextStyle::Body).Tint("InkSoft").Stretch()),
                       "Decline", &decline))
      .Add<ExtraCloseOfferUIView>(c, decline);
}

Ref<UIView> BuildExclusive(Node& parent) {
  // The view puts these in place of the usual icons of the same resources each time it fills a
  // choice.
  Controls c{.customIcons = {{ResourceType::Coins, Sprite::Art("shop/coins_3")},
                             {ResourceType::Hints, Sprite::Art("shop/hints")},
                             {ResourceType::Lens, Sprite::Art("shop/lenses")}}};
  return OfferPopup(parent, c, "exclusive", "illustrations/special_offer", WideChoice(c)).Add<OfferUIView>(c);
}

// Takes RestockUIView because a restock product's rewards need their own lookup.
Ref<UIView> BuildRestock(Node& parent) {
  Controls c;
  return OfferPopup(parent, c, "restock", "illustrations/restock", WideChoice(c)).Add<RestockUIView>(c);
}

// The two columns stand for the first two product keys of the offer, in that order.
Ref<UIView> BuildMystery(Node& parent) {
  Controls c;
  return OfferPopup(parent, c, "mystery", "illustrations/mystery_offer", ChoiceColumns(c, 2))
      .Add<OfferUIView>(c);
}

Ref<UIView> BuildDaily(Node& parent) {
  Controls c;
  return OfferPopup(parent, c, "daily", "illustrations/daily_offer", ChoiceColumns(c, 3)).Add<OfferUIView>(c);
}

}  // namespace

// A type without a case falls through to the throw, so a new offer type needs both a builder and a
// case here.
ViewTemplate OfferTemplateOf(OfferType type) {
  switch (type) {
    case OfferType::Starter:
      return &BuildStarter;
    case OfferType::Exclusive:
      return &BuildExclusive;
    case OfferType::Restock:
      return &BuildRestock;
    case OfferType::Mystery:
      return &BuildMystery;
    case OfferType::Daily:
      return &BuildDaily;
  }
  throw std::out_of_range("No offer popup for the type " + NameOf(type));
}

}  // namespace Lexora
