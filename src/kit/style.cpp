/*
 * Maps text and button styles to their looks through two constant tables, built on first use and
 * shared by all callers. Colours, plates and materials are names here, not values.
 */
#include "kit/style.h"

#include <map>

namespace Kit {

const TextLook& LookOf(TextStyle style) {
  static const std::map<TextStyle, TextLook> Looks = {
      {TextStyle::Display, {{.size = 130, .minSize = 48}, "Ink"}},
      {TextStyle::Title, {{.size = 72, .minSize = 36}, "Ink"}},
      {TextStyle::Heading, {{.size = 50, .minSize = 28}, "Ink"}},
      {TextStyle::Body, {{.size = 44, .minSize = 28, .weight = 700, .lineHeight = 1.3f}, "Ink"}},
      {TextStyle::Caption, {{.size = 34, .minSize = 24, .weight = 700}, "InkSoft"}},
      {TextStyle::Banner, {{.size = 84, .minSize = 36}, "OnPlate", "TextOnDim"}},
      {TextStyle::Button, {{.size = 60, .minSize = 28, .lineHeight = 1.1f}, "OnPlate", "TextOnPlate"}},
      {TextStyle::Badge, {{.size = 38, .minSize = 20, .wrap = false}, "OnPlate"}},
  };
  // Throws for a style without a row, so a new TextStyle needs one above. The reference stays
  // valid because the table is static.
  return Looks.at(style);
}

const ButtonLook& LookOf(ButtonStyle style) {
  static const std::map<ButtonStyle, ButtonLook> Looks = {
      {ButtonStyle::Primary, {"ButtonGreen", "OnPlate", "TextOnGreen"}},
      {ButtonStyle::Secondary, {"ButtonBlue", "OnPlate", "TextOnPlate"}},
      {ButtonStyle::Danger, {"ButtonRed", "OnPlate", "TextOnPlate"}},
      {ButtonStyle::Gold, {"ButtonGold", "InkOnColor", "TextPlain"}},
      {ButtonStyle::Quiet, {"ButtonQuiet", "Ink", "TextPlain"}},
  };
  // As with the texts, a new ButtonStyle needs its row or this throws.
  return Looks.at(style);
}

}  // namespace Kit
