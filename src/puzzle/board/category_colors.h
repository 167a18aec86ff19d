#pragma once

#include <map>
#include <string>
#include <vector>

#include "puzzle/api/tile_color.h"

namespace Lexora {

// One colour per category for as long as it needs one, and no two alike while the palette lasts.
// Colours follow from the level rather than from chance, so a restored board looks as it was left.
class CategoryColors {
 public:
  // The categories take the palette's colours in turn, from `firstIndex` on. List them as they are
  // dealt: those that share a colour on a long level are then the least likely to meet.
  CategoryColors(std::vector<std::string> categories, int paletteSize, int firstIndex)
      : _categories(std::move(categories)), _paletteSize(paletteSize), _firstIndex(firstIndex) {}

  TileColor Get(const std::string& category);
  void Release(const std::string& category) { _used.erase(category); }

 private:
  int Choose(const std::string& category) const;

  std::vector<std::string> _categories;
  int _paletteSize;
  int _firstIndex;
  std::map<std::string, int> _used;
};

}  // namespace Lexora
