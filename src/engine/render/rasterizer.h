#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/current.h"
#include "engine/render/sprite.h"
#include "engine/render/text_format.h"

namespace Engine {

// Premultiplied ARGB, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// Turns art and text into pixels.
class Rasterizer : public Current<Rasterizer> {
 public:
  static std::unique_ptr<Rasterizer> Create();
  virtual ~Rasterizer() = default;

  // Throws AssetError for missing or broken art.
  virtual Vec2 ArtSize(const std::string& key) = 0;
  // A plate's bitmap includes the margin for its shadow.
  virtual Bitmap DrawSprite(const Sprite& sprite, int width, int height, float pixelsPerUnit) = 0;
  static int ShadowMargin(const Plate& plate, float pixelsPerUnit) {
    return static_cast<int>(std::ceil(plate.shadowSize * 1.5f * pixelsPerUnit));
  }

  // `language` is a locale code ("de"); Persian shows its own digits.
  virtual TextMetrics FitText(const std::string& text, const TextFormat& format, Vec2 box,
                              const std::string& language = "en") = 0;
  // The text block sits in the middle of the bitmap.
  virtual Bitmap DrawText(const std::string& text, const TextFormat& format, const TextMetrics& metrics,
                          Color color, const TextMaterial& material, float pixelsPerUnit) = 0;
  // What is held for the texts of other languages may go.
  virtual void KeepLanguages(const std::vector<std::string>& languages) = 0;
  // False when the fonts have no glyph for a part of the text.
  virtual bool CanShow(const std::string& text) = 0;
  virtual void SavePng(const Bitmap& bitmap, const std::string& path) = 0;

  // While on, a text with any right-to-left letter runs right to left, whatever it starts with.
  bool farsiMode = false;
};

}  // namespace Engine
