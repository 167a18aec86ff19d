/*
 * Applies the looks of a button's states. Skins carry theme keys taken from the kit's button
 * styles, and SetActive passes on the ones that are filled in. The menu button swaps two labels
 * instead, and also changes whether it can be pressed.
 */
#include "kit/widgets/custom_button.h"

#include "kit/themes/theme_controllers.h"

namespace Corvane {

ButtonSkin ButtonSkin::Of(Kit::ButtonStyle style) {
  const Kit::ButtonLook& look = Kit::LookOf(style);
  // The look's one colour serves both the icon and the text.
  return {look.plate, look.color, look.material, look.color};
}

CustomButton::Controls ChoiceSkins(Kit::ButtonStyle style, Ref<Text> text) {
  return {.text = std::move(text),
          .enabled = CustomButton::Skin::Of(style),
          .disabled = CustomButton::Skin::Of(Kit::ButtonStyle::Quiet)};
}

void CustomButton::SetActive(bool isActive) {
  const Skin& skin = isActive ? _controls.enabled : _controls.disabled;
  // An empty key keeps what is there, so a field filled in only one of the skins stays after a
  // switch to the other.
  if (!skin.sprite.empty())
    SetThemeSprite(_controls.background ? *_controls.background : GetNode(), skin.sprite);
  if (_controls.icon && !skin.iconColor.empty()) SetThemeColor(*_controls.icon, skin.iconColor);
  if (!_controls.text) return;
  if (!skin.material.empty()) SetThemeMaterial(_controls.text->GetNode(), skin.material);
  if (!skin.textColor.empty()) SetThemeColor(_controls.text->GetNode(), skin.textColor);
}

void CustomMenuButton::SetEnabled(bool isEnabled) {
  _controls.button->SetInteractable(isEnabled);
  _controls.activeText->GetNode().SetActive(isEnabled);
  _controls.blick->SetActive(isEnabled);
  _controls.disabledText->GetNode().SetActive(!isEnabled);
}

void CustomMenuButton::SetText(const std::string& text) {
  // Writes the hidden label too, so that it is right when SetEnabled swaps them.
  _controls.activeText->SetText(text);
  _controls.disabledText->SetText(text);
}

}  // namespace Corvane
