/*
 * Pairs the current theme's sprite with its palette index; at() rejects an index out of range.
 */
#include "puzzle/api/tile_color.h"

#include "kit/themes/visual_theme_service.h"

namespace Lexora {

TileColor TileColor::FromPalette(int index) {
  return {VisualThemeService::GetThemeData()->ColorPalette.Colors.at(index), index};
}

}  // namespace Lexora
