#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/random.h"
#include "events/api/quest_type.h"
#include "puzzle/api/draggable_widget.h"
#include "puzzle/api/i_coin_core_system.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "puzzle/api/i_word_grid_core_system.h"
#include "puzzle/api/level_execution_data.h"
#include "puzzle/api/logical_level_data.h"

namespace Lexora::CollectableWordPicker {

// A free tile whose whole category is free, that the word quest has not marked and that carries no
// coin yet, chosen at random; empty when there is none. A coin there is sure to be paid.
inline Ref<DraggableWidget> Pick(const IWordGridCoreSystem& grid, const ILevelExecutionCoreSystem* level,
                                 const ICoinCoreSystem* coins) {
  Tiles free = grid.Grid().All();
  std::erase_if(free, [](const Ref<DraggableWidget>& tile) { return !tile || tile->IsLocked(); });
  std::set<std::string> freeIds;
  for (const Ref<DraggableWidget>& tile : free) freeIds.insert(tile->Id());

  std::map<std::string, bool> completable;
  for (const auto& [id, data] : grid.LevelData()) {
    const auto [entry, added] = completable.try_emplace(data.Parent, true);
    if (!freeIds.contains(id)) entry->second = false;
  }

  Ref<IWordQuestCoreModule> quest;
  if (level && level->ExecutionData().Value() && level->ExecutionData().Value()->LevelView)
    quest = level->ExecutionData().Value()->LevelView->GetLevelModule<IWordQuestCoreModule>();

  Tiles candidates;
  for (const Ref<DraggableWidget>& tile : free) {
    const auto category = completable.find(grid.ParentOf(tile->Id()));
    if (category == completable.end() || !category->second) continue;
    if (quest && quest->IsBookmarked(tile->Id())) continue;
    if (coins && coins->IsWordOccupied(tile->Id())) continue;
    candidates.push_back(tile);
  }
  if (candidates.empty()) return {};
  return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace Lexora::CollectableWordPicker
