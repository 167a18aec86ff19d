/*
 * Builds the HUD card that names a category and handles its content and closing. SetInfo fills the
 * card and keeps the owner's callback. TryClose scales the card away and hands control back
 * through that callback, which lets the owner switch the upper panel to another state.
 */
#include "screens/hud/category_panel_component.h"

#include "kit/kit.h"

namespace Lexora {

Kit::Widget BuildHudCategoryPanel(Ref<CategoryPanelUIComponent>* out) {
  using namespace Kit;
  CategoryPanelItem::Controls c;
  Ref<Image> icon;
  const Widget card =
      Row({.gap = Space::M, .padding = {Space::XL, 0, Space::XL, Metrics::ButtonLip}},
          Picture(Sprite(), CategoryCardIcon, &icon),
          Label(Fixed(""), TextStyle::Title, &c.categoryName).FontSize(60).MaxSize({720, 120}))
          .Height(152)
          .Plate("Card")
          .Bind(&c.panel);
  return Box({}, card)
      .Named("CategoryInfo")
      .With<CategoryPanelUIComponent>(card.Add<CategoryPanelItem>(c, icon))
      .Bind(out);
}

void CategoryPanelItem::Initialize(std::string id, std::string levelName, Sprite icon) {
  GenericCategoryPanel::Initialize({}, std::move(id), std::move(levelName), std::nullopt);
  // Reads the sprite before the next line moves it away. An empty sprite hides the picture, so the
  // row holds just the name.
  _icon->GetNode().SetActive(static_cast<bool>(icon));
  _icon->SetSprite(std::move(icon));
}

void CategoryPanelUIComponent::SetInfo(std::string categoryId, std::string levelName, Sprite icon,
                                       std::function<void()> onClosed) {
  _callback = std::move(onClosed);
  _categoryPanelItem->Initialize(std::move(categoryId), std::move(levelName), std::move(icon));
  // Undoes the zero scale left by an earlier TryClose.
  _categoryPanelItem->GetNode().SetScale(1);
}

void CategoryPanelUIComponent::TryClose() {
  // The callback doubles as the open flag, so closing a panel that is already closed does nothing.
  if (!_callback) return;
  _categoryPanelItem->GetNode().SetScale(0);
  // Clears the callback before running it, so a nested TryClose returns early and the owner is
  // told once per SetInfo.
  std::exchange(_callback, nullptr)();
}

}  // namespace Lexora
