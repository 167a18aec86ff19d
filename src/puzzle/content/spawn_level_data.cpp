/*
 * Turns a level's buckets into the order in which its words reach the board. GetElementStream lays
 * the words out by fixed rules; Initialize checks the level and shuffles that order, or takes over
 * a saved one unchanged. Rebuild has to run first when the tree changes, because the buckets and
 * SubCategoriesCount are copies of what the tree held.
 */
#include "puzzle/api/spawn_level_data.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include "puzzle/content/level_rules.h"
#include "utility/collections/list_extensions.h"

namespace Lexora {
namespace {

// The words a bucket has left. They are taken from the back.
using Pile = std::span<const std::string>;

// Taking two from a, b, c, d adds d and c and leaves a, b. Only the view shrinks, so the buckets
// can be dealt again; asking for too many takes what is left.
void Take(Pile& pile, size_t count, Ids& stream) {
  count = std::min(count, pile.size());
  stream.insert(stream.end(), pile.rbegin(), pile.rbegin() + count);
  pile = pile.first(pile.size() - count);
}

void DealInTurns(std::span<Pile> piles, int step, Ids& stream) {
  while (!std::ranges::all_of(piles, &Pile::empty)) {
    // At least one word per turn, or a step of 0 would loop without end.
    for (Pile& pile : piles) Take(pile, std::max(step, 1), stream);
  }
}

// Each cycle makes two rows out of four neighbouring categories.
void DealFlat(std::span<Pile> piles, Ids& stream) {
  struct Turn {
    size_t offset;
    size_t words;
  };
  // With four columns and categories A to D, one cycle gives the rows AABC and BCDD, two words of
  // each.
  constexpr Turn Cycle[] = {{0, 2}, {1, 1}, {2, 1}, {1, 1}, {2, 1}, {3, 2}};
  // Testing the last pile is enough, because a checked flat level has categories of equal size and
  // this pile is the last to be served in a round. With five piles, the second cycle starts at the
  // fifth and wraps to the first.
  for (size_t first = 0; !piles.empty() && !piles.back().empty(); first += 4) {
    for (const Turn& turn : Cycle) Take(piles[(first + turn.offset) % piles.size()], turn.words, stream);
  }
}

void PartialShuffle(Ids& stream, const LogicalLevelData& level) {
  const auto parents = AsParentDictionary(level);
  const int columns = level.ColumnCount;
  const int cells = level.FinalMatchesNumber * columns;
  const auto hasSolvedRow = [&] {
    for (auto row = stream.begin(); row != stream.begin() + cells; row += columns) {
      const auto matches = [&](const std::string& id) { return parents.at(id) == parents.at(*row); };
      if (std::all_of(row, row + columns, matches)) return true;
    }
    return false;
  };
  // Shuffles again while a row would start complete. An order without such a row exists because
  // FindProblem has made sure of at least two rows and two columns.
  do {
    ListExtensions::Shuffle(stream, 0, cells);
  } while (hasSolvedRow());

  // One group comes in with each match.
  const int group = level.IsFlat ? columns : columns - 1;
  // In a four-column level a flat match brings four words and any other three, since the new
  // sub-category tile fills the fourth cell.
  for (int start = cells; start + group <= std::ssize(stream); start += group) {
    ListExtensions::Shuffle(stream, start, start + group - 1);
  }
}

}  // namespace

void SpawnLevelData::Initialize(const LogicalLevelData& logicalLevelData, std::optional<Ids> levelSave) {
  if (levelSave) {
    RuntimeStream = std::move(*levelSave);
    return;
  }
  if (const auto problem = LevelRules::FindProblem(logicalLevelData, *this)) {
    throw std::invalid_argument("The level cannot be dealt: " + *problem);
  }
  RuntimeStream = GetElementStream(logicalLevelData.IsFlat);
  PartialShuffle(RuntimeStream, logicalLevelData);
}

Ids SpawnLevelData::GetElementStream(bool isFlat) const {
  std::vector<Pile> all;
  for (const CategoryBucket& bucket : Buckets) all.emplace_back(bucket.Elements);
  const std::span<Pile> piles(all);
  const int subCategories = std::clamp<int>(SubCategoriesCount, 0, std::ssize(piles));
  const int whole = std::clamp(InitialSubCategories, 0, subCategories);

  Ids stream;
  for (Pile& pile : piles.first(whole)) Take(pile, pile.size(), stream);
  if (isFlat) {
    DealFlat(piles.subspan(whole), stream);
  } else {
    DealInTurns(piles.subspan(whole, subCategories - whole), Step, stream);
    DealInTurns(piles.subspan(subCategories), Step, stream);
  }
  return stream;
}

void SpawnLevelData::Rebuild(const LogicalLevelData& logicalLevelData) {
  Buckets = AsBuckets(logicalLevelData);
  SubCategoriesCount = logicalLevelData.SubCategoriesCount();
  // Caps from above only; a negative value stays and is refused by the deal check.
  InitialSubCategories = std::min(InitialSubCategories, SubCategoriesCount);
}

int SpawnLevelData::GetMinimumInitialCategory() const {
  const int rows = std::ssize(Buckets) - SubCategoriesCount;
  if (SubCategoriesCount <= rows || Buckets.empty()) return std::min(SubCategoriesCount, 1);
  const int columns = std::ssize(Buckets.front().Elements);
  const int k = std::max(Step, columns - Step);
  // Keeps k - 1 from being a zero divisor below. Example for the formula: four columns, Step 2,
  // eight sub-categories and three rows give k = 2 and (2 * 9 - 12) / 1 = 6.
  if (k == 1) return 1;
  const float quotient = static_cast<float>(k * (SubCategoriesCount + 1) - columns * rows) / (k - 1);
  return std::max(static_cast<int>(std::ceil(quotient)), 1);
}

}  // namespace Lexora
