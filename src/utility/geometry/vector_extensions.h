/*
 * Does small vector arithmetic for the geometry code and finds the nearest of a set of keyed
 * positions. The helpers take vectors by value and return the result, so the caller's stay
 * unchanged. The search is two-dimensional: its form for a Vec3 drops z and hands over to the
 * other.
 */
#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "utility/namespaces.h"

namespace Corvane {

using Vec3 = glm::vec3;

namespace VectorExtensions {

inline float MaxAbsValue(Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }
inline Vec3 Divide(Vec3 v, Vec3 other) { return v / other; }
inline bool IsUniform(Vec3 v, float tolerance) {
  return std::abs(v.x - v.y) < tolerance && std::abs(v.y - v.z) < tolerance;
}

auto WithDeltaX(auto v, float delta) {
  v.x += delta;
  return v;
}
auto WithDeltaY(auto v, float delta) {
  v.y += delta;
  return v;
}
inline Vec3 WithDeltaFactor(Vec3 v, float delta) { return v + delta; }
inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec3 WithZ(Vec3 v, float z) { return {v.x, v.y, z}; }

inline bool IsCollinear(Vec2 a, Vec2 b) {
  // Two statements, so that the compiler cannot fuse them and round the products differently.
  const float first = a.x * b.y;
  const float second = a.y * b.x;
  // The cross product must be all but exactly zero: (1, 2) and (2, 4) pass, and a zero vector
  // passes with any finite one.
  return std::abs(first - second) < 8 * std::numeric_limits<float>::denorm_min();
}

// Into [min, max - 1].
inline glm::ivec2 ClampExcluded(glm::ivec2 v, glm::ivec2 min, glm::ivec2 max) {
  for (int axis = 0; axis < 2; ++axis) {
    // SaturatingAdd keeps the smallest int from wrapping round to the largest. With min 0 and max
    // 10, 12 becomes 9 and -3 becomes 0.
    v[axis] = v[axis] < min[axis] ? min[axis] : std::min(v[axis], SaturatingAdd(max[axis], -1));
  }
  return v;
}

inline float SignX(Vec3 v, Vec3 from) { return v.x < from.x ? -1 : 1; }
inline float DiffX(Vec3 v, Vec3 from) { return v.x - from.x; }

}  // namespace VectorExtensions

namespace VectorUtility {

inline bool CheckIfEqualByDistance(Vec3 a, Vec3 b, float epsilon) { return glm::distance(a, b) < epsilon; }

// The key of the nearest position within the two distances; the earlier one on a tie.
std::optional<std::string> TryGetNearestToPoint(const auto& positions, Vec2 point, float minDistance,
                                                float maxDistance) {
  std::optional<std::string> nearest;
  float best = std::numeric_limits<float>::max();
  for (const auto& [key, position] : positions) {
    const float distance = Length(Vec2(position) - point);
    // Both limits are inclusive, and a position out of range never becomes the best to beat.
    if (distance < best && distance >= minDistance && distance <= maxDistance) {
      nearest = key;
      best = distance;
    }
  }
  return nearest;
}

std::optional<std::string> TryGetNearestToPointAsVector2(const auto& positions, Vec3 point, float minDistance,
                                                         float maxDistance) {
  return TryGetNearestToPoint(positions, Vec2(point), minDistance, maxDistance);
}

}  // namespace VectorUtility
}  // namespace Corvane
