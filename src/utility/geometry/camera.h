#pragma once

#include "engine/scene/node.h"
#include "utility/geometry/spatial.h"

namespace Corvane {

// Looks along z. By default it shows exactly the canvas. A screen point's z is its distance.
struct Camera {
  Vec3 position{CanvasSize * 0.5f, -10};
  bool orthographic = true;
  // Half the height of the view.
  float orthographicSize = CanvasSize.y / 2;
  // Vertical, in degrees.
  float fieldOfView = 60;
  float nearClip = 0.3f;
  float farClip = 1000;
  Vec2 pixelSize = CanvasSize;

  Vec2 SizeAt(float distance) const {
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView / 2));
    return pixelSize * (2 * halfHeight / pixelSize.y);
  }
  Vec3 WorldToScreenPoint(Vec3 point) const {
    const Vec3 seen = point - position;
    return {(Vec2(seen) / SizeAt(seen.z) + 0.5f) * pixelSize, seen.z};
  }
};

namespace CameraExtensions {

inline Vec3 GetTransformScreenPoint(const Camera& camera, const Node& target, float yOffset) {
  return camera.WorldToScreenPoint({target.Position() + Vec2(0, yOffset), 0});
}
// In the world, at the near plane.
inline Vec2 GetSize(const Camera& camera) { return camera.SizeAt(camera.nearClip); }

}  // namespace CameraExtensions
}  // namespace Corvane
