#pragma once

#include <string>

#include "framework/level/level_settings.h"
#include "puzzle/api/spawn_level_data.h"

namespace Lexora {

// One level. Its full name, "12_Level", is also the name of the string table with its words.
class LevelSettings : public Corvane::LevelSettings {
 public:
  using Corvane::LevelSettings::LevelSettings;

  Lexora::LogicalLevelData LogicalLevelData;
  Lexora::SpawnLevelData SpawnLevelData;

  void RebuildSpawnData() { SpawnLevelData.Rebuild(LogicalLevelData); }

  // For authoring.
  void CreateRandomInitialLevelData();
  void DeserializeFromFile(const std::string& filename, const LevelIcons& icons);
  void SerializeToConsole() const { SerializeToConsoleExt(LogicalLevelData); }
};

namespace LevelBuilderHelper {
// The game itself has no pictures by name: a level file carries its own.
inline LevelIcons GetLevelIconsDictionary() { return {}; }
}  // namespace LevelBuilderHelper

}  // namespace Lexora
