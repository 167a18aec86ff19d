#pragma once

#include <functional>
#include <string>

#include "puzzle/api/category_panels.h"

namespace Kit {
class Widget;
}

namespace Lexora {

// The box of the card's picture.
inline constexpr Vec2 CategoryCardIcon{100, 100};

class CategoryPanelItem : public GenericCategoryPanel {
 public:
  CategoryPanelItem(Controls controls, Ref<Image> icon)
      : GenericCategoryPanel(std::move(controls)), _icon(std::move(icon)) {}

  void Initialize(std::string id, std::string levelName, Sprite icon);

 private:
  Ref<Image> _icon;
};

// Names the category that has just collapsed, or the picture being dragged.
class CategoryPanelUIComponent : public Component {
 public:
  explicit CategoryPanelUIComponent(Ref<CategoryPanelItem> item) : _categoryPanelItem(std::move(item)) {}

  void SetInfo(std::string categoryId, std::string levelName, Sprite icon, std::function<void()> onClosed);
  void TryClose();

 private:
  Ref<CategoryPanelItem> _categoryPanelItem;
  // Set while the panel has content.
  std::function<void()> _callback;
};

Kit::Widget BuildHudCategoryPanel(Ref<CategoryPanelUIComponent>* out);

}  // namespace Lexora
