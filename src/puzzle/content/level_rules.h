#pragma once

#include <optional>
#include <string>

#include "puzzle/api/spawn_level_data.h"

// The rules of the puzzle over ids alone: no board, no chance, no running engine.
namespace Lexora::LevelRules {

// Why the level cannot be dealt or won, if it cannot.
std::optional<std::string> FindProblem(const LogicalLevelData& level, const SpawnLevelData& spawn);

// The matches a player can make from this deal order. One greedy play decides it: a match never
// takes a tile from another category, and the shuffles only mix ids that arrive together.
int CountReachableMatches(const LogicalLevelData& level, const Ids& stream);

}  // namespace Lexora::LevelRules
