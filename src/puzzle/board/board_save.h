#pragma once

#include <optional>

#include "framework/progress/progress_keys.h"

namespace Lexora {

class LevelSettings;
struct LogicalLevelData;

// Whether play could have led to this board, and can go on from it to the win.
bool FitsLevel(const LevelSaveData& save, const LogicalLevelData& level);

// This level's saved board. One that does not fit is cleared; another level's is left alone.
std::optional<LevelSaveData> GetLevelSave(IProgressService& progress, const LevelSettings& level);

}  // namespace Lexora
