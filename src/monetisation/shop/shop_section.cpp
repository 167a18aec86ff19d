/*
 * Builds a shop section and manages the tiles in it. BuildShopSection lays out the nodes and picks
 * the class; Initialize then creates the tiles, each one injected before it gets its record. A
 * tile that asks to leave is dropped from the list and destroyed, after which the section decides
 * again whether to show itself.
 */
#include "monetisation/shop/shop_section.h"

#include <algorithm>

#include "engine/core/unicode.h"
#include "kit/kit.h"
#include "monetisation/api/i_ads_service.h"
#include "monetisation/api/i_shop_service.h"
#include "monetisation/shop/shop_templates.h"

namespace Lexora {

// The section comes back without title text or tiles; Initialize supplies both.
Ref<ShopSection> BuildShopSection(Node& parent, ShopSectionTemplate kind) {
  using namespace Kit;
  const bool isGrid = kind == ShopSectionTemplate::Grid;
  const auto rule = [] { return Box({0, 8}).GrowWidth().Plate("ShopRule"); };
  ShopSection::Controls c;
  const Widget heading =
      Row({.gap = Space::M}, rule(), Label(Fixed(""), TextStyle::Heading, &c.title).FontSize(56), rule());
  const Widget content = isGrid ? Grid(3, ShopTileSize, {.gap = 26}) : Column({.gap = Space::M});
  // This chain has to be complete before Add receives the controls, since the widgets write the
  // title and content into them.
  const Widget section =
      Column({.gap = Space::M}, heading.Size({ShopContentWidth, 84}), content.Bind(&c.content)).Into(parent);
  if (isGrid) return section.Add<GridShopSection>(c);
  return section.Add<OfferShopSection>(c);
}

// Tiles may hide themselves while they are created, so visibility is worked out afterwards.
void ShopSection::Initialize(Container& container, const SectionData& section) {
  CreateElements(container, section);
  UpdateVisibility();
  _controls.title->SetString(Kit::Ui(Unicode::ToLower(section.Name)));
}

BaseShopElement& ShopSection::AddElement(Container& container, ShopElementTemplate kind,
                                         const std::string& name) {
  Node& node = BuildShopElement(kind).Named(name).Into(*_controls.content).GetNode();
  node.InjectTree(container);
  // The result refers to the tile and not to its list entry, so it stays valid when the list
  // grows.
  BaseShopElement& element = *_elements.emplace_back(node.Get<BaseShopElement>());
  Own(element.OnShouldDestroy().Subscribe([this](const Ref<BaseShopElement>& leaving) { Remove(leaving); }));
  return element;
}

// The Ref is taken by value because Dispose passes an entry of the very list that is erased from;
// a reference would change or dangle during the erase.
void ShopSection::Remove(Ref<BaseShopElement> element) {
  std::erase(_elements, element);
  element->GetNode().Destroy();
  UpdateVisibility();
}

void ShopSection::Dispose() {
  while (!_elements.empty()) Remove(_elements.back());
}

// An empty list hides the section. This runs after creation and after a removal; a tile that hides
// itself at another time does not trigger it.
void ShopSection::UpdateVisibility() {
  GetNode().SetActive(
      std::ranges::any_of(_elements, [](const auto& element) { return element->GetNode().ActiveSelf(); }));
}

// One template from the section serves all its products.
void GridShopSection::CreateElements(Container& container, const SectionData& section) {
  for (const ProductData& product : section.Products)
    AddElement(container, section.ShopElement, product.Key).Initialize(product);
}

void OfferShopSection::CreateElements(Container& container, const SectionData& section) {
  const auto add = [&](const ShopOfferData& bundle) {
    AddElement(container, bundle.ShopElement, bundle.Name).Initialize(bundle);
  };
  // The daily bundle is added first, ahead of the section's own list, and without a look at its
  // type. There may be none.
  if (const ShopOfferData* daily = container.Resolve<IShopService>()->ActiveOffer().Value().Data) add(*daily);

  const bool adsEnabled = container.Resolve<IAdsService>()->AdsEnabled().Value();
  for (const ShopOfferData& bundle : section.OfferData) {
    // Bundles of other types are skipped, and a NoAds one is added only while ads are on.
    if (bundle.BundleType == BundleType::Always || (bundle.BundleType == BundleType::NoAds && adsEnabled))
      add(bundle);
  }
}

}  // namespace Lexora
