#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/current.h"
#include "engine/render/sprite.h"
#include "engine/render/syllables.h"
#include "engine/render/text_format.h"

namespace Engine {

// Lends the memory that pictures are drawn in: the back end's own (a texture's pixels), so that a
// picture is not held twice, as drawn and as shown, on its way to the screen.
class PixelLender {
 public:
  struct Loan {
    // Cleared, `width` by `height` with the rows packed; the lease keeps it.
    uint32_t* pixels = nullptr;
    std::shared_ptr<void> lease;
  };

  // The lender of the thread that calls, if any.
  static PixelLender* Find();
  // Null pixels where it lends none of that size.
  virtual Loan Lend(int width, int height) = 0;

 protected:
  // Lends to the thread that makes it, until it goes or another is made.
  PixelLender();
  ~PixelLender();
};

// Premultiplied ARGB, top row first, rows packed.
class Bitmap {
 public:
  Bitmap() = default;
  // Cleared, in memory that the thread's lender lends where it has one.
  Bitmap(int width, int height);
  Bitmap(int width, int height, std::vector<uint32_t> pixels);
  Bitmap(Bitmap&& other) noexcept { *this = std::move(other); }
  Bitmap& operator=(Bitmap&& other) noexcept;

  std::span<uint32_t> Pixels() { return {_pixels, _size}; }
  std::span<const uint32_t> Pixels() const { return {_pixels, _size}; }
  // What keeps lent pixels, or null.
  const std::shared_ptr<void>& Lease() const { return _lease; }
  // Lets the pixels go; the size stays.
  void Drop();

  int width = 0;
  int height = 0;

 private:
  std::vector<uint32_t> _own;
  std::shared_ptr<void> _lease;
  uint32_t* _pixels = nullptr;
  size_t _size = 0;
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
  // What breaks the long words, and what it holds to do so.
  virtual const Syllables& WordBreaks() const = 0;
  // False when the fonts have no glyph for a part of the text.
  virtual bool CanShow(const std::string& text) = 0;
  virtual void SavePng(const Bitmap& bitmap, const std::string& path) = 0;

  // While on, a text with any right-to-left letter runs right to left, whatever it starts with.
  bool farsiMode = false;
};

}  // namespace Engine
