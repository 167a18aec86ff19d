/*
 * Supplies value types for 2-D geometry and colour, along with number helpers that stay defined at
 * the edges of their range. Nothing here keeps shared state, and the methods return new values
 * instead of changing their object. A Rect spans from its lower left to its upper right corner,
 * and an Affine maps a local point through two axes and an origin, so nested transforms multiply
 * with the inner one on the right.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <glm/vec2.hpp>
#include <limits>

namespace Engine {

using Vec2 = glm::vec2;

inline constexpr float Pi = 3.14159265358979f;

// NaN fails the first comparison and so gives 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }
constexpr float Radians(float degrees) { return degrees * Pi / 180; }
inline float Length(Vec2 v) { return std::hypot(v.x, v.y); }
inline Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

// Not clamped, so overshooting eases work.
template <class T>
constexpr T Lerp(T from, T to, float t) {
  // From 10 to 20, a t of 1.2 gives 22.
  return from + (to - from) * t;
}

// Truncates towards zero and stops at the ends of the range; NaN gives 0.
template <std::integral To = int, class From>
constexpr To Saturate(From value) {
  using Limits = std::numeric_limits<To>;
  const auto wide = static_cast<long double>(value);
  if (wide != wide) return 0;
  // The ends are answered before the cast, which would be undefined for a value outside the range:
  // 3e9 as an int gives 2147483647.
  return wide <= Limits::min()   ? Limits::min()
         : wide >= Limits::max() ? Limits::max()
                                 : static_cast<To>(value);
}
// Two ints cannot overflow a 64-bit sum, so the cut happens only on the way back to int.
constexpr int SaturatingAdd(int a, int b) { return Saturate(int64_t{a} + b); }

struct Rect {
  Vec2 min{};
  Vec2 max{};

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  // (0, 0) is the bottom left corner and (1, 1) the top right.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  // Written as a negation so that inverted corners and NaN count as empty too.
  bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
  // The left and bottom edges are inside, the right and top ones are not, so a point on the border
  // between two adjoining rects belongs to just one.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  Rect Grown(float by) const { return {min - by, max + by}; }
  // Rects that lie apart give inverted corners: 0 to 1 and 2 to 3 yield 2 to 1, a width of -1.
  // Check IsEmpty before using the size.
  Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
  bool operator==(const Rect&) const = default;
};

struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Insets All(float value) { return {value, value, value, value}; }
  static constexpr Insets Axes(float x, float y) { return {x, y, x, y}; }
  Vec2 Total() const { return {left + right, top + bottom}; }
  bool operator==(const Insets&) const = default;
};

// A 2-D affine transform.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{};

  Vec2 Apply(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // The inverse of Apply; zero when the transform has collapsed.
  Vec2 Unapply(Vec2 p) const {
    const float det = Determinant();
    const Vec2 d = p - origin;
    // Solves the two equations by Cramer's rule. With axes (2, 0) and (0, 4) and no offset, (6, 8)
    // has a determinant of 8 and gives (24, 16) / 8 = (3, 2).
    return det == 0 ? Vec2() : Vec2(d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y) / det;
  }
  // The result applies `inner` first. Its axes are directions and pass through the axes alone,
  // while its origin is a point and also takes this origin.
  Affine operator*(const Affine& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            Apply(inner.origin)};
  }
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 x = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
    // The second axis is the first turned by a quarter: at 90 degrees they are about (0, 1) and
    // (-1, 0). Points are thus scaled, then turned, then moved.
    return {x * scale.x, Vec2(-x.y, x.x) * scale.y, position};
  }
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Hex(0xffcc00)
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // 0xffcc00 gives 255, 204 and 0, so (1, 0.8, 0). Bits above the lowest 24 are ignored.
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // The operators do not clamp, so channels may leave the range 0 to 1, and alpha is treated like
  // the others.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  bool operator==(const Color&) const = default;
};

}  // namespace Engine
