#pragma once

#include <string>

#include "engine/render/text_format.h"
#include "utility/namespaces.h"

// The style table. Colours and plates are named here and defined per theme in assets/themes/.
namespace Kit {

using namespace Engine;

namespace Space {
inline constexpr float XS = 8, S = 16, M = 28, L = 44, XL = 64;
}

// Sorting orders, back to front. The scene is 0; stand-in dialogs lie above all of these.
namespace Layer {
inline constexpr int Views = 100;
inline constexpr int Bars = 120;
inline constexpr int AboveBars = 150;
inline constexpr int Popup = 200;
inline constexpr int AbovePopup = 300;
inline constexpr int Tutorial = 400;
inline constexpr int Loading = 500;
inline constexpr int AboveLoading = 600;
inline constexpr int Cursor = 700;
}  // namespace Layer

namespace Metrics {
// The strip at the bottom that a banner may cover.
inline constexpr float BannerHeight = 150;
inline constexpr float TopBarHeight = 190;
inline constexpr float PopupWidth = 880;
inline constexpr float PopupPadding = 56;
inline constexpr float PopupContentWidth = PopupWidth - 2 * PopupPadding;
inline constexpr float ButtonLip = 12;
inline constexpr Vec2 ButtonSize{520, 148};
inline constexpr float IconButtonSize = 116;
}  // namespace Metrics

enum class TextStyle {
  // In ink, on the backdrop or a panel.
  Display,
  Title,
  Heading,
  Body,
  Caption,
  // In white, on a coloured plate or the dim.
  Banner,
  Button,
  Badge,
};

struct TextLook {
  TextFormat format;
  std::string color;
  std::string material;
};
const TextLook& LookOf(TextStyle style);

// Green for the main action, blue for the others, red for close, gold for paid things.
enum class ButtonStyle { Primary, Secondary, Danger, Gold, Quiet };

struct ButtonLook {
  std::string plate;
  std::string color;
  std::string material;
};
const ButtonLook& LookOf(ButtonStyle style);

}  // namespace Kit
