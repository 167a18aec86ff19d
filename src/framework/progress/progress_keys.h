#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "framework/progress/key.h"
#include "framework/progress/progress_service.h"

namespace Corvane {

// The member's name is the key.
enum class ProgressIntProp {
  Undefined,
  SessionsStarted,
  CompletedLevelCount,
  CyclesCompleted,
  TotalAdsWatched,
  VisualProgress,  // Kept in the string store.
  TotalLevels,
};
ENUM_NAMES(ProgressIntProp, Undefined, SessionsStarted, CompletedLevelCount, CyclesCompleted, TotalAdsWatched,
           VisualProgress, TotalLevels)

enum class ProgressBoolProp { Undefined, DisableAds };
ENUM_NAMES(ProgressBoolProp, Undefined, DisableAds)

namespace ProgressKeys {
inline constexpr auto LevelSaveData = "LevelSaveData";
inline constexpr auto HintDataKey = "HintData";
inline constexpr auto LensDataKey = "LensData";
inline constexpr auto LevelPatchHashesKey = "LevelPatchHashes";
inline constexpr auto LevelSequenceHashesKey = "LevelSequenceHashes";
inline constexpr auto WordQuestCoreDataKey = "WordQuestCoreData";
inline constexpr auto PrestigeLevel = "PrestigeLevel";
inline constexpr auto IsPrestige = "IsPrestige";
inline constexpr auto HintsCountKey = "HintsCount";
inline constexpr auto GiftProgressKey = "GiftProgress";
inline constexpr auto TutorialProgressKey = "TutorialProgress";
inline constexpr auto LocaleKey = "Locale";
inline constexpr auto RemoteConfigNameKey = "RemoteConfigNameKey";
inline constexpr auto VersionKey = "VersionKey";
inline constexpr auto ResourceKey = "Resource_";
inline constexpr auto TimeStampKey = "TimeStamp_";
inline constexpr auto PendingLevelCompleteKey = "PendingLevelComplete";
}  // namespace ProgressKeys

struct LevelSaveData {
  std::string LevelName;
  int SubCategoriesDone = 0;
  // The board's tile ids, then those still to be dealt.
  std::vector<std::string> Data;

  void Bind(JsonFields& field);
};

// Flags.
enum class QuestType { None = 0, Word = 1, Image = 2, Category = 4 };
ENUM_NAMES(QuestType, None, Word, Image, Category)

struct QuestTypeProgress {
  std::optional<std::vector<std::string>> Ids;
  int TotalPoints = 0;

  void Bind(JsonFields& field);
};

struct WordQuestCoreData {
  std::string LevelName;
  Corvane::QuestType QuestType{};
  // One entry per flag, lowest first.
  std::optional<std::vector<QuestTypeProgress>> Progress = std::vector<QuestTypeProgress>();

