#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

class ITickable : public virtual Object {
 public:
  virtual void Tick() = 0;
};

class IFixedTickable : public virtual Object {
 public:
  virtual void FixedTick() = 0;
};

class ILateTickable : public virtual Object {
 public:
  virtual void LateTick() = 0;
};

// Calls its items in the order they were added. During a pass, a removed or destroyed item is
// skipped and an added one waits for the next pass.
template <class T, void (T::*Step)()>
class TickList {
 public:
  // Objects that are no T are ignored.
  void Add(Object& object) {
    const Ref<T> item = Ref<Object>(object).As<T>();
    if (item && !Contains(item)) _items.push_back(item);
  }
  void Remove(Object& object) { std::erase(_items, Ref<Object>(object).As<T>()); }
  bool IsEmpty() const { return _items.empty(); }

  void Run() {
    for (const Ref<T>& item : std::vector(_items)) {
      if (item && Contains(item)) (item.Lock().get()->*Step)();
    }
  }

 private:
  bool Contains(const Ref<T>& item) const { return std::ranges::find(_items, item) != _items.end(); }

  std::vector<Ref<T>> _items;
};

// One list per kind of tick.
struct TickLists {
  TickList<ITickable, &ITickable::Tick> update;
  TickList<IFixedTickable, &IFixedTickable::FixedTick> fixed;
  TickList<ILateTickable, &ILateTickable::LateTick> late;

  void Add(Object& object) {
    update.Add(object);
    fixed.Add(object);
    late.Add(object);
  }
  void Remove(Object& object) {
    update.Remove(object);
    fixed.Remove(object);
    late.Remove(object);
  }
  bool IsEmpty() const { return update.IsEmpty() && fixed.IsEmpty() && late.IsEmpty(); }
};

// Bound in the project container and driven by the runtime.
class TickManager : public Object, public TickLists {};

}  // namespace Engine
