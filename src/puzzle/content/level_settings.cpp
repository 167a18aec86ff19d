/*
 * Loads a level from a tree file and resets its deal, rebuilding the spawn data first because its
 * sub-category count caps the initial four.
 */
#include "puzzle/api/level_settings.h"

#include <algorithm>

namespace Lexora {

void LevelSettings::CreateRandomInitialLevelData() {
  RebuildSpawnData();
  SpawnLevelData.InitialSubCategories = std::min(SpawnLevelData.SubCategoriesCount, 4);
  SpawnLevelData.Step = 2;
}

void LevelSettings::DeserializeFromFile(const std::string& filename, const LevelIcons& icons) {
  UpdateIcons(Lexora::DeserializeFromFile(LogicalLevelData, filename), icons);
  CreateRandomInitialLevelData();
}

}  // namespace Lexora
