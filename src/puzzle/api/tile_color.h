#pragma once

#include "engine/render/sprite.h"
#include "utility/namespaces.h"

namespace Lexora {

// A plate and its index in the palette, by which it follows the theme. -1 is not from the palette.
struct TileColor {
  Sprite sprite;
  int index = -1;

  // In the current theme. Throws for an index outside the palette.
  static TileColor FromPalette(int index);
};

}  // namespace Lexora
