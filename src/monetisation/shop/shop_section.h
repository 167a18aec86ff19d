#pragma once

#include <vector>

#include "engine/inject/container.h"
#include "kit/views/ui_view.h"
#include "monetisation/shop/base_shop_element.h"

namespace Lexora {

struct ShopSectionControls {
  Ref<Text> title;
  // The layout that holds the elements.
  Ref<Node> content;
};

// A titled group of elements. It is shown while one of them is.
class ShopSection : public ViewWith<Component, ShopSectionControls>, public IDisposable {
 public:
  using ViewWith::ViewWith;

  void Initialize(Container& container, const SectionData& section);
  void Dispose() override;

 protected:
  virtual void CreateElements(Container& container, const SectionData& section) = 0;
  BaseShopElement& AddElement(Container& container, ShopElementTemplate kind, const std::string& name);

 private:
  void Remove(Ref<BaseShopElement> element);
  void UpdateVisibility();

  std::vector<Ref<BaseShopElement>> _elements;
};

class GridShopSection : public ShopSection {
 public:
  using ShopSection::ShopSection;

 protected:
  void CreateElements(Container& container, const SectionData& section) override;
};

// The bundle of the day, then the bundles that are always on sale.
class OfferShopSection : public ShopSection {
 public:
  using ShopSection::ShopSection;

 protected:
  void CreateElements(Container& container, const SectionData& section) override;
};

Ref<ShopSection> BuildShopSection(Node& parent, ShopSectionTemplate kind);

}  // namespace Lexora
