/*
 * Plays a burst of resource copies: each one starts at the same point, moves to its own place on a
 * scattered ring, then flies to the end point, reports its arrival and is destroyed.
 */
#include "utility/animation/animation_fragment.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace Corvane::AnimationFragment {

std::vector<Vec2> GetRadialSpreadPoints(Vec2 center, int count, float radius, float extent) {
  const float startAngle = Random::Range(0.f, 360.f);
  std::vector<Vec2> points;
  for (int i = 0; i < count; ++i) {
    // With count 4 the points stand 90 degrees apart. Count 0 skips the loop, so it is never
    // divided by.
    points.push_back(center + Direction(startAngle + 360.f / count * i) * GetScatterRadius(radius, extent));
  }
  return points;
}

float GetScatterRadius(float radius, float extent) { return radius + Random::Range(-extent, extent); }

Sequence CollectResource(const Template<Node>& copyTemplate, Node& parent, int amount, Vec2 start, Vec2 end,
                         float radius, float extent, const std::function<void()>& callback) {
  const Sequence all(parent);
  for (const Vec2 point : GetRadialSpreadPoints(start, amount, radius, extent)) {
    const Ref<Node> copy = copyTemplate(parent);
    copy->SetPosition(start);
    // Joined, the copies fly side by side, each for 0.85 to 1 s: 0.3 out, a random delay of 0.05
    // to 0.2 that spreads the arrivals, and 0.5 in.
    all.Join(
        Sequence(copy)
            .Append(Tweens::Move(*copy, point, 0.3f))
            .Append(Tweens::Move(*copy, end, 0.5f).SetEase(Ease::InBack).SetDelay(Random::Range(0.05f, 0.2f)))
            .AppendCallback([copy, callback] {
              if (callback) callback();
              if (copy) copy->Destroy();
            }));
  }
  return all;
}

}  // namespace Corvane::AnimationFragment
