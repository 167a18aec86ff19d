#pragma once

#include <variant>
#include <vector>

#include "engine/ui/image.h"
#include "utility/namespaces.h"

namespace Corvane {

struct BoxCollider2D {
  Affine transform;
  Vec2 offset{};
  Vec2 size{1};
};

// Only the position of its transform counts.
struct CircleCollider2D {
  Affine transform;
  Vec2 offset{};
  float radius = 0.5f;
};

struct PolygonCollider2D {
  Affine transform;
  std::vector<Vec2> points;
};

// The first alternative stands for no collider.
using Collider2D = std::variant<std::monostate, BoxCollider2D, CircleCollider2D, PolygonCollider2D>;

// Points and centres are in the world. A circle is tested as twenty points on its edge.
namespace Colliders2DExtensions {

// Only a polygon tests the whole target; the others test its position.
bool CheckColliderContainsCollider(const Collider2D& collider, const Collider2D& target);
// False, with an error logged, without a collider.
bool CheckColliderContainsPoint(const Collider2D& collider, Vec2 point);
// Throws without a collider.
bool CheckColliderContainsCircle(const Collider2D& collider, Vec2 center, float radius, Vec2 offset = {});

bool CheckPolygonContainsPoint(const PolygonCollider2D& polygon, Vec2 point);
bool CheckPolygonContainsCollider(const PolygonCollider2D& polygon, const Collider2D& target);
bool CheckPolygonContainsBoxCollider(const PolygonCollider2D& polygon, const BoxCollider2D& box);
bool CheckPolygonContainsCircleCollider(const PolygonCollider2D& polygon, const CircleCollider2D& circle);
bool CheckPolygonContainsPolygonCollider(const PolygonCollider2D& polygon, const PolygonCollider2D& target);
bool CheckPolygonContainsCircle(const PolygonCollider2D& polygon, Vec2 center, float radius,
                                Vec2 offset = {});
bool CheckCircleContainsCircle(const CircleCollider2D& circle, Vec2 center, float radius, Vec2 offset = {});
// Ignores the box's rotation and scale.
bool CheckBoxContainsCircle(const BoxCollider2D& box, Vec2 center, float radius, Vec2 offset = {});

// An octagon whose corners are cut by the image's border.
void FitPolygonToSpriteRenderer8Corners(PolygonCollider2D& polygon, const Image& image, float widthOffset,
                                        float heightOffset);
void FitPolygonToRectWithRoundedCorners(PolygonCollider2D& polygon, const Image& image, int pointsPerCorner,
                                        Vec2 cornerSize);
// A quarter turn, without its end point.
void AddArc(std::vector<Vec2>& points, Vec2 center, Vec2 radius, float startAngle, int segments);

}  // namespace Colliders2DExtensions
}  // namespace Corvane
