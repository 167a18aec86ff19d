/*
 * Rounds time spans to whole seconds and places moments within the UTC day, by the engine's clock.
 */
#pragma once

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "utility/namespaces.h"

namespace Corvane {
inline namespace MiscExtensions {

// Halves go to the even neighbour.
inline float RoundedSeconds(TimeSpan span) { return std::nearbyint(static_cast<float>(TotalSeconds(span))); }
inline int RoundedSecondsInt(TimeSpan span) { return Saturate(RoundedSeconds(span)); }

// Days are UTC days.
inline bool IsTodayUTC(DateTime timestamp) { return StartOfDay(timestamp) == StartOfDay(Clock::UtcNow()); }
inline TimeSpan GetTimeFromMidnight() {
  // Read once for both uses: a second reading might fall after midnight and put the start of the
  // day later than `now`.
  const DateTime now = Clock::UtcNow();
  return now - StartOfDay(now);
}
// At midnight itself this is a full day, not zero.
inline TimeSpan GetTimeTillMidnight() { return std::chrono::days(1) - GetTimeFromMidnight(); }

}  // namespace MiscExtensions
}  // namespace Corvane
