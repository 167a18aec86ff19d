/*
 * Converts between quaternions and Euler angles by way of directions: pitch and yaw come from the
 * rotated forward axis, and roll from what those two leave over. The yaw distance and the turn
 * towards another transform build on these conversions.
 */
#include "utility/geometry/spatial.h"

namespace Corvane {
namespace QuaternionExtensions {
namespace {

// Pitch is negated because a positive turn about x tips forward downwards; straight up gives -90.
Vec2 PitchAndYaw(Vec3 forward) {
  return glm::degrees(
      Vec2(std::atan2(-forward.y, std::hypot(forward.x, forward.z)), std::atan2(forward.x, forward.z)));
}

}  // namespace

Quaternion FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quaternion rotation) {
  const Vec2 pitchAndYaw = PitchAndYaw(rotation * Vec3(0, 0, 1));
  // Undoing yaw and pitch leaves only the z turn, so the right axis now shows the roll.
  const Vec3 right = glm::inverse(FromEuler({pitchAndYaw, 0})) * rotation * Vec3(1, 0, 0);
  return glm::mod(Vec3(pitchAndYaw, glm::degrees(std::atan2(right.y, right.x))) + 360.f, 360.f);
}

Quaternion LookRotation(Vec3 direction) { return FromEuler({PitchAndYaw(direction), 0}); }

}  // namespace QuaternionExtensions

float MathUtility::RotationDistanceY(Quaternion from, Quaternion to) {
  using QuaternionExtensions::ToEuler;
  // From 350 to 10 the difference is -340, which the remainder brings to 20.
  return std::abs(std::remainder(ToEuler(to).y - ToEuler(from).y, 360.f));
}

void TransformUtility::RotateTowardsInAxises(Transform3D& transform, const Transform3D& other,
                                             glm::bvec3 axes) {
  using namespace QuaternionExtensions;
  const Vec3 looking = ToEuler(LookRotation(other.position - transform.position));
  transform.rotation = FromEuler(glm::mix(ToEuler(transform.rotation), looking, axes));
}

}  // namespace Corvane
