#pragma once

#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "kit/style.h"
#include "kit/views/ui_view.h"

namespace Corvane {

// Theme keys; an empty one is left alone.
struct ButtonSkin {
  std::string sprite;
  std::string iconColor;
  std::string material;
  std::string textColor;

  static ButtonSkin Of(Kit::ButtonStyle style);
};

struct CustomButtonControls {
  // The component's own node unless given.
  Ref<Node> background;
  Ref<Node> icon;
  Ref<Text> text;
  ButtonSkin enabled;
  ButtonSkin disabled;
};

// Restyles a button as enabled or disabled without changing whether it can be pressed.
class CustomButton : public ViewWith<Component, CustomButtonControls> {
 public:
  using Skin = ButtonSkin;
  using ViewWith::ViewWith;

  void SetActive(bool isActive);
};

// The skins of a kit button with this label: in `style` while it is chosen, else quiet.
CustomButton::Controls ChoiceSkins(Kit::ButtonStyle style, Ref<Text> text);

struct CustomMenuButtonControls {
  Ref<ButtonControl> button;
  Ref<Text> activeText;
  Ref<Text> disabledText;
  Ref<Node> blick;
};

// A button with one label for each of its states.
class CustomMenuButton : public ViewWith<Component, CustomMenuButtonControls> {
 public:
  using ViewWith::ViewWith;

  ButtonControl& Button() const { return *_controls.button; }
  // Enables the button, not this component.
  void SetEnabled(bool isEnabled);
  void SetText(const std::string& text);
};

}  // namespace Corvane
