#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "framework/level/level_view.h"

namespace Lexora {

class CategoryPanel;
class CategorySubPanel;

// The root of a running level. Its template provides the references "WordGrid", "FieldBackground",
// "CategoryPanel", "CategorySubPanel", "Canvas" and "Pool".
class LevelView : public Corvane::LevelView {};

using CategoryPanelReference = LevelReference<Template<CategoryPanel>>;
using CategorySubPanelReference = LevelReference<Template<CategorySubPanel>>;

// Over the direct children, in order; one component from each.
namespace TransformUtility {

template <class T>
std::vector<Ref<T>> TryFindAllInChildren(const Node& node) {
  std::vector<Ref<T>> results;
  for (const auto& child : node.Children()) {
    if (const Ref<T> component = child->Get<T>()) results.push_back(component);
  }
  return results;
}

template <class T>
Ref<T> TryFindFirstInChildren(const Node& node) {
  const std::vector<Ref<T>> all = TryFindAllInChildren<T>(node);
  return all.empty() ? Ref<T>() : all.front();
}

}  // namespace TransformUtility
}  // namespace Lexora
