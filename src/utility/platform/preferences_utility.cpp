/*
 * Reads and writes small settings in the preference store. The Fast setters share SetAndFlush, so
 * each value is flushed as soon as it is set. Dates are kept as ISO text and read back through
 * GetDateFromString.
 */
#include "utility/platform/preferences_utility.h"

#include "engine/core/math.h"
#include "engine/platform/preferences.h"

namespace Corvane::PreferencesUtility {
namespace {

void SetAndFlush(const std::string& key, PreferenceValue value) {
  Preferences::Get().Set(key, std::move(value));
  Preferences::Get().Flush();
}

}  // namespace

std::string GetString(const std::string& key, std::string defaultValue) {
  return Preferences::Get().GetString(key, std::move(defaultValue));
}
bool GetBool(const std::string& key, bool defaultValue) {
  // SetBoolFast stores 1 or 0; any stored number of 0 or below reads as false.
  return Preferences::Get().GetInt(key, defaultValue) > 0;
}
void SetIntFast(const std::string& key, int value) { SetAndFlush(key, value); }
void SetFloatFast(const std::string& key, float value) { SetAndFlush(key, value); }
void SetStringFast(const std::string& key, std::string value) { SetAndFlush(key, std::move(value)); }

float GetSoundSettings(float defaultValue) {
  return Preferences::Get().GetFloat(SoundSettingsKey, defaultValue);
}
float GetMusicSettings(float defaultValue) {
  return Preferences::Get().GetFloat(MusicSettingsKey, defaultValue);
}

int UpdateRestartAmount() {
  const int amount = SaturatingAdd(Preferences::Get().GetInt(RestartAmountKey), 1);
  SetIntFast(RestartAmountKey, amount);
  return amount;
}

FirstLaunch GetFirstLaunch() {
  // This must be read before the date is stored, because the missing date is what marks a first
  // launch.
  const bool isFirstLaunch = GetString(FirstLaunchDateKey).empty();
  if (isFirstLaunch) Preferences::Get().SetString(FirstLaunchDateKey, FormatIso(Clock::UtcNow()));
  return {isFirstLaunch, GetFirstLaunchDate()};
}

DateTime GetFirstLaunchDate() { return GetDateFromString(GetString(FirstLaunchDateKey)); }

DateTime GetDateFromString(const std::string& dateString) {
  // The fallback is the current time, so an unreadable text can give a different date on each
  // call.
  return ParseIso(dateString).value_or(Clock::UtcNow());
}

void UpdateTimeSpanAtSessionStart(const std::string& stampKey, const std::string& timeSpanKey,
                                  DateTime sessionEnd) {
  const std::string stamp = GetString(stampKey);
  // The clamp keeps the total from shrinking: a stamp of 12:00:00 with an end of 12:00:30 adds 30,
  // and with an end of 11:59:50 adds 0 rather than -10.
  const double seconds =
      stamp.empty() ? 0 : std::max(TotalSeconds(sessionEnd - GetDateFromString(stamp)), 0.0);
  Preferences::Get().SetFloat(timeSpanKey,
                              Preferences::Get().GetFloat(timeSpanKey) + static_cast<float>(seconds));
  // Stamping comes last, since the old stamp is needed above and this flush then follows both
  // writes.
  SetStringFast(stampKey, FormatIso(Clock::UtcNow()));
}

}  // namespace Corvane::PreferencesUtility
