#include "engine/render/blend.h"

namespace Engine {
namespace {

// Exact for any product of two bytes, and without a branch, so that the loop below is vectorised.
constexpr uint32_t Div255(uint32_t value) { return (value + 1 + (value >> 8)) >> 8; }

template <bool HasAlpha>
void BlendRows(const uint32_t* from, size_t fromStride, PixelRows to, int width, int height,
               std::array<uint8_t, 4> tint) {
  const uint32_t red = tint[0], green = tint[1], blue = tint[2], opacity = tint[3];
  for (int y = 0; y < height; ++y) {
    const uint32_t* source = from + static_cast<size_t>(y) * fromStride;
    uint32_t* target = to.pixels + static_cast<size_t>(y) * to.stride;
    for (int x = 0; x < width; ++x) {
      const uint32_t pixel = source[x], under = target[x];
      const uint32_t alpha = Div255((pixel >> 24) * opacity), rest = 255 - alpha;
      // Tinted, then weighted by the alpha (a no-op where it is whole), over what is left of the pixel under
      // it.
      const auto channel = [&](int shift, uint32_t factor) {
        const uint32_t mine = Div255(Div255((pixel >> shift & 255) * factor) * alpha);
        return (mine + Div255(rest * (under >> shift & 255))) << shift;
      };
      uint32_t blended = channel(16, red) | channel(8, green) | channel(0, blue);
      if constexpr (HasAlpha) blended |= (alpha + Div255(rest * (under >> 24))) << 24;
      target[x] = blended;
    }
  }
}

}  // namespace

void BlendTinted(const uint32_t* from, size_t fromStride, PixelRows to, int width, int height,
                 std::array<uint8_t, 4> tint) {
  (to.hasAlpha ? BlendRows<true> : BlendRows<false>)(from, fromStride, to, width, height, tint);
}

}  // namespace Engine
