#pragma once

#include <optional>
#include <string>

#include "puzzle/api/spawn_level_data.h"

// The rules of the puzzle over ids alone: no board, no chance, no running engine.
namespace Lexora::LevelRules {

// What a complete row turns into. A row is complete when every cell holds an unlocked tile and all
// of them belong to one category.
enum class MatchOutcome {
  // A sub-category: one new tile for it, and the rest of the row is dealt anew.
  Collapse,
  // A top category of a flat level while more matches are due than the board has rows: the whole row
  // is dealt anew.
  FlatCollapse,
  // A top category otherwise: the row locks into its panel.
  Panel,
};

// `stepsLeft` counts the matches still due, this one among them.
MatchOutcome OutcomeOf(const LogicalLevelData& level, bool isTopCategory, int stepsLeft, int rows);

// The category that every one of these tiles belongs to, or "" when they differ or one is missing.
template <class Tiles, class ParentOf>
std::string CompleteRowCategory(const Tiles& tiles, ParentOf&& parentOf) {
  std::string category;
  for (const auto& tile : tiles) {
    if (!tile || tile->IsLocked()) return {};
    const std::string& parent = parentOf(tile->Id());
    if (category.empty())
      category = parent;
    else if (parent != category)
      return {};
  }
  return category;
}

// Why the level cannot be dealt or won, if it cannot.
std::optional<std::string> FindProblem(const LogicalLevelData& level, const SpawnLevelData& spawn);

// The matches a player can make from this deal order. One greedy play decides it: a match never
// takes a tile from another category, and the shuffles only mix ids that arrive together.
int CountReachableMatches(const LogicalLevelData& level, const Ids& stream);

}  // namespace Lexora::LevelRules
