/*
 * Converts times to and from ticks, seconds and ISO 8601 text, and tells the current time.
 * ParseIso consumes its input from the front through Skip and Digits, which advance the view only
 * when they match. WallClock follows the system until Set pins a virtual time, which then moves
 * only through Set and Advance.
 */
#include "engine/core/clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace Engine {

using namespace std::chrono;

namespace {

bool Skip(std::string_view& text, std::string_view anyOf) {
  if (text.empty() || anyOf.find(text.front()) == std::string_view::npos) return false;
  text.remove_prefix(1);
  return true;
}

// A text shorter than count fails here, since substr just returns what is left.
bool Digits(std::string_view& text, size_t count, int& value) {
  const std::string_view digits = text.substr(0, count);
  if (digits.size() < count || digits.find_first_not_of("0123456789") != std::string_view::npos) return false;
  value = std::stoi(std::string(digits));
  text.remove_prefix(count);
  return true;
}

}  // namespace

TimeSpan FromSeconds(double seconds) {
  const double limit = TotalSeconds(MaxDateTime - MinDateTime);
  // NaN would pass through clamp unchanged, and converting it to an integer count is undefined.
  if (std::isnan(seconds)) return {};
  return round<TimeSpan>(duration<double>(std::clamp(seconds, -limit, limit)));
}

std::optional<DateTime> FromTicks(int64_t ticks) {
  if (ticks < 0 || ticks > ToTicks(MaxDateTime)) return std::nullopt;
  return MinDateTime + TimeSpan(ticks);
}

// Floor keeps times before 1970 in order: half a millisecond before the epoch gives -1, not 0.
int64_t ToUnixMilliseconds(DateTime time) { return floor<milliseconds>(time.time_since_epoch()).count(); }

std::string FormatIso(DateTime time) {
  const year_month_day date(floor<days>(time));
  const hh_mm_ss clock(time - StartOfDay(time));
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), clock.hours().count(), clock.minutes().count(),
                     clock.seconds().count(), clock.subseconds().count());
}

std::optional<DateTime> ParseIso(std::string_view text) {
  int y, mo, d, h, mi, s;
  if (!(Digits(text, 4, y) && Skip(text, "-") && Digits(text, 2, mo) && Skip(text, "-") &&
        Digits(text, 2, d) && Skip(text, "T ") && Digits(text, 2, h) && Skip(text, ":") &&
        Digits(text, 2, mi) && Skip(text, ":") && Digits(text, 2, s))) {
    return std::nullopt;
  }
  const year_month_day date = year(y) / mo / d;
  if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;

  DateTime time = sys_days(date) + hours(h) + minutes(mi) + seconds(s);
  if (Skip(text, ".")) {
    TimeSpan unit = seconds(1);
    // Each digit is worth a tenth of the one before: ".25" adds 200 ms, then 50 ms. Once unit
    // divides down to zero, further digits are accepted but add nothing.
    for (int digit; Digits(text, 1, digit);) time += digit * (unit /= 10);
  }
  // Read before Skip consumes the sign. The offset is subtracted to reach UTC: 12:00+02:00 becomes
  // 10:00.
  const int sign = text.starts_with('-') ? -1 : 1;
  if (Skip(text, "+-")) {
    if (!(Digits(text, 2, h) && Skip(text, ":") && Digits(text, 2, mi))) return std::nullopt;
    time -= sign * (hours(h) + minutes(mi));
  } else {
    Skip(text, "Z");
  }
  // The range is checked last because the offset can carry a time past either end.
  if (!text.empty() || time < MinDateTime || time > MaxDateTime) return std::nullopt;
  return time;
}

DateTime WallClock::UtcNow() const {
  return _virtualNow ? *_virtualNow : floor<TimeSpan>(system_clock::now());
}

TimeSpan WallClock::LocalOffset() const {
  if (_virtualNow) return {};
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return seconds(local.tm_gmtoff);
}

void WallClock::Set(DateTime time) { _virtualNow = std::clamp(time, MinDateTime, MaxDateTime); }

void WallClock::Advance(TimeSpan span) {
  if (_virtualNow) Set(*_virtualNow + span);
}

}  // namespace Engine
