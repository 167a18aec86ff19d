#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/text_format.h"
#include "engine/ui/image.h"
#include "utility/namespaces.h"

namespace Corvane {
template <class T>
class BoxRandomizer;

enum class VisualThemeName { None, Light, Dark };
ENUM_NAMES(VisualThemeName, None, Light, Dark)

// The plates of the board's tiles. A colour id is an index into Colors.
struct ColorPalette {
  Sprite DefaultColor;
  Sprite DragColor;
  Sprite FlatColor;
  std::vector<Sprite> Colors;

  // A shuffled bag of the colour ids.
  BoxRandomizer<int> GetRandomizer() const;
  void Bind(JsonFields& field) {
    field.Required("DefaultColor", DefaultColor);
    field.Required("DragColor", DragColor);
    field.Required("FlatColor", FlatColor);
    field.Required("Colors", Colors);
  }
};

struct ImageThemeObject {
  Engine::Sprite Sprite;
};
struct ColorThemeObject {
  Engine::Color Color;
};
struct TextMaterialThemeObject {
  TextMaterial FontMaterial;
};
struct UIGradientThemeObject {
  Color TopColor;
  Color BottomColor;

  void Bind(JsonFields& field) {
    field.Required("TopColor", TopColor);
    field.Required("BottomColor", BottomColor);
  }
};
struct CustomGradientThemeObject {
  Engine::Gradient Gradient;
};

using IThemeObject = std::variant<ImageThemeObject, ColorThemeObject, TextMaterialThemeObject,
                                  UIGradientThemeObject, CustomGradientThemeObject>;

struct VisualThemeData {
  Corvane::ColorPalette ColorPalette;
  std::map<std::string, IThemeObject> ThemeObjects;

  // themes/palette.json and every file in themes/objects/ hold all themes side by side, so that
  // none can lack a key: {"Ink": {"Color": ["#3a3157", "#f1f0ff"]}}. A single value serves all.
  // The kinds are Sprite, Color, FontMaterial, UIGradient and Gradient. Throws AssetError.
  static VisualThemeData Load(int column);
};

struct VisualThemeConfigData {
  VisualThemeName ThemeName{};
  int Column = 0;

  void Bind(JsonFields& field) {
    field.Required("ThemeName", ThemeName);
    field.Required("Column", Column);
  }
};

struct VisualThemesConfig {
  std::vector<VisualThemeConfigData> Themes;

  void Bind(JsonFields& field) { field.Required("Themes", Themes); }
};

}  // namespace Corvane
