/*
 * Typed access to the language choices kept in the progress store: the second language, its
 * switch, and how far the language tutorial has come. Each function passes its work to one key, so
 * callers share the same key names and value types. The setters write just the store; the
 * localization service updates its live properties itself, so calling a setter alone leaves the
 * screen as it was.
 */
#pragma once

#include "framework/progress/key.h"

namespace Lexora {

// A stored tutorial progress of this or more means that no step is left to show.
inline constexpr int LanguageTutorialStepsCount = 3;

namespace LanguageKeys {
// The second language's short name.
inline const Key<std::string> LanguageOverride{"LanguageOverride"};
// Its switch.
inline constexpr Key<bool> OverrideEnabled{"OverrideEnabled"};
// The index of the next step to show.
inline constexpr Key<int> LanguageTutorial{"LanguageTutorialKey"};
// A level number, from 1.
inline constexpr Key<int> TutorialShownOnLevel{"TutorialShownOnLevel"};
}  // namespace LanguageKeys

// Inline, so code in Lexora calls these without naming the namespace.
inline namespace ProgressServiceExtensions {

// The localization service passes "None" as the default, so a player who never chose and one who
// chose no second language read alike.
inline std::string GetLanguageOverride(IProgressService& progress, const std::string& defaultValue) {
  return LanguageKeys::LanguageOverride.Get(progress, defaultValue);
}
inline void SetLanguageOverride(IProgressService& progress, std::string shortName) {
  LanguageKeys::LanguageOverride.Set(progress, shortName);
}
inline void ClearLanguageOverride(IProgressService& progress) {
  LanguageKeys::LanguageOverride.Clear(progress);
}
inline bool HasOverride(IProgressService& progress, bool defaultValue = false) {
  return defaultValue || LanguageKeys::OverrideEnabled.Get(progress);
}
inline void SetOverride(IProgressService& progress, bool enabled) {
  LanguageKeys::OverrideEnabled.Set(progress, enabled);
}
inline void ClearOverride(IProgressService& progress) { LanguageKeys::OverrideEnabled.Clear(progress); }
inline int GetLanguageTutorial(IProgressService& progress) {
  // A negative stored step counts as the first one: -1 gives 0.
  return std::max(LanguageKeys::LanguageTutorial.Get(progress), 0);
}
// Steps past the count are accepted: using the language switch stores 4, which the tutorial check
// reads as finished because 4 is not below 3.
inline void SetLanguageTutorial(IProgressService& progress, int step) {
  LanguageKeys::LanguageTutorial.Set(progress, step);
}
inline void ClearLanguageTutorial(IProgressService& progress) {
  LanguageKeys::LanguageTutorial.Clear(progress);
}
inline int GetTutorialShownOnLevel(IProgressService& progress) {
  return LanguageKeys::TutorialShownOnLevel.Get(progress);
}
inline void SetTutorialShownOnLevel(IProgressService& progress, int level) {
  LanguageKeys::TutorialShownOnLevel.Set(progress, level);
}
inline void ClearTutorialShownOnLevel(IProgressService& progress) {
  LanguageKeys::TutorialShownOnLevel.Clear(progress);
}

}  // namespace ProgressServiceExtensions
}  // namespace Lexora
