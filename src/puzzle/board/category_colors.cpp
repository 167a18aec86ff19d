/*
 * Hands out palette indices, remembering each category's choice until Release so that repeated
 * calls agree.
 */
#include "puzzle/board/category_colors.h"

#include <algorithm>

namespace Lexora {

TileColor CategoryColors::Get(const std::string& category) {
  if (!_used.contains(category)) _used.emplace(category, Choose(category));
  return TileColor::FromPalette(_used.at(category));
}

// The category's own colour, or the next one that is free.
int CategoryColors::Choose(const std::string& category) const {
  // With a first index of 2, the third category of the list owns 4; in a palette of 6 it tries 4,
  // 5, 0 and so on.
  const int own =
      _firstIndex + static_cast<int>(std::ranges::find(_categories, category) - _categories.begin());
  for (int step = 0; step < _paletteSize; ++step) {
    const int index = (own + step) % _paletteSize;
    if (std::ranges::none_of(_used, [&](const auto& entry) { return entry.second == index; })) return index;
  }
  // With the whole palette in use the own colour is shared; `max` avoids a division by zero.
  return own % std::max(_paletteSize, 1);
}

}  // namespace Lexora
