/*
 * Removes listed subcategories from levels at start-up. The settings first reduce their entries to
 * one usable patch per level, and hashes of these patches show whether the current save still
 * fits. Only then is each patch applied to its level in the table, where it is kept if the rules
 * find no problem in the result.
 */
#include "puzzle/overrides/level_patch_service.h"

#include <fmt/format.h>

#include <algorithm>

#include "puzzle/api/levels_table.h"
#include "puzzle/content/level_rules.h"
#include "utility/text/string_extensions.h"

namespace Lexora {
namespace {

// Drops the children of each listed id but keeps the element named by the id, now without an icon.
// Removing "fruit" deletes "apple" with parent "fruit", while "fruit" itself stays as a word under
// its own parent.
void RemoveSubCategories(LogicalLevelData& content, const Ids& ids) {
  const auto isListed = [&](const std::string& id) { return std::ranges::find(ids, id) != ids.end(); };
  std::erase_if(content.Elements,
                [&](const LogicalElement& element) { return isListed(element.Data.Parent); });
  for (LogicalElement& element : content.Elements) {
    if (isListed(element.Word)) element = element.CloneWithIcon({});
  }
  CalculateData(content, false);
}

// Works on a copy, so that a patch which spoils the level leaves it as it was.
void Apply(const LevelPatchEntry& entry, LevelSettings& level) {
  LogicalLevelData content = level.LogicalLevelData;
  SpawnLevelData spawn = level.SpawnLevelData;
  RemoveSubCategories(content, entry.Remove);
  // The spawn data must be rebuilt from the reduced content before the check, which looks at both
  // together.
  spawn.Rebuild(content);
  if (const auto problem = LevelRules::FindProblem(content, spawn)) {
    return Log::Error("[LevelPatch] {}: patch skipped, {}", level.FullName(), *problem);
  }
  level.LogicalLevelData = std::move(content);
  level.SpawnLevelData = std::move(spawn);
  Log::Info("[LevelPatch] {}: removed [{}]", level.FullName(), fmt::join(entry.Remove, ", "));
}

}  // namespace

int LevelPatchEntry::GetContentHash() const {
  // An empty list gives 0, the same value as a level with no patch.
  return Remove.empty() ? 0 : HashUtility::GetStableHashCode(CanonicalList(Remove));
}

std::vector<LevelPatchEntry> LevelPatchSettings::GetEffectiveEntries() const {
  std::vector<LevelPatchEntry> effective;
  for (const LevelPatchEntry& entry : Entries) {
    // The first usable entry for a level wins. An entry with nothing to remove does not claim its
    // level, so a later one for the same level still counts.
    const bool isRepeat = std::ranges::count(effective, entry.Level, &LevelPatchEntry::Level) > 0;
    if (!entry.Level.empty() && !entry.Remove.empty() && !isRepeat) effective.push_back(entry);
  }
  return effective;
}

LevelHashes LevelPatchSettings::GetLevelHashes() const {
  LevelHashes hashes;
  for (const LevelPatchEntry& entry : GetEffectiveEntries()) hashes[entry.Level] = entry.GetContentHash();
  return hashes;
}

void LevelPatchService::Construct(std::shared_ptr<LevelPatchSettings> settings,
                                  std::shared_ptr<LevelsTable> levelsTable,
                                  Ref<IProgressService> progressService) {
  _settings = std::move(settings);
  _levelsTable = std::move(levelsTable);
  _progressService = progressService;
}

Task<> LevelPatchService::OnInitializeAsync(CancellationToken) {
  const LevelHashes hashes = _settings->GetLevelHashes();
  // The stored hashes must be compared before the next line overwrites them, or no change would
  // ever be seen.
  CleanSaveIfContentChanged(*_progressService, ProgressKeys::LevelPatchHashes.Get(*_progressService), hashes);
  ProgressKeys::LevelPatchHashes.Set(*_progressService, hashes);

  for (const LevelPatchEntry& entry : _settings->GetEffectiveEntries()) {
    // An entry for a level that the table does not hold is passed over.
    if (const auto level = _levelsTable->Find(entry.Level)) Apply(entry, *level);
  }
  return {};
}

}  // namespace Lexora
