/*
 * Holds the frame times and the time scale in one current GameTime, which the Time functions reach
 * through Get and which must therefore be alive when they are called.
 */
#pragma once

#include <cstdint>

#include "engine/core/current.h"

namespace Engine {

struct GameTime : Current<GameTime> {
  float scale = 1;
  float delta = 0;
  float unscaledDelta = 0;
  double scaled = 0;
  double real = 0;
  int64_t frame = 0;
};

namespace Time {
inline constexpr float FixedDeltaTime = 0.02f;

inline float DeltaTime() { return GameTime::Get().delta; }
inline float UnscaledDeltaTime() { return GameTime::Get().unscaledDelta; }
// Seconds since launch, in scaled and in real time.
inline double Now() { return GameTime::Get().scaled; }
inline double RealNow() { return GameTime::Get().real; }
inline int64_t FrameCount() { return GameTime::Get().frame; }
inline float Scale() { return GameTime::Get().scale; }
// Zero, a negative number and NaN all fail the comparison and store 0, so a scale set here is
// never negative.
inline void SetScale(float scale) { GameTime::Get().scale = scale > 0 ? scale : 0; }
}  // namespace Time

}  // namespace Engine
