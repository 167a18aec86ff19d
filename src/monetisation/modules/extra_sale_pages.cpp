/*
 * Builds the two kinds of extra sale page, a row of coin packs and a single bundle with an
 * animated picture, and implements the components that run them. The builders lay out widgets with
 * blank text and sprites and collect references to them in control structs. The data comes later,
 * when the page's element is initialized. On a bundle page, BundleAnimation listens to the glint
 * on the buy button and animates the picture in step with it.
 */
#include "monetisation/modules/extra_sale_pages.h"

#include "kit/kit.h"
#include "kit/widgets/decorations.h"
#include "kit/widgets/touch_widgets.h"
#include "monetisation/offers/showcase.h"
#include "monetisation/shop/bundle_elements.h"
#include "monetisation/shop/product_elements.h"
#include "monetisation/shop/shop_templates.h"

namespace Lexora {
namespace {

using namespace Kit;

// The number of slots on a pack page; products past the third are not shown.
constexpr int PacksPerPage = 3;
constexpr float CardHeight = 390;

// A button keeps its presses to itself, so it needs a tracker of its own.
Widget TrackedPriceButton(std::string name, Vec2 size, Ref<ButtonControl>* button, Ref<Text>* price) {
  return PriceButton(button, price).Named(std::move(name)).Size(size).With<TouchTracker>();
}

// The icon, amount and price belong to the CommonShopElement on the tile. The corner label is not
// among its controls: it goes to the pack, and PacksElement sets it.
Widget Pack(ResourcesPack& pack) {
  CommonShopElement::Controls c;
  const Widget tile = Box(
      {282, CardHeight}, Picture(Sprite(), Vec2(180), &c.icon).At(Anchor::Top, {0, -102}),
      Label(Fixed(""), TextStyle::Heading, &c.amount)
          .FontSize(46)
          .Size({250, 60})
          .At(Anchor::Bottom, {0, 168}),
      TrackedPriceButton("BuyPack", {242, 104}, &c.purchaseButton, &c.priceText).At(Anchor::Bottom, {0, 82}),
      Picture(Sprite(), Vec2(84), &pack.Label).Rotated(-12).At(Anchor::TopRight, {-32, -26}));
  return tile.Plate("Card").With<CommonShopElement>(c).Bind(&pack.ShopElement);
}

}  // namespace

Ref<Node> BuildPacksPage(Node& parent) {
  // Made at full size at once, so the addresses that Pack hands to the widgets stay valid while
  // the row is filled.
  std::vector<ResourcesPack> packs(PacksPerPage);
  const Widget page = Row({.gap = Space::S}).Size(ExtraSalePageSize);
  for (ResourcesPack& pack : packs) page.Holding(Pack(pack));
  // PacksElement keeps its own vector, so the slots have to be filled before it is created.
  return page.With<PacksElement>(packs).Into(parent).GetNode();
}

Ref<Node> BuildBundlePage(Node& parent) {
  constexpr Vec2 ButtonSize{300, 108};
  BundleShopElement::Controls c;
  // The page has a single purchase slot. This reference points into the vector, so adding another
  // slot could leave it dangling.
  ShopChoiceData& slot = c.offerChoices.emplace_back();
  Ref<RigPlayer> rig;
  Ref<BlickAnimation> glint;

  const Widget picture = Box({340, 0}, Showcase::Build(Sprite(), 300, &rig)).FillHeight();
  // Dereferences the rig that Showcase::Build fills in, so the picture has to be built first.
  c.icon = Showcase::ArtOf(*rig);
  const Widget details =
      Column({.gap = Space::S}, Label(Fixed(""), TextStyle::Button, &c.title).FontSize(50).Size({500, 68}),
             Row({.gap = Space::XS, .padding = Insets::Axes(Space::S, 0)}, RewardCells(slot, 56, 34))
                 .Size({510, 124})
                 .Plate("ShopSlot"),
             TrackedPriceButton("BuyBundle", ButtonSize, &slot.Button, &slot.Price)
                 .Holding(Shimmer(ButtonSize).Bind(&glint)));
  const Widget card =
      Box({Metrics::PopupWidth, CardHeight},
          Row({}, picture, details).Stretch({0, 0, Space::S, Metrics::ButtonLip}).With<RectMask>());
  return Box(ExtraSalePageSize, card.Plate("ShopDaily"))
      .With<BundleShopElement>(c)
      .With<BundleAnimation>(rig, glint, Showcase::Idle, Showcase::Active)
      .Into(parent)
      .GetNode();
}

void PacksElement::Initialize(const std::vector<const ProductData*>& products,
                              const std::vector<Sprite>& labels) {
  bool sellsAny = false;
  // Runs over the slots, not the products: with three slots and two products, the third gets null
  // and is hidden, while a surplus product is ignored.
  for (size_t i = 0; i < _packs.size(); ++i) {
    const auto& [element, label] = _packs[i];
    const ProductData* product = i < products.size() ? products[i] : nullptr;
    product ? element->Initialize(*product) : element->GetNode().SetActive(false);
    // Read after Initialize, so a product whose element ends up inactive does not keep the page
    // open.
    sellsAny |= element->GetNode().ActiveSelf();
    label->SetSprite(i < labels.size() ? labels[i] : Sprite());
    // A slot with no label, or with one that has no picture, hides the image instead of leaving an
    // empty one.
    label->GetNode().SetActive(static_cast<bool>(label->GetSprite()));
  }
  GetNode().SetActive(sellsAny);
}

void BundleAnimation::OnStart() {
  Own(_blickAnimation->OnPassStart().Subscribe([this] { PlayAnimation(); }));
}

void BundleAnimation::PlayAnimation() {
  _skeleton->SetAnimation(_activeName, false);
  _skeleton->AddAnimation(_idleName, true);
}

void BundleAnimation::GetAnimationNames() {
  _idleName = _skeleton->CurrentAnimation();
  const std::vector<std::string> names = _skeleton->AnimationNames();
  const auto idle = std::ranges::find(names, _idleName);
  // With "a", "b", "c" listed and "c" playing, "b" becomes the active one. When the idle animation
  // is first or not found, nothing stands before it and the active name stays as it was.
  if (idle != names.end() && idle != names.begin()) _activeName = *std::prev(idle);
}

}  // namespace Lexora
