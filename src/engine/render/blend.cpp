#include "engine/render/blend.h"

namespace Engine {

void BlendTinted(const uint32_t* from, size_t fromStride, PixelRows to, int width, int height,
                 std::array<uint8_t, 4> tint) {
  const uint32_t red = tint[0], green = tint[1], blue = tint[2], opacity = tint[3];
  for (int y = 0; y < height; ++y) {
    const uint32_t* source = from + static_cast<size_t>(y) * fromStride;
    uint32_t* target = to.pixels + static_cast<size_t>(y) * to.stride;
    for (int x = 0; x < width; ++x) {
      const uint32_t pixel = source[x];
      const uint32_t alpha = (pixel >> 24) * opacity / 255;
      // What shows none of the picture keeps the pixel under it.
      if (alpha == 0) {
        if (!to.hasAlpha) target[x] &= 0xffffff;
        continue;
      }
      uint32_t r = (pixel >> 16 & 255) * red / 255, g = (pixel >> 8 & 255) * green / 255,
               b = (pixel & 255) * blue / 255;
      if (alpha < 255) {
        r = r * alpha / 255;
        g = g * alpha / 255;
        b = b * alpha / 255;
      }
      const uint32_t under = target[x], rest = 255 - alpha;
      uint32_t blended = (r + rest * (under >> 16 & 255) / 255) << 16 |
                         (g + rest * (under >> 8 & 255) / 255) << 8 | (b + rest * (under & 255) / 255);
      if (to.hasAlpha) blended |= (alpha + rest * (under >> 24) / 255) << 24;
      target[x] = blended;
    }
  }
}

}  // namespace Engine
