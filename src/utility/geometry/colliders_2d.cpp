/*
 * Tests whether a 2D collider holds a point, a circle or another collider, and builds polygon
 * outlines from images. The general checks choose a case by collider type through Match and hand
 * over to the check for that shape. Polygon checks come down to CheckPolygonContainsPoint, which
 * gets the corners of boxes and polygons, or sampled points of circles, one by one in world space.
 */
#include "utility/geometry/colliders_2d.h"

#include "engine/core/log.h"
#include "utility/geometry/spatial.h"

namespace Corvane::Colliders2DExtensions {
namespace {

// Joins the lambdas into one visitor. Without a generic case among them, a collider type that has
// no case of its own stops the build.
template <class... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};

bool Match(const Collider2D& collider, auto... cases) { return std::visit(Overloaded{cases...}, collider); }

bool WholeCircle(Vec2 center, float radius, auto isInside) {
  // Angles 0, 18 and so on to 342 make twenty points. Between two of them the arc reaches past
  // their chord by 1 - cos 9°, about 1.2% of the radius.
  for (float angle = 0; angle < 360; angle += 18) {
    if (!isInside(center + Direction(angle) * radius)) return false;
  }
  return true;
}

}  // namespace

bool CheckColliderContainsCollider(const Collider2D& collider, const Collider2D& target) {
  if (const auto* polygon = std::get_if<PolygonCollider2D>(&collider))
    return CheckPolygonContainsCollider(*polygon, target);
  // The std::monostate case wins over the generic one. The position tested is the transform's
  // origin, without the target's offset.
  return Match(
      target, [](std::monostate) { return false; },
      [&](const auto& shape) { return CheckColliderContainsPoint(collider, shape.transform.origin); });
}

bool CheckColliderContainsPoint(const Collider2D& collider, Vec2 point) {
  return Match(
      collider, [&](const PolygonCollider2D& polygon) { return CheckPolygonContainsPoint(polygon, point); },
      [&](const CircleCollider2D& circle) { return CheckCircleContainsCircle(circle, point, 0); },
      [&](const BoxCollider2D& box) {
        // The point is taken into the box's own space, so rotation and scale count here, unlike in
        // CheckBoxContainsCircle.
        return MathUtility::IsPointInsideBox(box.offset, box.transform.Unapply(point), box.size / 2.f);
      },
      [](std::monostate) {
        Log::Error("CheckColliderContainsPoint not implemented for this collider type.");
        return false;
      });
}

bool CheckColliderContainsCircle(const Collider2D& collider, Vec2 center, float radius, Vec2 offset) {
  return Match(
      collider,
      [&](const PolygonCollider2D& polygon) {
        return CheckPolygonContainsCircle(polygon, center, radius, offset);
      },
      [&](const CircleCollider2D& circle) {
        return CheckCircleContainsCircle(circle, center, radius, offset);
      },
      [&](const BoxCollider2D& box) { return CheckBoxContainsCircle(box, center, radius, offset); },
      [](std::monostate) -> bool {
        throw std::invalid_argument("Collider type not supported for this operation");
      });
}

bool CheckPolygonContainsPoint(const PolygonCollider2D& polygon, Vec2 point) {
  bool inside = false;
  for (size_t i = 0; i < polygon.points.size(); ++i) {
    const Vec2 from = polygon.transform.Apply(polygon.points[i]);
    const Vec2 to = polygon.transform.Apply(polygon.points[(i + 1) % polygon.points.size()]);
    // Flips for each edge that a ray towards +x crosses, so an odd count means inside. For a
    // square from (0, 0) to (2, 2) and the point (1, 1), the right edge flips it and the left one
    // does not. Level edges fail the first comparison, which keeps the divisor from being zero.
    inside ^= (point.y < to.y) != (point.y < from.y) &&
              point.x < from.x + (point.y - from.y) * (to.x - from.x) / (to.y - from.y);
  }
  return inside;
}

bool CheckPolygonContainsCollider(const PolygonCollider2D& polygon, const Collider2D& target) {
  return Match(
      target,
      [&](const PolygonCollider2D& other) { return CheckPolygonContainsPolygonCollider(polygon, other); },
      [&](const CircleCollider2D& circle) { return CheckPolygonContainsCircleCollider(polygon, circle); },
      [&](const BoxCollider2D& box) { return CheckPolygonContainsBoxCollider(polygon, box); },
      [](std::monostate) { return false; });
}

