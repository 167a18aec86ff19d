/*
 * Gives each kind of sprite its key and carries sprites to and from JSON: an object is a plate, a
 * string with the prefix an emoji, any other string art.
 */
#include "engine/render/sprite.h"

#include "engine/render/rasterizer.h"

namespace Engine {
namespace {
constexpr std::string_view EmojiPrefix = "emoji:";
}

void Plate::Bind(JsonFields& field) {
  field.Required("Top", top);
  // The top colour stands in for a missing Bottom, so a plate that names only Top is one flat
  // colour. Only reading may do this, as writing must leave the plate as it is.
  if (field.IsReading()) bottom = top;
  field("Bottom", bottom);
  field("Radius", radius);
  field("Lip", lip);
  field("LipHeight", lipHeight);
  field("Border", border);
  field("BorderWidth", borderWidth);
  field("Shadow", shadow);
  field("ShadowSize", shadowSize);
}

// A plate is nothing but floats, so its bytes identify it.
Sprite::Sprite(const Plate& plate)
    : _kind(Kind::Plate),
      _key(reinterpret_cast<const char*>(&plate), sizeof plate),
      _plate(std::make_shared<Plate>(plate)) {}

Sprite Sprite::Art(std::string key) {
  Sprite sprite;
  sprite._kind = Kind::Art;
  sprite._key = std::move(key);
  sprite.NativeSize();  // Fails here, with the name, rather than in the middle of a frame.
  return sprite;
}

Sprite Sprite::Emoji(std::string text) {
  Sprite sprite;
  sprite._kind = Kind::Emoji;
  sprite._key = std::move(text);
  return sprite;
}

// Only art has a size of its own; the other kinds, the empty sprite included, answer 128 by 128.
Vec2 Sprite::NativeSize() const { return _kind == Kind::Art ? Rasterizer::Get().ArtSize(_key) : Vec2(128); }

void ReadJson(const Json& json, Sprite& sprite) {
  if (JsonTree::IsObject(json)) {
    sprite = FromJson<Plate>(json);
  } else if (const auto key = FromJson<std::string>(json); key.starts_with(EmojiPrefix)) {
    // The key holds the text alone; WriteJson puts the prefix back.
    sprite = Sprite::Emoji(key.substr(EmojiPrefix.size()));
  } else {
    sprite = key.empty() ? Sprite() : Sprite::Art(key);
  }
}

void WriteJson(Json& json, const Sprite& sprite) {
  if (sprite.AsPlate()) return WriteJson(json, *sprite.AsPlate());
  WriteJson(json,
            sprite.GetKind() == Sprite::Kind::Emoji ? std::string(EmojiPrefix) + sprite.Key() : sprite.Key());
}

}  // namespace Engine
