#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/render/pixel_rect.h"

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

// As Blend, with the rows of `solid` (opaque pixels of `from`, counted from it) copied where the tint is
// full: blending a solid pixel gives the pixel itself, for a fraction of the time.
void Blend(const uint32_t* from, size_t fromStride, PixelRows to, int width, int height,
           std::array<uint8_t, 4> tint, const PixelRect& solid);

// A large rectangle of opaque pixels about the middle of a picture (a panel or a plate inside its soft
// rim), or nothing where the middle shows through. The alpha is the top byte.
PixelRect SolidMiddle(const uint32_t* pixels, size_t stride, int width, int height);

// A straight-alpha picture to sample.
struct Texels {
  const uint32_t* pixels;
  // In pixels.
  size_t stride;
  int width, height;
};

// A corner of a triangle on a whole pixel of the target, and on a whole texel of the picture.
struct TriangleCorner {
  int x, y, u, v;
};

// Blends a triangle of the picture, each pixel from its nearest texel and tinted by `tint`, over `to`,
// inside `clip`: the pixels, texels and rounding of the software renderer's own textured triangles, which
// take several times as long. False, with nothing drawn, where its sums would not fit (a triangle of
// thousands of pixels of a large picture) or its texels lie off the picture.
bool BlendTriangle(Texels from, PixelRows to, const PixelRect& clip, std::array<TriangleCorner, 3> corners,
                   std::array<uint8_t, 4> tint);

}  // namespace Engine
