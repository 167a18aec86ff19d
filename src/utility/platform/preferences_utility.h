#pragma once

#include <string>

#include "engine/core/clock.h"
#include "utility/namespaces.h"

// The few settings that live directly in the preference store, outside the progress store.
// Every setter flushes.
namespace Corvane::PreferencesUtility {

inline constexpr const char* SoundSettingsKey = "SoundSettingsKey";
inline constexpr const char* MusicSettingsKey = "MusicSettingsKey";
inline constexpr const char* HapticSettingsKey = "HapticSettingsKey";
inline constexpr const char* FirstLaunchDateKey = "FirstLaunchDateKey";
inline constexpr const char* RestartAmountKey = "RestartAmountKey";
inline constexpr const char* ShouldLoadConfigKey = "ShouldLoadConfigKey";
inline constexpr const char* SessionEndKey = "SessionEndKey";

std::string GetString(const std::string& key, std::string defaultValue = {});
bool GetBool(const std::string& key, bool defaultValue);
void SetIntFast(const std::string& key, int value);
void SetFloatFast(const std::string& key, float value);
void SetStringFast(const std::string& key, std::string value);
inline void SetBoolFast(const std::string& key, bool value) { SetIntFast(key, value ? 1 : 0); }

float GetSoundSettings(float defaultValue);
inline void SetSoundSettings(float value) { SetFloatFast(SoundSettingsKey, value); }
float GetMusicSettings(float defaultValue);
inline void SetMusicSettings(float value) { SetFloatFast(MusicSettingsKey, value); }
inline bool GetHapticSettings(bool defaultValue) { return GetBool(HapticSettingsKey, defaultValue); }
inline void SetHapticSettings(bool value) { SetBoolFast(HapticSettingsKey, value); }
inline bool GetShouldLoadConfig() { return GetBool(ShouldLoadConfigKey, true); }
inline void SetShouldLoadConfig(bool value) { SetBoolFast(ShouldLoadConfigKey, value); }
// Counts one more and returns the count.
int UpdateRestartAmount();

struct FirstLaunch {
  bool isFirstLaunch;
  DateTime date;
};
// The first call ever stores the date, without a flush.
FirstLaunch GetFirstLaunch();
DateTime GetFirstLaunchDate();
// Now, for a text that cannot be read.
DateTime GetDateFromString(const std::string& dateString);

inline void SetSessionStart() {}
inline void SetSessionEnd() {}
// Adds the seconds from the stored stamp to `sessionEnd` to the stored total, and stamps now.
void UpdateTimeSpanAtSessionStart(const std::string& stampKey, const std::string& timeSpanKey,
                                  DateTime sessionEnd);

}  // namespace Corvane::PreferencesUtility
