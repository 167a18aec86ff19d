#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

// The stand-in ads as they stand on screen. Destroy the returned node to take one away.
namespace Sdk::AdPanels {

inline constexpr float BannerHeight = 150;

struct Creative {
  // Names the stand-in on the panel.
  std::string source;
  // Picks the made-up product.
  size_t serial = 0;
};

// Without `onReward` it can be closed at once. With it, the player waits out a countdown or skips.
Engine::Ref<Engine::Node> ShowFullScreen(const Creative& creative, std::function<void()> onReward,
                                         std::function<void()> onClosed);
// A banner or a medium rectangle, by the shape of the area on the canvas.
Engine::Ref<Engine::Node> ShowInline(const Creative& creative, Engine::Rect area);

}  // namespace Sdk::AdPanels