  void Bind(JsonFields& field);
};

using LevelHashes = std::map<std::string, int>;

namespace ProgressKeys {
inline const Key<WordQuestCoreData> WordQuestCore{WordQuestCoreDataKey};
}  // namespace ProgressKeys

namespace ProgressKeys {
// The words hinted and the categories revealed on the saved board.
inline const Key<std::vector<std::string>> HintData{HintDataKey};
inline const Key<std::vector<std::string>> LensData{LensDataKey};
// What the board was built from, so that a change of content drops the saved board.
inline const Key<LevelHashes> LevelPatchHashes{LevelPatchHashesKey};
inline const Key<LevelHashes> LevelSequenceHashes{LevelSequenceHashesKey};
inline constexpr Key<int> PrestigeProgress{PrestigeLevel, -1};
inline constexpr Key<bool> Prestige{IsPrestige};
inline constexpr Key<int> PendingLevelComplete{PendingLevelCompleteKey, -1};
inline const Key<std::string> Version{VersionKey};
inline const Key<std::string> RemoteConfigName{RemoteConfigNameKey};
inline const Key<Corvane::LevelSaveData> LevelSave{LevelSaveData};
// Written only by old versions.
inline constexpr Key<int> HintsCount{HintsCountKey};
inline constexpr Key<int> GiftProgress{GiftProgressKey};
// The first-play tutorial's under the bare prefix, a feature's under its name.
inline constexpr KeyFamily<int> TutorialProgress{TutorialProgressKey};
inline const Key<std::string> Locale{LocaleKey};
// By the resource's name.
inline constexpr KeyFamily<int> ResourceCount{ResourceKey};
}  // namespace ProgressKeys

inline namespace ProgressServiceExtensions {

void DeleteString(IProgressService& progress, const std::string& key);
// Adds one and answers the new count.
int UpdateInt(IProgressService& progress, const std::string& key);

// With `createNew` the answer is never empty. Without it, a stored "" or null is a cleared record.
template <class T>
std::optional<T> GetSerializableObject(IProgressService& progress, const std::string& key,
                                       bool createNew = false) {
  if (createNew) return progress.GetRecord<T>(key).value_or(T{});
  if (progress.GetString(key) == "") return std::nullopt;
  return progress.GetRecord<std::optional<T>>(key).value_or(std::nullopt);
}
template <class T>
void SetSerializableObject(IProgressService& progress, const std::string& key, const T& data) {
  progress.SetRecord(key, data);
}

int GetIntProp(IProgressService& progress, ProgressIntProp prop);
void SetIntProp(IProgressService& progress, ProgressIntProp prop, int value);
int UpdateIntProp(IProgressService& progress, ProgressIntProp prop);
std::optional<int> TryGetIntProp(IProgressService& progress, ProgressIntProp prop, Lookup lookup = {});
bool GetBool(IProgressService& progress, ProgressBoolProp prop);
void SetBoolProp(IProgressService& progress, ProgressBoolProp prop, bool value);
std::optional<bool> TryGetBoolProp(IProgressService& progress, ProgressBoolProp prop, Lookup lookup = {});

// UTC, in whole seconds: "01/31/2030 17:05:09" on every device, since stamps travel through the cloud.
void SetCurrentTimeStamp(IProgressService& progress, const std::string& key);
void SetTimeStamp(IProgressService& progress, const std::string& key, DateTime dateTime);
// Now, when absent or unreadable.
DateTime GetTimeStamp(IProgressService& progress, const std::string& key);
DateTime GetTimeStampDefault(IProgressService& progress, const std::string& key, DateTime defaultValue);
void CleanTimeStamp(IProgressService& progress, const std::string& key);

std::optional<LevelSaveData> GetLevelSaveData(IProgressService& progress);
void SetLevelSaveData(IProgressService& progress, std::vector<std::string> value, std::string levelName,
                      int subCategoriesDone);
// Also drops the level's hints and lens.
void CleanLevelSaveData(IProgressService& progress);
bool HasLevelSaveData(IProgressService& progress);
std::string GetLevelSaveName(IProgressService& progress);

std::optional<WordQuestCoreData> GetWordQuestCoreData(IProgressService& progress);
// The stored record when it is for this level and these types; otherwise a fresh one, not yet stored.
WordQuestCoreData GetWordQuestCoreData(IProgressService& progress, const std::string& levelName,
                                       QuestType questTypes);
void SetWordQuestCoreData(IProgressService& progress, const WordQuestCoreData& data);
void CleanWordQuestCoreData(IProgressService& progress);

// The current level's index, from 0.
int GetLevelProgress(IProgressService& progress);
void SetLevelProgress(IProgressService& progress, int value);
int GetCyclesProgress(IProgressService& progress);
int UpdateCyclesProgress(IProgressService& progress);
void ClearCyclesProgress(IProgressService& progress);
// The level number as the player sees it.
std::optional<std::string> GetVisualProgress(IProgressService& progress);
void SetVisualProgress(IProgressService& progress, std::string value);
int GetTotalLevels(IProgressService& progress);
void SetTotalLevels(IProgressService& progress, int value);
int GetSessionsStarted(IProgressService& progress);
int UpdateSessionsStarted(IProgressService& progress);

// -1 before the first prestige.
int GetPrestigeProgress(IProgressService& progress);
void SetPrestigeProgress(IProgressService& progress, int value);
bool GetIsPrestige(IProgressService& progress);
void SetIsPrestige(IProgressService& progress, bool value);
bool CanPrestigeFirstTime(IProgressService& progress);

// Written only by old versions.
int GetHintsCount(IProgressService& progress, int defaultValue = 0);
int GetGiftProgressCount(IProgressService& progress, int defaultValue = 0);
void SetGiftProgressCount(IProgressService& progress, int value);
// Without a feature's name: the first-play tutorial.
int GetTutorialProgress(IProgressService& progress, const std::string& postfix = "");
void SetTutorialProgress(IProgressService& progress, int value);
void SetTutorialProgress(IProgressService& progress, const std::string& postfix, int value);

std::string GetLocale(IProgressService& progress, const std::string& defaultValue);
void SetLocale(IProgressService& progress, std::string value);
// The version that ran last.
std::string GetVersion(IProgressService& progress);
void SetVersion(IProgressService& progress);
std::optional<std::string> GetRemoteConfigName(IProgressService& progress);
void SetRemoteConfigName(IProgressService& progress, std::string configName);

std::string CreateResourceKey(const std::string& resourceName);
int GetResourceCount(IProgressService& progress, const std::string& resourceName, int defaultValue = 0);
void SetResourceCount(IProgressService& progress, const std::string& resourceName, int value);
std::string CreateTimeStampKey(const std::string& resourceName);
DateTime GetResourceTimeStamp(IProgressService& progress, const std::string& resourceName);
void SetResourceTimeStamp(IProgressService& progress, const std::string& resourceName,
                          DateTime dateTime = Clock::UtcNow());
void CleanResourceTimeStamp(IProgressService& progress, const std::string& resourceName);

}  // namespace ProgressServiceExtensions

// The won level whose reward the home screen has still to show; -1 when there is none.
inline namespace LevelCompleteProgressExtensions {

bool HasPendingLevelComplete(IProgressService& progress);
int GetPendingLevelComplete(IProgressService& progress);
void SetPendingLevelComplete(IProgressService& progress, int levelIndex);
void ClearPendingLevelComplete(IProgressService& progress);

}  // namespace LevelCompleteProgressExtensions
}  // namespace Corvane
