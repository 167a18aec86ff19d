#pragma once

#include <optional>
#include <vector>

#include "puzzle/api/logical_level_data.h"

namespace Lexora {

// How a level's words are dealt: the first fill the board, the rest come in as matches free cells.
struct SpawnLevelData {
  // This many buckets are dealt whole at the front.
  int InitialSubCategories = 0;
  // The words a bucket gives per turn.
  int Step = 1;
  int Swaps = 0;
  int SubCategoriesCount = 0;
  std::vector<CategoryBucket> Buckets;
  // The deal order of the running level.
  Ids RuntimeStream;

  // A saved board is taken as it stands. Otherwise deals anew; throws for content that cannot be dealt.
  void Initialize(const LogicalLevelData& logicalLevelData, std::optional<Ids> levelSave);
  // The deal order before any shuffle.
  Ids GetElementStream(bool isFlat) const;
  // Follows a change of the tree.
  void Rebuild(const LogicalLevelData& logicalLevelData);

  // For authoring.
  int GetMinimumInitialCategory() const;
  int GetMaximumInitialCategory() const { return 0; }
};

}  // namespace Lexora
