#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "utility/namespaces.h"

namespace Corvane::TransformUtility {

// Depth first, parents before their children; the node itself is not compared.
inline Ref<Node> TryFindInChildrenByName(const Node& node, std::string_view name) { return node.Find(name); }

// The position and rotation on the canvas, and the local scale.
inline void CopyFromOtherTransform(Node& node, const Node& other) {
  node.SetPosition(other.Position());
  node.SetRotation(other.WorldRotation() - (node.WorldRotation() - node.Rotation()));
  node.SetScale(other.Scale());
}

// Moves the pivot without moving the rectangle.
inline void SetPivotInPlace(Node& node, Vec2 pivot) {
  node.SetAnchoredPosition(node.AnchoredPosition() + (pivot - node.Pivot()) * node.SizeDelta());
  node.SetPivot(pivot);
}

}  // namespace Corvane::TransformUtility
