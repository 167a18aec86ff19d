#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "utility/namespaces.h"

namespace Corvane {
namespace TransformExtensions {

// Among the direct children.
Ref<Node> TryGetChildWithName(const Node& node, std::string_view childName);
Node& GetOrCreateChildWithName(Node& node, const std::string& childName);
inline void CompensateScale(Node& node, const Node& other) { node.SetScale(node.Scale() / other.Scale()); }

// On the canvas, SetYLocal too.
inline void SetX(Node& node, float x) { node.SetPosition({x, node.Position().y}); }
inline void SetY(Node& node, float y) { node.SetPosition({node.Position().x, y}); }
inline void SetYLocal(Node& node, float y) { SetY(node, y); }
inline void SetXY(Node& node, Vec2 position) { node.SetPosition(position); }
inline void SetXYLocal(Node& node, Vec2 position) { node.SetLocalPosition(position); }

inline void DestroyAllChildren(Node& node) { node.DestroyChildren(); }
void SortChildrenByName(Node& parent);
inline float GetMovementDuration(const Node& node, Vec2 point, float speed) {
  return Length(point - node.Position()) / speed;
}

}  // namespace TransformExtensions

namespace TransformUtility {

using Predicate = std::function<bool(const Node&)>;

// The recursive searches go depth first and leave out `node` itself.
inline Ref<Node> TryFindInChildrenByNameRecursive(const Node& node, std::string_view name) {
  return node.Find(name);
}
void FindAllInChildrenRecursive(const Node& node, const Predicate& matches, std::vector<Ref<Node>>& results);
std::vector<Ref<Node>> TryFindAllInChildrenRecursive(const Node& node, const Predicate& matches);

// On the direct children only.
template <class T>
std::vector<Ref<T>> TryFindAllInChildren(const Node& node) {
  std::vector<Ref<T>> results;
  for (const auto& child : node.Children()) {
    if (const Ref<T> found = child->Get<T>()) results.push_back(found);
  }
  return results;
}

// The place and rotation on the canvas, and the local scale.
void CopyFromOtherTransform(Node& node, const Node& other);

// The action takes the child, or the child and its position.
void ForEach(const Node& node, auto action) {
  for (int index = 0; const auto& child : std::vector(node.Children())) {
    if constexpr (requires { action(*child); }) {
      action(*child);
    } else {
      action(*child, index++);
    }
  }
}

void ReverseChildren(Node& parent);

}  // namespace TransformUtility
}  // namespace Corvane
