/*
 * Finds, creates, sorts, copies and collects nodes of the scene tree. Sorting and reversing only
 * move children to the end or the start of their parent's list, and they walk a copy of that list,
 * since its order changes under them.
 */
#include "utility/scene/transform_extensions.h"

#include <algorithm>

#include "engine/core/unicode.h"

namespace Corvane {
namespace TransformExtensions {

Ref<Node> TryGetChildWithName(const Node& node, std::string_view childName) {
  const auto found = std::ranges::find(node.Children(), childName, &Node::Name);
  return found == node.Children().end() ? nullptr : *found;
}

Node& GetOrCreateChildWithName(Node& node, const std::string& childName) {
  const Ref<Node> child = TryGetChildWithName(node, childName);
  return child ? *child : node.AddChild(childName);
}

void SortChildrenByName(Node& parent) {
  auto children = parent.Children();
  // Compares UTF-16 units, so "Item10" comes before "Item2" and "Zoo" before "ant". The sort is
  // not stable: children of equal name may change places.
  std::ranges::sort(children, {}, [](const auto& child) { return Unicode::ToUtf16(child->Name()); });
  for (const auto& child : children) child->SetAsLastSibling();
}

}  // namespace TransformExtensions

namespace TransformUtility {

void FindAllInChildrenRecursive(const Node& node, const Predicate& matches, std::vector<Ref<Node>>& results) {
  for (const auto& child : node.Children()) {
    if (matches(*child)) results.emplace_back(child);
    FindAllInChildrenRecursive(*child, matches, results);
  }
}

std::vector<Ref<Node>> TryFindAllInChildrenRecursive(const Node& node, const Predicate& matches) {
  std::vector<Ref<Node>> results;
  FindAllInChildrenRecursive(node, matches, results);
  return results;
}

void CopyFromOtherTransform(Node& node, const Node& other) {
  node.SetPosition(other.Position());
  // Adds the difference of the world rotations to the node's own: with 10 here, 30 in the world
  // and 50 for `other`, it sets 10 + 50 - 30 = 30.
  node.SetRotation(node.Rotation() + other.WorldRotation() - node.WorldRotation());
  node.SetScale(other.Scale());
}

void ReverseChildren(Node& parent) {
  // Each child in turn goes to the front: A B C, then B A C, then C B A.
  ForEach(parent, [](Node& child) { child.SetAsFirstSibling(); });
}

}  // namespace TransformUtility
}  // namespace Corvane
