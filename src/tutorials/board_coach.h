#pragma once

#include <optional>
#include <string>
#include <vector>

#include "puzzle/api/tile_grid.h"

namespace Lexora {

class IDragWidgetCoreSystem;
class IWordGridCoreSystem;

// Makes a board easy, and finds the swaps to show on it.
class BoardCoach {
 public:
  struct Move {
    Ref<DraggableWidget> from;
    Ref<DraggableWidget> to;
  };

  BoardCoach(IWordGridCoreSystem& wordGrid, IDragWidgetCoreSystem& drag) : _wordGrid(wordGrid), _drag(drag) {}

  // As many of the rows as the content allows. No row is left complete.
  void Arrange(int rowsOf3, int rowsOf2) const;

  // One for each row that lacks a single tile, from the bottom up.
  std::vector<Move> CompletingMoves() const;
  // Adds a tile to a row of the largest category.
  std::optional<Move> GatheringMove() const;

 private:
  using Categories = std::vector<std::string>;

  Categories SetupRows(int count) const;
  void SetupPairRows(int count, int firstRow, Categories used) const;
  void CheckRows() const;
  void Swap(Cell cell, const Ref<DraggableWidget>& tile) const;

  const TileGrid& Grid() const;
  // Empty outside the board too.
  Ref<DraggableWidget> TileAt(Cell cell) const;
  const std::string& CategoryOf(const DraggableWidget& tile) const;
  // The unlocked ones by category, in order of first appearance.
  std::vector<Tiles> FreeGroups(const Tiles& tiles) const;
  // The first unlocked tile of a row that does not go with `tile`.
  Ref<DraggableWidget> StrangerIn(int row, const DraggableWidget& tile) const;

  IWordGridCoreSystem& _wordGrid;
  IDragWidgetCoreSystem& _drag;
};

}  // namespace Lexora
