#include "kit/widgets/custom_button.h"

#include "kit/themes/theme_controllers.h"

namespace Corvane {

CustomButton::Skin CustomButton::Skin::Of(Kit::ButtonStyle style) {
  const Kit::ButtonLook& look = Kit::LookOf(style);
  return {look.plate, look.color, look.material, look.color};
}

CustomButton::Parts ChoiceSkins(Kit::ButtonStyle style, Ref<Text> text) {
  return {.text = std::move(text),
          .enabled = CustomButton::Skin::Of(style),
          .disabled = CustomButton::Skin::Of(Kit::ButtonStyle::Quiet)};
}

void CustomButton::SetActive(bool isActive) {
  const Skin& skin = isActive ? _parts.enabled : _parts.disabled;
  if (!skin.sprite.empty()) SetThemeSprite(_parts.background ? *_parts.background : GetNode(), skin.sprite);
  if (_parts.icon && !skin.iconColor.empty()) SetThemeColor(*_parts.icon, skin.iconColor);
  if (!_parts.text) return;
  if (!skin.material.empty()) SetThemeMaterial(_parts.text->GetNode(), skin.material);
  if (!skin.textColor.empty()) SetThemeColor(_parts.text->GetNode(), skin.textColor);
}

void CustomMenuButton::SetEnabled(bool isEnabled) {
  _parts.button->SetInteractable(isEnabled);
  _parts.activeText->GetNode().SetActive(isEnabled);
  _parts.blick->SetActive(isEnabled);
  _parts.disabledText->GetNode().SetActive(!isEnabled);
}

void CustomMenuButton::SetText(const std::string& text) {
  _parts.activeText->SetText(text);
  _parts.disabledText->SetText(text);
}

}  // namespace Corvane
