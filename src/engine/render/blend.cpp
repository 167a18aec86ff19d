#include "engine/render/blend.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <tuple>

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
struct Tinted {
  uint32_t red, green, blue, opacity;

  uint32_t operator()(uint32_t pixel, uint32_t under) const {
    const uint32_t alpha = Div255((pixel >> 24) * opacity), rest = 255 - alpha;
    const auto channel = [&](int shift, uint32_t factor) {
      const uint32_t mine = Div255(Div255((pixel >> shift & 255) * factor) * alpha);
      return (mine + Div255(rest * (under >> shift & 255))) << shift;
    };
    uint32_t blended = channel(16, red) | channel(8, green) | channel(0, blue);
    if constexpr (HasAlpha) blended |= (alpha + Div255(rest * (under >> 24))) << 24;
    return blended;
  }
};

template <bool HasAlpha>
void BlendTinted(const uint32_t* from, size_t fromStride, PixelRows to, int width, int height,
                 std::array<uint8_t, 4> tint) {
  EachRow(from, fromStride, to, width, height, Tinted<HasAlpha>{tint[0], tint[1], tint[2], tint[3]});
}

// A quotient rounded down that follows its numerator in whole steps without dividing again. Its parts
// fit in 32 bits wherever the renderer's own sums do (see EachTriangleTexel).
class Stepped {
 public:
  Stepped(int64_t numerator, int64_t divisor) : _divisor(static_cast<int32_t>(divisor)) {
    Split(numerator, _quotient, _rest);
  }
  explicit Stepped(int64_t divisor) : _divisor(static_cast<int32_t>(divisor)) {}

  void StepBy(const Stepped& step) {
    _quotient += step._quotient;
    _rest += step._rest;
    if (_rest >= _divisor) {
      _rest -= _divisor;
      ++_quotient;
    }
  }
  Stepped Step(int64_t by) const {
    Stepped step(_divisor);
    Split(by, step._quotient, step._rest);
    return step;
  }
  int32_t Value() const { return _quotient; }

 private:
  void Split(int64_t numerator, int32_t& quotient, int32_t& rest) const {
    int64_t whole = numerator / _divisor, left = numerator % _divisor;
    if (left < 0) {
      left += _divisor;
      --whole;
    }
    quotient = static_cast<int32_t>(whole);
    rest = static_cast<int32_t>(left);
  }

  int32_t _divisor, _quotient = 0, _rest = 0;
};

struct Point {
  int64_t x, y;
};

