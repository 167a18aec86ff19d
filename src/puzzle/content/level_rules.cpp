/*
 * Decides whether a level can be dealt and won, and what a complete row turns into. FindProblem
 * runs the tree, size and deal checks in that order and returns the first complaint, because the
 * later checks count on the earlier ones: the deal is played through only for a tree whose
 * categories each fill a row exactly. The maps hold string_views into the level and the stream, so
 * both must stay unchanged during a call.
 */
#include "puzzle/content/level_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace Lexora::LevelRules {
namespace {

using Problem = std::optional<std::string>;
using Parents = std::unordered_map<std::string_view, std::string_view>;
using Counts = std::unordered_map<std::string_view, int>;

Problem FindTreeProblem(const LogicalLevelData& level) {
  Parents parents;
  Counts children;
  for (const auto& [id, data] : level.Elements) {
    if (id.empty()) return "an id is empty";
    if (!parents.emplace(id, data.Parent).second) return fmt::format("\"{}\" appears twice", id);
    ++children[data.Parent];
  }
  // A second pass, because a child may stand before its parent in the list; only now are all ids
  // and child counts known.
  for (const auto& [id, data] : level.Elements) {
    if (!data.Parent.empty() && !parents.contains(data.Parent)) {
      return fmt::format("\"{}\" belongs to \"{}\", which is not in the level", id, data.Parent);
    }
    const int count = children[id];
    if (count == 0 && data.Parent.empty()) return fmt::format("the top category \"{}\" has no words", id);
    if (count == 0) continue;
    if (count != level.ColumnCount) {
      return fmt::format("\"{}\" has {} children, but a row holds {}", id, count, level.ColumnCount);
    }
    if (level.IsFlat && !data.Parent.empty()) {
      return fmt::format("a flat level cannot have the sub-category \"{}\"", id);
    }
  }
  return std::nullopt;
}

// A single row or column would be solved however it is dealt.
Problem FindSizeProblem(const char* what, int count, int most) {
  if (count >= 2 && count <= most) return std::nullopt;
  return fmt::format("the board needs 2 to {} {}, not {}", most, what, count);
}

Problem FindDealProblem(const LogicalLevelData& level, const SpawnLevelData& spawn) {
  if (spawn.Step < 1) return "Step must be at least 1";
  if (spawn.InitialSubCategories < 0) return "InitialSubCategories cannot be negative";

  const Ids stream = spawn.GetElementStream(level.IsFlat);
  // Each category costs one match, so the elements without the matches are the words: 26 elements
  // with 6 matches leave 20. Another stream length means the buckets do not belong to this tree.
  const int words = std::ssize(level.Elements) - level.TotalMatchesNumber;
  if (std::ssize(stream) != words) return fmt::format("the deal holds {} of {} words", stream.size(), words);

  const int matches = CountReachableMatches(level, stream);
  if (matches == level.TotalMatchesNumber) return std::nullopt;
  return fmt::format("the deal leaves no match after {} of {}", matches, level.TotalMatchesNumber);
}

}  // namespace

// Example: a flat level with six rows and eight categories collapses while 8 and 7 matches are
// due; the last six become panels, one for each row.
MatchOutcome OutcomeOf(const LogicalLevelData& level, bool isTopCategory, int stepsLeft, int rows) {
  if (!isTopCategory) return MatchOutcome::Collapse;
  return level.IsFlat && stepsLeft > rows ? MatchOutcome::FlatCollapse : MatchOutcome::Panel;
}

Problem FindProblem(const LogicalLevelData& level, const SpawnLevelData& spawn) {
  Problem problem = FindTreeProblem(level);
  if (!problem) problem = FindSizeProblem("rows", level.FinalMatchesNumber, level.MaxRowCount);
  if (!problem) problem = FindSizeProblem("columns", level.ColumnCount, level.MaxColumnCount);
  return problem ? problem : FindDealProblem(level, spawn);
}

int CountReachableMatches(const LogicalLevelData& level, const Ids& stream) {
  Parents parents;
  for (const auto& [id, data] : level.Elements) parents.emplace(id, data.Parent);

  Counts onBoard;
  std::vector<std::string_view> complete;
  const auto place = [&](std::string_view id) {
    const std::string_view category = parents[id];
    // Equality reports a category once, at the tile that fills its row.
    if (++onBoard[category] == level.ColumnCount) complete.push_back(category);
  };
  auto next = stream.begin();
  const auto deal = [&](int count) {
    for (; count > 0 && next != stream.end(); --count) place(*next++);
  };

  deal(level.FinalMatchesNumber * level.ColumnCount);
  int matches = 0;
  for (; !complete.empty(); ++matches) {
    const std::string_view category = complete.back();
    complete.pop_back();
    const int stepsLeft = level.TotalMatchesNumber - matches;
    switch (OutcomeOf(level, parents[category].empty(), stepsLeft, level.FinalMatchesNumber)) {
      case MatchOutcome::Collapse:
        // The new tile counts towards the parent category and fills one of the cells the match
        // freed; words fill the rest. This is how a sub-category helps to complete the category
        // above it.
        place(category);
        deal(level.ColumnCount - 1);
        break;
      case MatchOutcome::FlatCollapse:
        deal(level.ColumnCount);
        break;
      case MatchOutcome::Panel:
        break;
    }
  }
  return matches;
}

}  // namespace Lexora::LevelRules