bool CheckPolygonContainsBoxCollider(const PolygonCollider2D& polygon, const BoxCollider2D& box) {
  // The corners stay local and travel with the box's transform, so its rotation and scale are
  // applied.
  const auto corners = Rect::Around(box.offset, box.size);
  return CheckPolygonContainsPolygonCollider(
      polygon, {box.transform, {corners.At({0, 1}), corners.max, corners.At({1, 0}), corners.min}});
}

bool CheckPolygonContainsCircleCollider(const PolygonCollider2D& polygon, const CircleCollider2D& circle) {
  return CheckPolygonContainsCircle(polygon, circle.transform.origin, circle.radius, circle.offset);
}

bool CheckPolygonContainsPolygonCollider(const PolygonCollider2D& polygon, const PolygonCollider2D& target) {
  // Tests the corners of the target, not its edges. A target without points counts as contained.
  return std::ranges::all_of(target.points, [&](Vec2 point) {
    return CheckPolygonContainsPoint(polygon, target.transform.Apply(point));
  });
}

bool CheckPolygonContainsCircle(const PolygonCollider2D& polygon, Vec2 center, float radius, Vec2 offset) {
  return WholeCircle(center + offset, radius,
                     [&](Vec2 point) { return CheckPolygonContainsPoint(polygon, point); });
}

bool CheckCircleContainsCircle(const CircleCollider2D& circle, Vec2 center, float radius, Vec2 offset) {
  // Touching from inside counts: a radius of 2 at distance 3 fits in a radius of 5, as 3 + 2 <= 5.
  return Length(circle.transform.origin + circle.offset - (center + offset)) + radius <= circle.radius;
}

bool CheckBoxContainsCircle(const BoxCollider2D& box, Vec2 center, float radius, Vec2 offset) {
  return WholeCircle(center + offset, radius, [&](Vec2 point) {
    return MathUtility::IsPointInsideBox(box.transform.origin + box.offset, point, box.size / 2.f);
  });
}

void FitPolygonToSpriteRenderer8Corners(PolygonCollider2D& polygon, const Image& image, float widthOffset,
                                        float heightOffset) {
  const Vec2 outer = (image.GetNode().Size() + Vec2(widthOffset, heightOffset)) / 2.f;
  // The left and bottom borders serve all four corners, and a cut is capped at half of outer.
  // Without offsets, 100 by 60 with borders of 20 gives outer (50, 30), cut (20, 15) and inner
  // (30, 15).
  const Vec2 inner = outer - glm::min(Vec2(image.Border().left, image.Border().bottom), outer / 2.f);
  polygon.points = {{-inner.x, -outer.y}, {-outer.x, -inner.y}, {-outer.x, inner.y}, {-inner.x, outer.y},
                    {inner.x, outer.y},   {outer.x, inner.y},   {outer.x, -inner.y}, {inner.x, -outer.y}};
}

void FitPolygonToRectWithRoundedCorners(PolygonCollider2D& polygon, const Image& image, int pointsPerCorner,
                                        Vec2 cornerSize) {
  // Distance of the arc centres from the middle: 100 by 60 with corners of 10 gives (40, 20).
  const Vec2 inner = image.GetSprite().NativeSize() / 2.f - cornerSize;
  polygon.points.clear();
  for (const float angle : {270.f, 0.f, 90.f, 180.f}) {
    // The direction halfway through a quarter turn points to that arc's corner, so its signs
    // choose the centre.
    AddArc(polygon.points, inner * glm::sign(Direction(angle + 45)), cornerSize, angle, pointsPerCorner);
  }
}

void AddArc(std::vector<Vec2>& points, Vec2 center, Vec2 radius, float startAngle, int segments) {
  // Three segments from 0 add points at 0, 30 and 60 degrees. With no segments the loop does not
  // run, and nothing is divided by zero.
  for (int i = 0; i < segments; ++i)
    points.push_back(center + radius * Direction(startAngle + 90.f / segments * i));
}

}  // namespace Corvane::Colliders2DExtensions
