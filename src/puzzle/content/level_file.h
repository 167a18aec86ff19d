#pragma once

#include <string>

#include "engine/assets/string_tables.h"
#include "puzzle/api/spawn_level_data.h"

namespace Lexora {

// A level as it is authored; docs/levels.md describes the file.
struct LevelFile {
  // The member that holds the words' texts.
  static constexpr const char* WordsMember = "Words";

  LogicalLevelData content;
  SpawnLevelData spawn;
  // The key of a view of its own, if it has one.
  std::string viewTemplate;
  // For every id, one text per language.
  StringTables::Table words;

  // Throws AssetError, with the reason, for a level that cannot be dealt or won.
  static LevelFile Load(const std::string& key);
};

}  // namespace Lexora