int64_t Cross(Point a, Point b, int64_t x, int64_t y) {
  return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// Whether an edge is a top or a left one, whose pixel centres belong to the triangle.
bool IsTopLeft(Point a, Point b, bool clockwise) {
  return clockwise ? (a.y == b.y && a.x < b.x) || b.y < a.y : (a.y == b.y && b.x < a.x) || a.y < b.y;
}

template <class Pixel>
bool EachTriangleTexel(Texels from, PixelRows to, const PixelRect& clip,
                       std::array<TriangleCorner, 3> corners, Pixel pixel) {
  // The corners at twice their pixels, so that a pixel's centre lies on a whole step.
  std::array<Point, 3> d{};
  for (size_t i = 0; i < 3; ++i) d[i] = {int64_t{corners[i].x} * 2, int64_t{corners[i].y} * 2};
  int64_t area = Cross(d[0], d[1], d[2].x, d[2].y);
  if (area == 0) return true;
  const auto [lowX, highX] = std::minmax({d[0].x, d[1].x, d[2].x});
  const auto [lowY, highY] = std::minmax({d[0].y, d[1].y, d[2].y});
  const int64_t left = std::max<int64_t>(lowX >> 1, clip.x), top = std::max<int64_t>(lowY >> 1, clip.y);
  const int64_t width = std::min<int64_t>((lowX >> 1) + ((highX - lowX) >> 1), clip.x + clip.width) - left;
  const int64_t height = std::min<int64_t>((lowY >> 1) + ((highY - lowY) >> 1), clip.y + clip.height) - top;
  if (width <= 0 || height <= 0) return true;

  // Texels are taken up to the last one included.
  const auto [lowU, highU] = std::minmax({corners[0].u, corners[1].u, corners[2].u});
  const auto [lowV, highV] = std::minmax({corners[0].v, corners[1].v, corners[2].v});
  std::array<Point, 3> s{};
  for (size_t i = 0; i < 3; ++i) {
    s[i] = {corners[i].u == highU && highU > lowU ? highU - 1 : corners[i].u,
            corners[i].v == highV && highV > lowV ? highV - 1 : corners[i].v};
    if (s[i].x < 0 || s[i].y < 0 || s[i].x >= from.width || s[i].y >= from.height) return false;
  }

  const bool clockwise = area > 0;
  area = std::abs(area);
  // The renderer sums these in 32 bits.
  constexpr int64_t Fits = int64_t{1} << 31;
  if (area * (from.width + 1) >= Fits || area * (from.height + 1) >= Fits ||
      std::max(highX - lowX, highY - lowY) * std::max(highX - lowX, highY - lowY) * 8 >= Fits) {
    return false;
  }
  const int64_t sign = clockwise ? 1 : -1;
  // How the weight of each corner changes a pixel to the right and a row down.
  const std::array<int64_t, 3> stepX{sign * (d[1].y - d[2].y) * 2, sign * (d[2].y - d[0].y) * 2,
                                     sign * (d[0].y - d[1].y) * 2};
  const std::array<int64_t, 3> stepY{sign * (d[2].x - d[1].x) * 2, sign * (d[0].x - d[2].x) * 2,
                                     sign * (d[1].x - d[0].x) * 2};
  // At the centre of the first pixel.
  const int64_t centreX = left * 2 + 1, centreY = top * 2 + 1;
  std::array<int64_t, 3> row{sign * Cross(d[1], d[2], centreX, centreY),
                             sign * Cross(d[2], d[0], centreX, centreY),
                             sign * Cross(d[0], d[1], centreX, centreY)};
  const std::array<int64_t, 3> bias{IsTopLeft(d[1], d[2], clockwise) ? 0 : -1,
                                    IsTopLeft(d[2], d[0], clockwise) ? 0 : -1,
                                    IsTopLeft(d[0], d[1], clockwise) ? 0 : -1};
  // A texel's column and row are the weighted mean of the corners', rounded down.
  const auto texel = [&](int64_t Point::* axis, const std::array<int64_t, 3>& w) {
    return w[0] * (s[0].*axis - s[2].*axis) + w[1] * (s[1].*axis - s[2].*axis) + s[2].*axis * area;
  };
  const Stepped uStep = Stepped(area).Step(texel(&Point::x, stepX) - s[2].x * area),
                vStep = Stepped(area).Step(texel(&Point::y, stepX) - s[2].y * area);
  // Where each edge crosses the rows: a pixel is inside where its weight and bias are at least 0, from
  // the first such pixel of an edge that rises to the right, up to the last of one that falls.
  std::array<std::optional<Stepped>, 3> edges;
  std::array<Stepped, 3> edgeSteps{Stepped(1), Stepped(1), Stepped(1)};
  for (size_t i = 0; i < 3; ++i) {
    // An edge level with the rows leaves each row inside or outside whole.
    if (stepX[i] == 0) continue;
    edges[i].emplace(row[i] + bias[i], std::abs(stepX[i]));
    edgeSteps[i] = edges[i]->Step(stepY[i]);
  }
  for (int64_t y = 0; y < height; ++y) {
    int64_t first = 0, last = width - 1;
    for (size_t i = 0; i < 3; ++i) {
      if (!edges[i]) {
        if (row[i] + bias[i] < 0) last = -1;
      } else if (stepX[i] > 0) {
        first = std::max<int64_t>(first, -edges[i]->Value());
      } else {
        last = std::min<int64_t>(last, edges[i]->Value());
      }
    }
    if (first <= last) {
      const std::array<int64_t, 3> w{row[0] + stepX[0] * first, row[1] + stepX[1] * first,
                                     row[2] + stepX[2] * first};
      Stepped u(texel(&Point::x, w), area), v(texel(&Point::y, w), area);
      uint32_t* target = to.pixels + static_cast<size_t>(top + y) * to.stride + static_cast<size_t>(left);
      for (int64_t x = first; x <= last; ++x) {
        const uint32_t source =
            from.pixels[static_cast<size_t>(v.Value()) * from.stride + static_cast<size_t>(u.Value())];
        // A clear texel leaves the pixel as it was, in the renderer's sums too.
        if (source >> 24 != 0) target[x] = pixel(source, target[x]);
        u.StepBy(uStep);
        v.StepBy(vStep);
      }
    }
    for (size_t i = 0; i < 3; ++i) {
      row[i] += stepY[i];
      if (edges[i]) edges[i]->StepBy(edgeSteps[i]);
    }
  }
  return true;
}

}  // namespace

