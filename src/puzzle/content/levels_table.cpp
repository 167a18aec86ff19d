/*
 * Loads each level the settings name when the table is built, so a single level that fails to load
 * makes the constructor throw. A level's file is divided: view, content and deal move into a
 * shared LevelSettings, while its words go to the string tables under the level's name.
 */
#include "puzzle/api/levels_table.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "puzzle/content/level_file.h"

namespace Lexora {

LevelsTable::LevelsTable(const LevelsTableSettings& settings) : _levelTypes(settings.LevelTypes) {
  if (settings.Levels.empty()) throw AssetError("settings/levels.json", "lists no level");
  for (const std::string& name : settings.Levels) {
    const std::string key = LevelsTableSettings::FileOf(name);
    LevelFile file = LevelFile::Load(key);
    const auto& level = _levels.emplace_back(std::make_shared<LevelSettings>(name));
    level->LevelViewTemplate = std::move(file.viewTemplate);
    level->LogicalLevelData = std::move(file.content);
    level->SpawnLevelData = std::move(file.spawn);
    StringTables::Get().AddFile(name, key, LevelFile::WordsMember, file.words);
  }
}

// Compares names one by one in settings order, so the first of two equal names wins; null means no
// such level.
std::shared_ptr<LevelSettings> LevelsTable::Find(const std::string& shortName) const {
  for (const auto& level : _levels) {
    if (level->GetLevelShortName() == shortName) return level;
  }
  return nullptr;
}

LevelVisualType LevelsTable::GetLevelVisualType(int levelNumber) const {
  const auto found = _levelTypes.find(levelNumber);
  return found == _levelTypes.end() ? LevelVisualType::Blue : found->second;
}

void LevelsTable::PrintComplexity() const {
  std::vector<int> matches;
  for (const auto& level : _levels) matches.push_back(level->LogicalLevelData.TotalMatchesNumber);
  Log::Error("[{}]", fmt::join(matches, ","));
}

}  // namespace Lexora
