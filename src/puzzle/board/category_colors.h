#pragma once

#include <map>
#include <string>

#include "puzzle/board/tile_color.h"
#include "utility/collections/box_randomizer.h"

namespace Lexora {

// One colour per category for as long as it needs one, and no two alike while the palette lasts.
class CategoryColors {
 public:
  explicit CategoryColors(BoxRandomizer<int> bag) : _bag(std::move(bag)) {}

  TileColor Get(const std::string& category) {
    if (!_used.contains(category)) _used[category] = _bag.GetRandomElement();
    return TileColor::FromPalette(_used[category]);
  }
  void Release(const std::string& category) {
    _bag.ReturnToPool(Get(category).index);
    _used.erase(category);
  }

 private:
  BoxRandomizer<int> _bag;
  std::map<std::string, int> _used;
};

}  // namespace Lexora
