#pragma once

#include <memory>

#include "engine/ui/image.h"
#include "screens/api/i_animation_service.h"
#include "utility/pooling/component_pool.h"

namespace Lexora {

// The pools and the choreography behind the animation service, which know nothing of resources.
class Flights {
 public:
  // The most things in one flight.
  static constexpr int MaxResourceAmount = 40;

  explicit Flights(Template<Image> iconTemplate);
  void Clear();

  // The icons burst out of `start`, then fall into the target.
  Sequence FlyIcons(int count, Vec2 start, Node& target, Scatter scatter, const Sprite& sprite, Vec2 size,
                    std::function<void(int)> onItemComplete);
  // The copies pop up around `start` one by one and fly off.
  Sequence FlyCopies(int count, Vec2 start, Node& target, float spawnInterval, Scatter scatter,
                     const Template<Node>& itemTemplate, FlightCallbacks callbacks);
  Sequence FloatUpCopy(const Template<Node>& itemTemplate, const std::function<void(Node&)>& configure,
                       Ref<Node> target, Vec2 start);
  static Sequence FloatUp(Node& item, Ref<Node> target, Vec2 start);

 private:
  using ItemPool = ComponentPool<CanvasGroup>;

  std::shared_ptr<ItemPool> PoolOf(const Template<Node>& itemTemplate) const;
  // The step that puts a taken item back. It acts once, and not on an item that has died.
  template <class T>
  std::function<void()> ReturnOf(Ref<T> item, std::shared_ptr<ComponentPool<T>> pool) const;

  Ref<Node> _parent;
  std::shared_ptr<ComponentPool<Image>> _flyingResources;
  std::shared_ptr<ItemPool> _flyingTemplatePool;
  std::shared_ptr<ItemPool> _floatUpPool;
  Template<Node> _poolTemplate;
};

}  // namespace Lexora
