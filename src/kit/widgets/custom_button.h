#pragma once

#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "kit/style.h"

namespace Corvane {

// Restyles a button as enabled or disabled without changing whether it can be pressed.
class CustomButton : public Component {
 public:
  // Theme keys; an empty one is left alone.
  struct Skin {
    std::string sprite;
    std::string iconColor;
    std::string material;
    std::string textColor;

    static Skin Of(Kit::ButtonStyle style);
  };
  struct Parts {
    // The component's own node unless given.
    Ref<Node> background;
    Ref<Node> icon;
    Ref<Text> text;
    Skin enabled;
    Skin disabled;
  };
  explicit CustomButton(Parts parts) : _parts(std::move(parts)) {}

  void SetActive(bool isActive);

 private:
  Parts _parts;
};

// The skins of a kit button with this label: in `style` while it is chosen, else quiet.
CustomButton::Parts ChoiceSkins(Kit::ButtonStyle style, Ref<Text> text);

// A button with one label for each of its states.
class CustomMenuButton : public Component {
 public:
  struct Parts {
    Ref<ButtonControl> button;
    Ref<Text> activeText;
    Ref<Text> disabledText;
    Ref<Node> blick;
  };
  explicit CustomMenuButton(Parts parts) : _parts(std::move(parts)) {}

  ButtonControl& Button() const { return *_parts.button; }
  // Enables the button, not this component.
  void SetEnabled(bool isEnabled);
  void SetText(const std::string& text);

 private:
  Parts _parts;
};

}  // namespace Corvane
