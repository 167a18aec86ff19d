#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "utility/scene/scene_objects.h"

namespace Corvane {

// Keeps inactive copies of a template for reuse. T is a component or Node.
template <class T>
class ComponentPool {
 public:
  // Without a parent, copies go to the root of the open scene and die with it.
  explicit ComponentPool(Template<T> copyTemplate, Ref<Node> defaultParent = {}, int defaultCapacity = 10,
                         int maxSize = 20)
      : _template(std::move(copyTemplate)), _maxSize(maxSize) {
    if (maxSize <= 0) throw std::invalid_argument("A pool must be able to keep a copy");
    if (defaultParent) _defaultParent = std::move(defaultParent);
    _pool.reserve(std::max(defaultCapacity, 0));
  }

  // The copy released last, or a new one; active.
  Ref<T> Get() {
    DropDeadCopies();
    if (_pool.empty()) _pool.push_back(_template(_defaultParent ? **_defaultParent : Utility::SceneRoot()));
    const Ref<T> item = _pool.back();
    _pool.pop_back();
    NodeOf(*item).SetActive(true);
    return item;
  }

  // Empty, with a warning, when no copy can be made.
  Ref<T> GetSafe() {
    try {
      return Get();
    } catch (const std::exception& error) {
      Log::Warning("{}", error.what());
      return {};
    }
  }

  // The copy keeps its parent, place and state.
  void Release(Ref<T> item) {
    if (!item) return;
    NodeOf(*item).SetActive(false);
    DropDeadCopies();
    if (std::ssize(_pool) < _maxSize) {
      _pool.push_back(std::move(item));
    } else {
      NodeOf(*item).Destroy();
    }
  }

  // Leaves the copies that are handed out alone.
  void Clear() {
    DropDeadCopies();
    for (const Ref<T>& item : std::exchange(_pool, {})) NodeOf(*item).Destroy();
  }

 private:
  void DropDeadCopies() {
    std::erase_if(_pool, [](const Ref<T>& item) { return !item; });
  }

  Template<T> _template;
  std::optional<Ref<Node>> _defaultParent;
  int _maxSize;
  std::vector<Ref<T>> _pool;
};

}  // namespace Corvane
