/*
 * Integer rectangle arithmetic, with the right and bottom edges exclusive. A width or height of
 * zero or less counts as empty.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace Engine {

// Whole window pixels, y down.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  // Widened before multiplying, since 50000 by 50000 would overflow a 32-bit int.
  int64_t Area() const { return IsEmpty() ? 0 : int64_t{width} * height; }
  PixelRect Intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x), top = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width),
              bottom = std::min(y + height, other.y + other.height);
    // Rectangles that merely touch share no pixel and give the default, all-zero rectangle.
    return right > left && bottom > top ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
  }
  // The bounding box, which may take in pixels of neither. Empty ones are skipped, or a default
  // rectangle would stretch the result to the origin.
  PixelRect Union(const PixelRect& other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    const int left = std::min(x, other.x), top = std::min(y, other.y);
    const int right = std::max(x + width, other.x + other.width),
              bottom = std::max(y + height, other.y + other.height);
    return {left, top, right - left, bottom - top};
  }
  // What lies around `hole` (inside this one): the rows above and below it, and beside it the rest.
  std::array<PixelRect, 4> Around(const PixelRect& hole) const {
    const int right = x + width, bottom = y + height;
    // The four never overlap: 10 by 10 around a 4 by 5 hole at (2, 3) gives areas of 30, 20, 10
    // and 20.
    return {PixelRect{x, y, width, hole.y - y},
            PixelRect{x, hole.y + hole.height, width, bottom - hole.y - hole.height},
            PixelRect{x, hole.y, hole.x - x, hole.height},
            PixelRect{hole.x + hole.width, hole.y, right - hole.x - hole.width, hole.height}};
  }
  bool operator==(const PixelRect&) const = default;
};

}  // namespace Engine
