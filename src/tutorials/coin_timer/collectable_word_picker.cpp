/*
 * Narrows the board's tiles down to those that may carry a coin and draws one at random. The level
 * data first tells which categories can still be completed with free tiles, then bookmarks and
 * coins already placed rule out single words. Nothing is kept between calls, so each pick judges
 * the board as it stands.
 */
#include "tutorials/coin_timer/collectable_word_picker.h"

#include <map>
#include <set>
#include <string>

#include "engine/core/random.h"
#include "puzzle/api/draggable_widget.h"
#include "puzzle/api/i_coin_core_system.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "puzzle/api/i_word_grid_core_system.h"
#include "puzzle/api/level_execution_data.h"
#include "puzzle/api/logical_level_data.h"
#include "tutorials/api/i_bookmarked_words.h"

namespace Lexora::CollectableWordPicker {

Ref<DraggableWidget> Pick(const IWordGridCoreSystem& wordGrid,
                          const ILevelExecutionCoreSystem& levelExecution, const ICoinCoreSystem* coins) {
  Tiles free = wordGrid.Grid().All();
  // Only this local list shrinks; the grid keeps its locked tiles.
  std::erase_if(free, [](const Ref<DraggableWidget>& tile) { return tile->IsLocked(); });
  std::set<std::string> freeIds;
  for (const Ref<DraggableWidget>& tile : free) freeIds.insert(tile->Id());

  // By category: whether every one of its children stands free on the board.
  std::map<std::string, bool> completable;
  for (const auto& [id, element] : wordGrid.LevelData()) {
    // A category starts as true and one child that is not free turns it false for good: free,
    // locked, free gives true, false, false.
    completable.try_emplace(element.Parent, true).first->second &= freeIds.contains(id);
  }

  // Stays empty when there is no level, no view or no such module, and then no word is ruled out
  // as bookmarked.
  Ref<IBookmarkedWords> bookmarks;
  if (const auto& level = levelExecution.ExecutionData().Value(); level && level->LevelView) {
    bookmarks = level->LevelView->GetLevelModule<IBookmarkedWords>();
  }
  Tiles candidates;
  for (const Ref<DraggableWidget>& tile : free) {
    const auto category = completable.find(wordGrid.ParentOf(tile->Id()));
    if (category == completable.end() || !category->second) continue;
    if (bookmarks && bookmarks->IsBookmarked(tile->Id())) continue;
    if (coins && coins->IsWordOccupied(tile->Id())) continue;
    candidates.push_back(tile);
  }
  // Must come before the draw, which has no valid index in an empty list.
  if (candidates.empty()) return {};
  return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace Lexora::CollectableWordPicker
