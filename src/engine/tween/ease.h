/*
 * Names the easing curves and declares the function that evaluates them.
 */
#pragma once

#include "engine/core/enum_names.h"

namespace Engine {

// clang-format off
enum class Ease {
  // The order is part of the arithmetic: Evaluate reads (value - 1) % 3 as In, Out or InOut.
  // Linear has to stay 0, and a new curve needs all three members in that order.
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on
ENUM_NAMES(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
           InOutCubic, InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
           InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce)

inline constexpr float DefaultOvershoot = 1.70158f;

// Exactly 0 at 0 and 1 at 1. `overshoot` shapes the Back curves.
float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);

}  // namespace Engine
