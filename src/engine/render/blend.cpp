#include "engine/render/blend.h"

namespace Engine {
namespace {

// Exact for any product of two bytes, and without a branch, so that the loops below are vectorised.
constexpr uint32_t Div255(uint32_t value) { return (value + 1 + (value >> 8)) >> 8; }

template <class Pixel>
void EachRow(const uint32_t* from, size_t fromStride, PixelRows to, int width, int height, Pixel pixel) {
  for (int y = 0; y < height; ++y) {
    const uint32_t* source = from + static_cast<size_t>(y) * fromStride;
    uint32_t* target = to.pixels + static_cast<size_t>(y) * to.stride;
    for (int x = 0; x < width; ++x) target[x] = pixel(source[x], target[x]);
  }
}

// Each channel weighted by the alpha and by what is left of it, each rounded down by a shift, with the
// alpha's own source at full; a clear texel leaves the pixel and a solid one replaces it.
void BlendPlain(const uint32_t* from, size_t fromStride, PixelRows to, int width, int height) {
  EachRow(from, fromStride, to, width, height, [](uint32_t pixel, uint32_t under) {
    const uint32_t alpha = pixel >> 24, rest = 255 - alpha;
    const auto channel = [&](int shift, uint32_t mine) {
      return ((mine * alpha >> 8) + ((under >> shift & 255) * rest >> 8)) << shift;
    };
    const uint32_t blended = channel(24, 255) | channel(16, pixel >> 16 & 255) |
                             channel(8, pixel >> 8 & 255) | channel(0, pixel & 255);
    return alpha == 0 ? under : alpha == 255 ? pixel : blended;
  });
}

// Tinted, then weighted by the alpha (a no-op where it is whole), over what is left of the pixel under it,
// each step rounded down by a division.
template <bool HasAlpha>
void BlendTinted(const uint32_t* from, size_t fromStride, PixelRows to, int width, int height,
                 std::array<uint8_t, 4> tint) {
  const uint32_t red = tint[0], green = tint[1], blue = tint[2], opacity = tint[3];
  EachRow(from, fromStride, to, width, height, [&](uint32_t pixel, uint32_t under) {
    const uint32_t alpha = Div255((pixel >> 24) * opacity), rest = 255 - alpha;
    const auto channel = [&](int shift, uint32_t factor) {
      const uint32_t mine = Div255(Div255((pixel >> shift & 255) * factor) * alpha);
      return (mine + Div255(rest * (under >> shift & 255))) << shift;
    };
    uint32_t blended = channel(16, red) | channel(8, green) | channel(0, blue);
    if constexpr (HasAlpha) blended |= (alpha + Div255(rest * (under >> 24))) << 24;
    return blended;
  });
}

}  // namespace

void Blend(const uint32_t* from, size_t fromStride, PixelRows to, int width, int height,
           std::array<uint8_t, 4> tint) {
  if (tint == std::array<uint8_t, 4>{255, 255, 255, 255})
    return BlendPlain(from, fromStride, to, width, height);
  (to.hasAlpha ? BlendTinted<true> : BlendTinted<false>)(from, fromStride, to, width, height, tint);
}

}  // namespace Engine
