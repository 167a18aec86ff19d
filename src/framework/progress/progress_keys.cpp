/*
 * Implements the stored state of levels, quests, prestige, tutorials, resources and time stamps on
 * top of IProgressService. Calls go down one of three ways: enum properties are turned into a name
 * with NameOf, typed values go through a Key or KeyFamily, and time stamps are converted to and
 * from text here. Structured records are read with Find, so a cleared or unreadable one comes back
 * as nullopt and the callers treat it as not saved. Functions that touch one value write it at
 * once; CleanLevelSaveData groups its three writes in a batch.
 */
#include "framework/progress/progress_keys.h"

#include <fmt/core.h>

#include <bit>

#include "engine/platform/device.h"

namespace Corvane {
namespace {

namespace Keys = ProgressKeys;

// Cuts the fields out of the ISO text by position: "2030-01-31T17:05:09" becomes "01/31/2030
// 17:05:09". Whatever follows the 19th character, such as fractions of a second, is dropped. The
// positions hold for a four-digit year.
std::string FormatTimeStamp(DateTime time) {
  const std::string iso = FormatIso(time);
  return fmt::format("{}/{}/{} {}", iso.substr(5, 2), iso.substr(8, 2), iso.substr(0, 4), iso.substr(11, 8));
}

// Reverses FormatTimeStamp and also accepts text that is already ISO.
std::optional<DateTime> ParseTimeStamp(const std::string& text) {
  // The length is tested first, so the two index reads and the substr calls below stay in range;
  // shorter text, the empty string included, is left to ParseIso.
  if (text.size() < 10 || text[2] != '/' || text[5] != '/') return ParseIso(text);
  // "01/31/2030 17:05:09" is reordered to "2030-01-31 17:05:09". The tail from position 10 keeps
  // its leading space, and is empty for a date without a time.
  return ParseIso(
      fmt::format("{}-{}-{}{}", text.substr(6, 4), text.substr(0, 2), text.substr(3, 2), text.substr(10)));
}

}  // namespace

void LevelSaveData::Bind(JsonFields& field) {
  field("LevelName", LevelName);
  field("SubCategoriesDone", SubCategoriesDone);
  field.Nullable("Data", Data);
}

void QuestTypeProgress::Bind(JsonFields& field) {
  field("Ids", Ids);
  field("TotalPoints", TotalPoints);
}

// Progress is an optional, so a record can arrive without it; the GetWordQuestCoreData overload
// for a level rejects such a record.
void WordQuestCoreData::Bind(JsonFields& field) {
  field("LevelName", LevelName);
  field("QuestType", QuestType);
  field("Progress", Progress);
}

inline namespace ProgressServiceExtensions {

// Touches the string store alone; an int or bool under the same name stays.
void DeleteString(IProgressService& progress, const std::string& key) {
  progress.StringValuesDictionary().DeleteKey(key);
}

// Reads, adds one and writes back through the int store, so it serves enum properties and int keys
// alike. SaturatingAdd keeps a count at its maximum from overflowing.
int UpdateInt(IProgressService& progress, const std::string& key) {
  const int count = SaturatingAdd(progress.GetInt(key), 1);
  progress.SetInt(key, count);
  return count;
}

// The member's name is the stored name, so renaming an enum member would lose touch with the
// values saved under the old one.
int GetIntProp(IProgressService& progress, ProgressIntProp prop) { return progress.GetInt(NameOf(prop)); }
void SetIntProp(IProgressService& progress, ProgressIntProp prop, int value) {
  progress.SetInt(NameOf(prop), value);
}
int UpdateIntProp(IProgressService& progress, ProgressIntProp prop) {
  return UpdateInt(progress, NameOf(prop));
}
// Asks the dictionary directly, so an absent value answers nullopt and can be told from a stored
// 0.
std::optional<int> TryGetIntProp(IProgressService& progress, ProgressIntProp prop, Lookup lookup) {
  return progress.IntValuesDictionary().TryGetValue(NameOf(prop), lookup);
}

bool GetBool(IProgressService& progress, ProgressBoolProp prop) { return progress.GetBool(NameOf(prop)); }
void SetBoolProp(IProgressService& progress, ProgressBoolProp prop, bool value) {
  progress.SetBool(NameOf(prop), value);
}
std::optional<bool> TryGetBoolProp(IProgressService& progress, ProgressBoolProp prop, Lookup lookup) {
  return progress.BoolValuesDictionary().TryGetValue(NameOf(prop), lookup);
}

void SetCurrentTimeStamp(IProgressService& progress, const std::string& key) {
  SetTimeStamp(progress, key, Clock::UtcNow());
}
void SetTimeStamp(IProgressService& progress, const std::string& key, DateTime dateTime) {
  progress.SetString(key, FormatTimeStamp(dateTime));
}
// The default is the time of this call, so a caller measuring the time since a missing stamp gets
// about zero, not a huge span.
DateTime GetTimeStamp(IProgressService& progress, const std::string& key) {
  return GetTimeStampDefault(progress, key, Clock::UtcNow());
}
// An absent string becomes "" and takes the same way as unreadable text: parsing yields nothing
// and the default is returned.
DateTime GetTimeStampDefault(IProgressService& progress, const std::string& key, DateTime defaultValue) {
  return ParseTimeStamp(progress.GetString(key).value_or("")).value_or(defaultValue);
}
void CleanTimeStamp(IProgressService& progress, const std::string& key) { DeleteString(progress, key); }

std::optional<LevelSaveData> GetLevelSaveData(IProgressService& progress) {
  return Keys::LevelSave.Find(progress);
}

void SetLevelSaveData(IProgressService& progress, std::vector<std::string> value, std::string levelName,
                      int subCategoriesDone) {
  // The braces fill LevelSaveData in the order its members are declared, which differs from this
  // function's parameters; reordering the members means changing this line.
  Keys::LevelSave.Set(progress, {std::move(levelName), subCategoriesDone, std::move(value)});
}

void CleanLevelSaveData(IProgressService& progress) {
  // One commit, or a kill would leave this level's hints to the next.
  const Preferences::Batch batch;
  // The save itself stays present as an empty string, which Find reads as none, while the hint and
  // lens keys are deleted.
  progress.SetString(Keys::LevelSave.Name(), "");
  Keys::HintData.Clear(progress);
  Keys::LensData.Clear(progress);
}

// Parses the whole record, so a save that cannot be read counts as no save.
bool HasLevelSaveData(IProgressService& progress) { return GetLevelSaveData(progress).has_value(); }
// Empty when there is no save, from the key's default record.
std::string GetLevelSaveName(IProgressService& progress) { return Keys::LevelSave.Get(progress).LevelName; }

std::optional<WordQuestCoreData> GetWordQuestCoreData(IProgressService& progress) {
  return Keys::WordQuestCore.Find(progress);
}

WordQuestCoreData GetWordQuestCoreData(IProgressService& progress, const std::string& levelName,
                                       QuestType questTypes) {
  const std::optional<WordQuestCoreData> stored = GetWordQuestCoreData(progress);
  // The level, the exact set of flags and the presence of Progress must all match; one difference
  // discards the stored progress for this answer but leaves the record in place.
  if (stored && stored->LevelName == levelName && stored->QuestType == questTypes && stored->Progress)
    return *stored;

  // Bits outside the three known flags are masked off before counting, so they get no entry.
  constexpr unsigned KnownFlags =
      unsigned(QuestType::Word) | unsigned(QuestType::Image) | unsigned(QuestType::Category);
  // One default entry for each known flag set: Word and Category make 1 + 4 = 5, which has two
  // bits, so entry 0 is for Word and entry 1 for Category. None gives an empty list. The record
  // keeps questTypes unmasked, so once stored it matches the same request again.
  return {levelName, questTypes,
          std::vector<QuestTypeProgress>(std::popcount(unsigned(questTypes) & KnownFlags))};
}

void SetWordQuestCoreData(IProgressService& progress, const WordQuestCoreData& data) {
  Keys::WordQuestCore.Set(progress, data);
}
void CleanWordQuestCoreData(IProgressService& progress) { Keys::WordQuestCore.Clear(progress); }

using enum ProgressIntProp;

int GetLevelProgress(IProgressService& progress) { return GetIntProp(progress, CompletedLevelCount); }
void SetLevelProgress(IProgressService& progress, int value) {
  SetIntProp(progress, CompletedLevelCount, value);
}
int GetCyclesProgress(IProgressService& progress) { return GetIntProp(progress, CyclesCompleted); }
int UpdateCyclesProgress(IProgressService& progress) { return UpdateIntProp(progress, CyclesCompleted); }
void ClearCyclesProgress(IProgressService& progress) { SetIntProp(progress, CyclesCompleted, 0); }
// This property belongs to the int enum but lives in the string store, so GetIntProp would not
// find it.
std::optional<std::string> GetVisualProgress(IProgressService& progress) {
  return progress.GetString(NameOf(VisualProgress));
}
void SetVisualProgress(IProgressService& progress, std::string value) {
  progress.SetString(NameOf(VisualProgress), std::move(value));
}
int GetTotalLevels(IProgressService& progress) { return GetIntProp(progress, TotalLevels); }
void SetTotalLevels(IProgressService& progress, int value) { SetIntProp(progress, TotalLevels, value); }
int GetSessionsStarted(IProgressService& progress) { return GetIntProp(progress, SessionsStarted); }
int UpdateSessionsStarted(IProgressService& progress) { return UpdateIntProp(progress, SessionsStarted); }

int GetPrestigeProgress(IProgressService& progress) { return Keys::PrestigeProgress.Get(progress); }
void SetPrestigeProgress(IProgressService& progress, int value) {
  Keys::PrestigeProgress.Set(progress, value);
}
bool GetIsPrestige(IProgressService& progress) { return Keys::Prestige.Get(progress); }
void SetIsPrestige(IProgressService& progress, bool value) { Keys::Prestige.Set(progress, value); }
// True at level index 0 after exactly one completed cycle, while the prestige is still negative,
// as its fallback of -1 is. Storing a prestige of 0 or completing a second cycle ends it. The
// IsPrestige flag plays no part.
bool CanPrestigeFirstTime(IProgressService& progress) {
  return GetLevelProgress(progress) == 0 && GetCyclesProgress(progress) == 1 &&
         GetPrestigeProgress(progress) < 0;
}

int GetHintsCount(IProgressService& progress, int defaultValue) {
  return Keys::HintsCount.Get(progress, defaultValue);
}
int GetGiftProgressCount(IProgressService& progress, int defaultValue) {
  return Keys::GiftProgress.Get(progress, defaultValue);
}
void SetGiftProgressCount(IProgressService& progress, int value) { Keys::GiftProgress.Set(progress, value); }
// A stored negative step would index before the first page.
int GetTutorialProgress(IProgressService& progress, const std::string& postfix) {
  // Clamped on reading, as the setter stores what it is given: a stored -3 reads as 0.
  return std::max(Keys::TutorialProgress[postfix].Get(progress), 0);
}
// An empty postfix leaves the bare prefix as the stored name.
void SetTutorialProgress(IProgressService& progress, int value) { SetTutorialProgress(progress, "", value); }
void SetTutorialProgress(IProgressService& progress, const std::string& postfix, int value) {
  Keys::TutorialProgress[postfix].Set(progress, value);
}

// The caller's default replaces the key's own empty fallback.
std::string GetLocale(IProgressService& progress, const std::string& defaultValue) {
  return Keys::Locale.Get(progress, defaultValue);
}
void SetLocale(IProgressService& progress, std::string value) { Keys::Locale.Set(progress, value); }
std::string GetVersion(IProgressService& progress) { return Keys::Version.Get(progress); }
// Overwrites the version of the previous run, so compare with GetVersion before calling this.
void SetVersion(IProgressService& progress) { Keys::Version.Set(progress, Application::Version()); }
std::optional<std::string> GetRemoteConfigName(IProgressService& progress) {
  return Keys::RemoteConfigName.Find(progress);
}
void SetRemoteConfigName(IProgressService& progress, std::string configName) {
  Keys::RemoteConfigName.Set(progress, configName);
}

// Answers the name under which ResourceCount stores this resource, since the family's index
// operator builds it with the same Name.
std::string CreateResourceKey(const std::string& resourceName) {
  return Keys::ResourceCount.Name(resourceName);
}
int GetResourceCount(IProgressService& progress, const std::string& resourceName, int defaultValue) {
  return Keys::ResourceCount[resourceName].Get(progress, defaultValue);
}
// Replaces the count as given, without a lower or upper limit.
void SetResourceCount(IProgressService& progress, const std::string& resourceName, int value) {
  Keys::ResourceCount[resourceName].Set(progress, value);
}

// "Coins" gives "TimeStamp_Coins", apart from the count's "Resource_Coins".
std::string CreateTimeStampKey(const std::string& resourceName) { return Keys::TimeStampKey + resourceName; }
DateTime GetResourceTimeStamp(IProgressService& progress, const std::string& resourceName) {
  return GetTimeStamp(progress, CreateTimeStampKey(resourceName));
}
void SetResourceTimeStamp(IProgressService& progress, const std::string& resourceName, DateTime dateTime) {
  SetTimeStamp(progress, CreateTimeStampKey(resourceName), dateTime);
}
// Deletes the stamp, after which GetResourceTimeStamp answers the current time.
void CleanResourceTimeStamp(IProgressService& progress, const std::string& resourceName) {
  CleanTimeStamp(progress, CreateTimeStampKey(resourceName));
}

}  // namespace ProgressServiceExtensions

inline namespace LevelCompleteProgressExtensions {

// Index 0 is a real level, so the test is for 0 or more and not for a nonzero value.
bool HasPendingLevelComplete(IProgressService& progress) { return GetPendingLevelComplete(progress) >= 0; }
int GetPendingLevelComplete(IProgressService& progress) { return Keys::PendingLevelComplete.Get(progress); }
void SetPendingLevelComplete(IProgressService& progress, int levelIndex) {
  Keys::PendingLevelComplete.Set(progress, levelIndex);
}
// Stores the same -1 that the key falls back to, so cleared and never set read alike.
void ClearPendingLevelComplete(IProgressService& progress) { SetPendingLevelComplete(progress, -1); }

}  // namespace LevelCompleteProgressExtensions
}  // namespace Corvane
