#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/current.h"

namespace Engine {

// Ticks of 100 ns. Valid dates run from year 1 to year 9999.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::sys_time<TimeSpan>;

inline constexpr DateTime MinDateTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
inline constexpr DateTime MaxDateTime = std::chrono::sys_days(std::chrono::year(10000) / 1 / 1) - TimeSpan(1);

// Saturates at the length of the calendar, so that the result can be added to any valid date.
TimeSpan FromSeconds(double seconds);
inline double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }
inline DateTime StartOfDay(DateTime time) { return std::chrono::floor<std::chrono::days>(time); }

// Ticks counted from year 1; empty outside the calendar.
inline int64_t ToTicks(DateTime time) { return (time - MinDateTime).count(); }
std::optional<DateTime> FromTicks(int64_t ticks);
int64_t ToUnixMilliseconds(DateTime time);

// "2030-01-01T10:00:00.0000000Z". Parsing takes any fraction and an optional zone.
std::string FormatIso(DateTime time);
std::optional<DateTime> ParseIso(std::string_view text);

// The system's clock, or a virtual one (in UTC) that moves only when told to.
class WallClock : public Current<WallClock> {
 public:
  explicit WallClock(std::optional<DateTime> virtualStart) : _virtualNow(virtualStart) {}

  DateTime UtcNow() const;
  TimeSpan LocalOffset() const;
  void Set(DateTime time);
  void Advance(TimeSpan span);

 private:
  std::optional<DateTime> _virtualNow;
};

namespace Clock {
inline DateTime UtcNow() { return WallClock::Get().UtcNow(); }
inline TimeSpan LocalOffset() { return WallClock::Get().LocalOffset(); }
inline DateTime LocalNow() { return UtcNow() + LocalOffset(); }
}  // namespace Clock

}  // namespace Engine
