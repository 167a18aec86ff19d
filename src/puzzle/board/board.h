#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/art_primer.h"
#include "puzzle/api/logical_level_data.h"
#include "puzzle/api/tile_grid.h"

namespace Lexora {

// The tiles of one level, where they stand, and the words still to be dealt.
class Board {
 public:
  struct Setup {
    Ref<Node> parent;
    // Builds a tile for an id under `parent`.
    std::function<Ref<DraggableWidget>(const std::string& id, const Sprite& icon)> createTile;
    std::function<void(DraggableWidget&)> onTileCreated;
    int rows = 0;
    int columns = 0;
    // From the middle of one cell to the next.
    Vec2 pitch{};
    LevelDictionary elements;
    Ids dealOrder;
    int collapsesDone = 0;
  };

  Board() = default;
  explicit Board(Setup setup) : _setup(std::move(setup)), _grid(_setup.rows, _setup.columns) {}

  Node& Parent() const { return *_setup.parent; }
  const TileGrid& Grid() const { return _grid; }
  const LevelDictionary& Elements() const { return _setup.elements; }
  const std::string& ParentOf(const std::string& id) const;
  int CollapsesDone() const { return _setup.collapsesDone; }

  Vec2 PositionOf(Cell cell) const;
  // The nearest cell to a point, which is relative to the middle of the board.
  Cell CellAt(Vec2 point) const;
  // The category of a row whose tiles are all unlocked and all belong to it; else empty.
  std::string MatchIn(int row) const;
  // The tiles in board order, then the rest of the deal: dealing this gives the same board.
  Ids Snapshot() const;

  // Fills the cells from the bottom left, and readies the pictures of what comes later.
  void Deal();
  DraggableWidget& CreateTile(Cell cell, const std::string& id);
  void Swap(DraggableWidget& first, DraggableWidget& second);
  // Closes the gaps that a collapse left in `row`, in every column but `keptColumn`, and counts the
  // collapse. Each column starts `stagger` seconds after the one before. Answers how long it takes.
  float Refill(int row, int keptColumn, float stagger);

 private:
  void Put(DraggableWidget& tile, Cell cell);
  void DropColumn(Cell gap, float delay);

  Setup _setup;
  TileGrid _grid;
  size_t _nextElementIndex = 0;
  // The pictures of the level's words and categories, ready before they are dealt.
  std::vector<ArtPrimer::Hold> _pictures;
};

}  // namespace Lexora
