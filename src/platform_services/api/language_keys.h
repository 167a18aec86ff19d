#pragma once

#include "framework/progress/progress_service.h"

namespace Lexora {

// A stored tutorial progress of this or more means that no step is left to show.
inline constexpr int LanguageTutorialStepsCount = 3;

namespace LanguageKeys {
inline constexpr auto LanguageOverride = "LanguageOverride";
inline constexpr auto OverrideEnabled = "OverrideEnabled";
inline constexpr auto LanguageTutorial = "LanguageTutorialKey";
inline constexpr auto TutorialShownOnLevel = "TutorialShownOnLevel";
}  // namespace LanguageKeys

inline namespace ProgressServiceExtensions {

// The second language's short name.
inline std::string GetLanguageOverride(IProgressService& progress, const std::string& defaultValue) {
  return progress.GetString(LanguageKeys::LanguageOverride).value_or(defaultValue);
}
inline void SetLanguageOverride(IProgressService& progress, std::string shortName) {
  progress.SetString(LanguageKeys::LanguageOverride, std::move(shortName));
}
inline void ClearLanguageOverride(IProgressService& progress) {
  progress.StringValuesDictionary().DeleteKey(LanguageKeys::LanguageOverride);
}

// Its switch.
inline bool HasOverride(IProgressService& progress, bool defaultValue = false) {
  return defaultValue || progress.GetBool(LanguageKeys::OverrideEnabled);
}
inline void SetOverride(IProgressService& progress, bool enabled) {
  progress.SetBool(LanguageKeys::OverrideEnabled, enabled);
}
inline void ClearOverride(IProgressService& progress) {
  progress.BoolValuesDictionary().DeleteKey(LanguageKeys::OverrideEnabled);
}

// The index of the next step to show.
inline int GetLanguageTutorial(IProgressService& progress) {
  return std::max(progress.GetInt(LanguageKeys::LanguageTutorial), 0);
}
inline void SetLanguageTutorial(IProgressService& progress, int step) {
  progress.SetInt(LanguageKeys::LanguageTutorial, step);
}
inline void ClearLanguageTutorial(IProgressService& progress) {
  progress.IntValuesDictionary().DeleteKey(LanguageKeys::LanguageTutorial);
}

// A level number, from 1.
inline int GetTutorialShownOnLevel(IProgressService& progress) {
  return progress.GetInt(LanguageKeys::TutorialShownOnLevel);
}
inline void SetTutorialShownOnLevel(IProgressService& progress, int level) {
  progress.SetInt(LanguageKeys::TutorialShownOnLevel, level);
}
inline void ClearTutorialShownOnLevel(IProgressService& progress) {
  progress.IntValuesDictionary().DeleteKey(LanguageKeys::TutorialShownOnLevel);
}

}  // namespace ProgressServiceExtensions
}  // namespace Lexora
