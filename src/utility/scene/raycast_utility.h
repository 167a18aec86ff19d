#pragma once

#include <bit>
#include <cstdint>
#include <stdexcept>

#include "engine/ui/graphic.h"
#include "engine/ui/input.h"
#include "utility/scene/scene_objects.h"

namespace Corvane {
namespace RaycastUtility {

// Only a touch counts, never the mouse.
inline bool IsPointerOverUI() {
  const Input& input = Input::Get();
  return input.IsTouch() && input.Phase() != PointerPhase::Canceled && !Raycast(input.Position()).empty();
}

}  // namespace RaycastUtility

// One bit for each of 32 layers.
using LayerMask = int32_t;

// A node without one is on layer 0.
struct ObjectLayer : Component {
  int layer = 0;
};

namespace LayerMaskUtility {

// Over references to nodes or to components.
LayerMask CreateResultMask(const auto& objects) {
  uint32_t mask = 0;
  for (const auto& object : objects) {
    const Ref<ObjectLayer> on = NodeOf(*object).template Get<ObjectLayer>();
    mask |= std::rotl(1u, on ? on->layer : 0);
  }
  return static_cast<LayerMask>(mask);
}

// The highest layer in the mask; -1 for an empty mask and for one with layer 31.
constexpr int LayerMaskToIntLayer(LayerMask mask) {
  return mask <= 0 ? -1 : static_cast<int>(std::bit_width(static_cast<uint32_t>(mask))) - 1;
}

inline void SetLayerMask(Node& node, LayerMask mask) {
  if (mask <= 0) throw std::out_of_range("The mask names no layer");
  node.GetOrAdd<ObjectLayer>()->layer = LayerMaskToIntLayer(mask);
}

}  // namespace LayerMaskUtility
}  // namespace Corvane
