#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "utility/namespaces.h"

namespace Corvane::AnimationFragment {

// Evenly round a ring from a random angle, each point up to `extent` off the ring.
std::vector<Vec2> GetRadialSpreadPoints(Vec2 center, int count, float radius, float extent);
float GetScatterRadius(float radius, float extent);

// Copies burst out round `start` and fly to `end`. `callback` runs as each one arrives.
Sequence CollectResource(const Template<Node>& copyTemplate, Node& parent, int amount, Vec2 start, Vec2 end,
                         float radius, float extent, const std::function<void()>& callback);

}  // namespace Corvane::AnimationFragment
