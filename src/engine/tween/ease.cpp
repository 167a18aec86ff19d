/*
 * Works out the curves from their In forms: Evaluate finds the family of a curve and mirrors
 * EaseIn for the Out and InOut variants.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace Engine {
namespace {

float BounceOut(float t) {
  // 7.5625 is 2.75 squared, which makes the arcs meet at 1: the second ends 0.5 / 2.75 from its
  // middle, giving 0.25 + 0.75.
  const auto arc = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  return t < 2.5f / 2.75f ? arc(2.25f / 2.75f, 0.9375f) : arc(2.625f / 2.75f, 0.984375f);
}

float EaseIn(Ease ease, float t, float overshoot) {
  switch (ease) {
    case Ease::InSine:
      return 1 - std::cos(t * Pi / 2);
    case Ease::InQuad:
      return t * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::InExpo:
      return std::exp2(10 * (t - 1));
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::InBack:
      return t * t * ((overshoot + 1) * t - overshoot);
    case Ease::InElastic:
      return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * Pi / 0.3f);
    case Ease::InBounce:
      return 1 - BounceOut(1 - t);
    default:
      return t;
  }
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
  // The ends are settled here, since InExpo by itself would give about 0.001 at 0.
  if (t <= 0 || t >= 1 || ease <= Ease::Linear) return Clamp01(t);
  // The members come in threes, and the other two mirror the first.
  const int variant = (static_cast<int>(ease) - 1) % 3;
  // OutQuad is 5, so variant 1 of InQuad, 4: at 0.25 it gives 1 - 0.75 * 0.75 = 0.4375.
  const auto in = [&](float x) {
    return EaseIn(static_cast<Ease>(static_cast<int>(ease) - variant), x, overshoot);
  };
  if (variant == 0) return in(t);
  if (variant == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace Engine
