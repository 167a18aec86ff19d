#pragma once

#include "engine/render/text_format.h"
#include "utility/namespaces.h"

// The measures of the board. The level checker fits every text of a level into the same boxes.
namespace Lexora::BoardStyle {

inline constexpr Vec2 TileSize{244, 158};
inline constexpr Vec2 TileGap{12, 12};
// The picture of a word or a category that has one.
inline constexpr Vec2 TileIconSize{112, 112};
inline constexpr float TileLip = 10;
inline constexpr Vec2 PanelSize{4 * TileSize.x + 3 * TileGap.x, TileSize.y};

struct TextBox {
  Vec2 size;
  TextFormat format;
};

// A word or a sub-category.
inline constexpr TextBox TileText{{220, 132}, BreakingWords({.size = 43, .lineHeight = 1.1f})};
// A top category, and below it the names of its children, joined with the locale's comma.
inline constexpr TextBox PanelName{{780, 68}, BreakingWords({.size = 52, .wrap = false})};
inline constexpr TextBox PanelWords{{800, 62},
                                    BreakingWords({.size = 35, .weight = 700, .lineHeight = 1.05f})};

}  // namespace Lexora::BoardStyle
