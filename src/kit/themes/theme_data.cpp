/*
 * Builds the data of one theme from files that list the values of all themes side by side. Load
 * takes the theme's column, picks the palette and each keyed object at that column, and merges the
 * objects of all files into one map.
 */
#include "kit/themes/theme_data.h"

#include <numeric>

#include "engine/assets/assets.h"
#include "utility/collections/box_randomizer.h"

namespace Corvane {
namespace {

// With two values, column 1 gives the second; a lone value serves any column. An empty list, or
// one too short for the column, throws.
template <class T>
T Pick(const Json& columns, int column) {
  const auto values = FromJson<std::vector<T>>(columns);
  return values.at(values.size() == 1 ? 0 : column);
}

// The member's name decides the kind. If an entry has several, the first one tested here wins.
IThemeObject ReadObject(const Json& entry, int column) {
  const auto kind = [&](const char* name) { return JsonTree::FindMember(entry, name); };
  if (const Json* json = kind("Sprite")) return ImageThemeObject{Pick<Sprite>(*json, column)};
  if (const Json* json = kind("Color")) return ColorThemeObject{Pick<Color>(*json, column)};
  if (const Json* json = kind("FontMaterial"))
    return TextMaterialThemeObject{Pick<TextMaterial>(*json, column)};
  if (const Json* json = kind("UIGradient")) return Pick<UIGradientThemeObject>(*json, column);
  if (const Json* json = kind("Gradient")) return CustomGradientThemeObject{Pick<Gradient>(*json, column)};
  throw JsonError("unknown kind of theme object");
}

}  // namespace

// The ids are the indices of Colors: four colours give 0, 1, 2 and 3.
BoxRandomizer<int> ColorPalette::GetRandomizer() const {
  std::vector<int> ids(Colors.size());
  std::iota(ids.begin(), ids.end(), 0);
  return BoxRandomizer<int>(std::move(ids));
}

VisualThemeData VisualThemeData::Load(int column) {
  VisualThemeData data;
  Assets::ReadDocument("themes/palette.json", [&](const Json& json) {
    data.ColorPalette = Pick<Corvane::ColorPalette>(json, column);
  });
  for (const std::string& file : Assets::List("themes/objects")) {
    Assets::ReadDocument(file, [&](const Json& json) {
      JsonTree::ForEachMember(json, [&](const std::string& key, const Json& entry) {
        // emplace does not replace, so a key repeated in any file is an error instead of depending
        // on the order of the files.
        if (!data.ThemeObjects.emplace(key, ReadObject(entry, column)).second)
          throw JsonError("defined twice");
      });
    });
  }
  return data;
}

}  // namespace Corvane
