#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "utility/geometry/vector_extensions.h"

// Helpers in three dimensions: y is up and z is forward. Nodes are flat, so these stand apart.
namespace Corvane {

using Quaternion = glm::quat;

// An object, so that tweens can have it as their target.
struct Transform3D : Object {
  Vec3 position{};
  Quaternion rotation{1, 0, 0, 0};

  Vec3 Forward() const { return rotation * Vec3(0, 0, 1); }
};

// Euler angles are degrees in [0, 360), applied about z, then x, then y.
namespace QuaternionExtensions {

Quaternion FromEuler(Vec3 degrees);
Vec3 ToEuler(Quaternion rotation);
Quaternion LookRotation(Vec3 direction);
inline Quaternion RotateZ(Quaternion rotation, float zDegrees) {
  return rotation * FromEuler({0, 0, zDegrees});
}

}  // namespace QuaternionExtensions

namespace MathUtility {

inline constexpr float TURNOVER_INVERSE = 1 / 180.f;

// The shorter way round between the two yaws.
float RotationDistanceY(Quaternion from, Quaternion to);
// A half turn takes `turnAroundTime`.
inline float GetRotationTime(Vec3 from, Vec3 to, float turnAroundTime) {
  return (1 - glm::dot(from, to)) * 0.5f * turnAroundTime;
}
inline float GetRotationTime(Quaternion from, Quaternion to, float turnAroundTime) {
  return RotationDistanceY(from, to) * turnAroundTime * TURNOVER_INVERSE;
}
inline float MaxRotationDistance(Vec3 from, Vec3 to) { return VectorExtensions::MaxAbsValue(to - from); }

inline int MultiplyValues(glm::ivec3 v) {
  const glm::uvec3 wrapping(v);
  return static_cast<int>(wrapping.x * wrapping.y * wrapping.z);
}

// Adds to the component when `shouldAdjust`, and replaces it otherwise.
inline Vec3 xShift(Vec3 v, float x, bool shouldAdjust) { return {shouldAdjust ? v.x + x : x, v.y, v.z}; }
inline Vec3 yShift(Vec3 v, float y, bool shouldAdjust) { return {v.x, shouldAdjust ? v.y + y : y, v.z}; }
inline Vec3 zShift(Vec3 v, float z, bool shouldAdjust) { return {v.x, v.y, shouldAdjust ? v.z + z : z}; }

// The edges are inside.
inline bool IsPointInsideBox(Vec2 center, Vec2 target, Vec2 extents) {
  return std::abs(center.x - target.x) <= extents.x && std::abs(center.y - target.y) <= extents.y;
}

}  // namespace MathUtility

namespace TransformExtensions {
inline void SetZ(Transform3D& transform, float z) { transform.position.z = z; }
}  // namespace TransformExtensions

namespace TransformUtility {
// Turns to look at `other`, but only about the chosen axes.
void RotateTowardsInAxises(Transform3D& transform, const Transform3D& other, glm::bvec3 axes);
}  // namespace TransformUtility

}  // namespace Corvane
