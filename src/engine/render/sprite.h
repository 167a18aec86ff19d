#pragma once

#include <memory>
#include <string>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace Engine {

// A rounded plate drawn to fit any rectangle. The lip lies inside the rectangle, the shadow outside.
struct Plate {
  Color top;
  Color bottom;
  float radius = 0;
  Color lip = Color::Clear();
  float lipHeight = 0;
  Color border = Color::Clear();
  float borderWidth = 0;
  Color shadow = Color::Clear();
  float shadowSize = 0;

  static Plate Flat(Color color, float radius) { return {.top = color, .bottom = color, .radius = radius}; }
  void Bind(JsonFields& field);
};

// A picture, rasterised at whatever size it is shown. A cheap value; empty by default.
// In JSON: "icons/coin", "emoji:🍎" or the fields of a plate.
class Sprite {
 public:
  enum class Kind { None, Art, Emoji, Plate };

  Sprite() = default;
  Sprite(const Plate& plate);
  // art/<key>.svg. Throws AssetError when there is no such file.
  static Sprite Art(std::string key);
  static Sprite Emoji(std::string text);

  explicit operator bool() const { return _kind != Kind::None; }
  bool operator==(const Sprite& other) const { return _kind == other._kind && _key == other._key; }

  Kind GetKind() const { return _kind; }
  const std::string& Key() const { return _key; }
  // Null unless the sprite is a plate.
  const Plate* AsPlate() const { return _plate.get(); }
  Vec2 NativeSize() const;

 private:
  Kind _kind = Kind::None;
  std::string _key;
  std::shared_ptr<const Plate> _plate;
};

void ReadJson(const Json& json, Sprite& sprite);
void WriteJson(Json& json, const Sprite& sprite);

}  // namespace Engine