void Blend(const uint32_t* from, size_t fromStride, PixelRows to, int width, int height,
           std::array<uint8_t, 4> tint) {
  if (tint == std::array<uint8_t, 4>{255, 255, 255, 255})
    return BlendPlain(from, fromStride, to, width, height);
  (to.hasAlpha ? BlendTinted<true> : BlendTinted<false>)(from, fromStride, to, width, height, tint);
}

void Blend(const uint32_t* from, size_t fromStride, PixelRows to, int width, int height,
           std::array<uint8_t, 4> tint, const PixelRect& solid) {
  const PixelRect whole{0, 0, width, height}, middle = solid.Intersection(whole);
  if (tint != std::array<uint8_t, 4>{255, 255, 255, 255} || middle.IsEmpty())
    return Blend(from, fromStride, to, width, height, tint);
  const auto at = [&](const PixelRect& part) {
    return std::pair(from + static_cast<size_t>(part.y) * fromStride + static_cast<size_t>(part.x),
                     to.pixels + static_cast<size_t>(part.y) * to.stride + static_cast<size_t>(part.x));
  };
  for (const PixelRect& part : whole.Around(middle)) {
    if (part.IsEmpty()) continue;
    const auto [source, target] = at(part);
    BlendPlain(source, fromStride, {target, to.stride, to.hasAlpha}, part.width, part.height);
  }
  const auto [source, target] = at(middle);
  for (int y = 0; y < middle.height; ++y) {
    std::memcpy(target + static_cast<size_t>(y) * to.stride, source + static_cast<size_t>(y) * fromStride,
                static_cast<size_t>(middle.width) * 4);
  }
}

PixelRect SolidMiddle(const uint32_t* pixels, size_t stride, int width, int height) {
  const auto solid = [&](int x, int y) { return pixels[static_cast<size_t>(y) * stride + x] >> 24 == 255; };
  const int centreX = width / 2, centreY = height / 2;
  if (width == 0 || height == 0 || !solid(centreX, centreY)) return {};
  // The solid run through the middle column of a row, within `left` to `right`.
  const auto narrowed = [&](int y, int left, int right) {
    if (!solid(centreX, y)) return std::pair(centreX, centreX);
    int low = centreX, high = centreX + 1;
    while (low > left && solid(low - 1, y)) --low;
    while (high < right && solid(high, y)) ++high;
    return std::pair(low, high);
  };
  // Grown a row at a time from the middle row, on the side that keeps it wider, and the largest kept:
  // enough for the rounded or soft rims of the game's plates and panels.
  auto [left, right] = narrowed(centreY, 0, width);
  int top = centreY, bottom = centreY + 1;
  PixelRect best{left, top, right - left, 1};
  while (right > left) {
    const auto up = top > 0 ? narrowed(top - 1, left, right) : std::pair(centreX, centreX);
    const auto down = bottom < height ? narrowed(bottom, left, right) : std::pair(centreX, centreX);
    const bool goUp = up.second - up.first >= down.second - down.first;
    std::tie(left, right) = goUp ? up : down;
    if (goUp) {
      --top;
    } else {
      ++bottom;
    }
    const PixelRect grown{left, top, right - left, bottom - top};
    if (grown.Area() > best.Area()) best = grown;
  }
  return best;
}

// The renderer blends a triangle's texels one at a time, tinted or not, as it blends a tinted picture.
bool BlendTriangle(Texels from, PixelRows to, const PixelRect& clip, std::array<TriangleCorner, 3> corners,
                   std::array<uint8_t, 4> tint) {
  if (to.hasAlpha)
    return EachTriangleTexel(from, to, clip, corners, Tinted<true>{tint[0], tint[1], tint[2], tint[3]});
  return EachTriangleTexel(from, to, clip, corners, Tinted<false>{tint[0], tint[1], tint[2], tint[3]});
}

}  // namespace Engine
