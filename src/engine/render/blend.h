#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Engine {

// Rows of 32-bit pixels, the alpha (or nothing) in the top byte, then red, green and blue.
struct PixelRows {
  uint32_t* pixels;
  // In pixels.
  size_t stride;
  bool hasAlpha;
};

// Blends `width` x `height` straight-alpha pixels, tinted by `tint` (red, green, blue, alpha), over `to`,
// rounding as the software renderer does: its own blend of an untinted picture, and of a tinted one, for
// which it has no fast path. A frame may be drawn partly by either.
void Blend(const uint32_t* from, size_t fromStride, PixelRows to, int width, int height,
           std::array<uint8_t, 4> tint);

}  // namespace Engine
