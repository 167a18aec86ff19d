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

// Blends `width` x `height` straight-alpha pixels, tinted by `tint` (red, green, blue, alpha), over
// `to`, rounding as the software renderer's own blend of a tinted picture does: the renderer has no
// fast path for it, and a frame may be drawn partly by either.
void BlendTinted(const uint32_t* from, size_t fromStride, PixelRows to, int width, int height,
                 std::array<uint8_t, 4> tint);

}  // namespace Engine
