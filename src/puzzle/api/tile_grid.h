#pragma once

#include <vector>

#include "engine/core/object.h"
#include "utility/namespaces.h"

namespace Lexora {

class DraggableWidget;

using Tiles = std::vector<Ref<DraggableWidget>>;

// Row 0 is the bottom row.
struct Cell {
  int row = -1;
  int column = -1;

  bool operator==(const Cell&) const = default;
};

// The cells of a board, with one spare row on top from which refills drop in.
class TileGrid {
 public:
  TileGrid() = default;
  TileGrid(int rows, int columns) : _columns(columns), _cells(rows + 1, Tiles(columns)) {}

  // Without the spare row, whose index this is.
  int Rows() const { return static_cast<int>(_cells.size()) - 1; }
  int Columns() const { return _columns; }

  // Empty for an empty cell. Throws outside the grid.
  Ref<DraggableWidget>& operator[](Cell cell) { return _cells.at(cell.row).at(cell.column); }
  const Ref<DraggableWidget>& operator[](Cell cell) const { return _cells.at(cell.row).at(cell.column); }
  const Tiles& Row(int row) const { return _cells.at(row); }

  // In board order: from the bottom row up, left to right. Empty cells are skipped.
  Tiles All() const {
    Tiles all;
    for (const Tiles& row : _cells) all.insert(all.end(), row.begin(), row.end());
    std::erase_if(all, [](const Ref<DraggableWidget>& tile) { return !tile; });
    return all;
  }

 private:
  int _columns = 0;
  std::vector<Tiles> _cells{1};
};

}  // namespace Lexora
