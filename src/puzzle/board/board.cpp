/*
 * Keeps one level's tiles in a grid and feeds them from the deal order through a single cursor,
 * `_nextElementIndex`. Deal must come first: it moves the cursor past the opening board, and each
 * later refill takes the next word from there. Snapshot joins the standing tiles to what lies
 * beyond the cursor.
 */
#include "puzzle/board/board.h"

#include "puzzle/content/level_rules.h"

#include "engine/tween/tweens.h"
#include "puzzle/api/board_style.h"
#include "puzzle/api/draggable_widget.h"

namespace Lexora {
namespace {

constexpr float FadeInDuration = 0.3f;
constexpr float DropDuration = 0.4f;

}  // namespace

const std::string& Board::ParentOf(const std::string& id) const {
  static const std::string None;
  const auto element = Elements().find(id);
  return element == Elements().end() ? None : element->second.Parent;
}

// Centres the board on the origin: with 4 columns, column 0 lies at -1.5 pitches and column 3 at
// +1.5. The spare row comes out one pitch above the top row.
Vec2 Board::PositionOf(Cell cell) const {
  return (Vec2(cell.column, cell.row) - Vec2(_grid.Columns() - 1, _grid.Rows() - 1) / 2.f) * _setup.pitch;
}

// Undoes PositionOf: with 4 columns, a point at -1.5 pitches gives floor(-1.5 + 2) = 0. The clamp
// turns points off the board into edge cells, never the spare row.
Cell Board::CellAt(Vec2 point) const {
  const auto nearest = [](float cells, int count) {
    return std::clamp(Saturate(std::floor(cells + static_cast<float>(count) / 2)), 0, count - 1);
  };
  return {nearest(point.y / _setup.pitch.y, _grid.Rows()),
          nearest(point.x / _setup.pitch.x, _grid.Columns())};
}

std::string Board::MatchIn(int row) const {
  return LevelRules::CompleteRowCategory(
      _grid.Row(row), [this](const std::string& id) -> const std::string& { return ParentOf(id); });
}

Ids Board::Snapshot() const {
  Ids ids = IdsOf(_grid.All());
  ids.insert(ids.end(), _setup.dealOrder.begin() + std::ptrdiff_t(_nextElementIndex), _setup.dealOrder.end());
  return ids;
}

void Board::Deal() {
  if (ArtPrimer* primer = ArtPrimer::Find()) {
    for (const auto& [id, element] : Elements()) {
      if (element.Icon) _pictures.push_back(primer->Keep(element.Icon, BoardStyle::TileIconSize));
    }
  }
  // A deal order shorter than the board leaves the last cells empty.
  for (int row = 0; row < _grid.Rows(); ++row) {
    for (int column = 0; column < _grid.Columns() && _nextElementIndex < _setup.dealOrder.size(); ++column) {
      CreateTile({row, column}, _setup.dealOrder[_nextElementIndex++]);
    }
  }
}

DraggableWidget& Board::CreateTile(Cell cell, const std::string& id) {
  DraggableWidget& tile = *_setup.createTile(id, Elements().at(id).Icon);
  Put(tile, cell);
  tile.GetNode().SetAnchoredPosition(PositionOf(cell));
  // Told last, so that listeners find the tile already in its cell and position.
  _setup.onTileCreated(tile);
  return tile;
}

void Board::Put(DraggableWidget& tile, Cell cell) {
  tile.SetGridIndices(cell);
  _grid[cell] = tile;
}

void Board::Swap(DraggableWidget& first, DraggableWidget& second) {
  // Copied first, because the next Put overwrites the first tile's own indices.
  const Cell firstCell = first.GridIndices();
  Put(first, second.GridIndices());
  Put(second, firstCell);
}

float Board::Refill(int row, int keptColumn, float stagger) {
  for (int column = 0; column < _grid.Columns(); ++column) {
    if (column != keptColumn) DropColumn({row, column}, stagger * static_cast<float>(column));
  }
  ++_setup.collapsesDone;
  // The last column's start plus its drop: 4 columns with a stagger of 0.1 give 0.3 + 0.4 = 0.7.
  return stagger * static_cast<float>(_grid.Columns() - 1) + DropDuration;
}

// Panel rows stay where they are, and the other tiles pass over them.
void Board::DropColumn(Cell gap, float delay) {
  // The gap climbs as tiles fall into it. With 4 rows, a gap in row 1 and a locked row 2, the tile
  // of row 3 drops to row 1 and the fresh one from spare row 4 to row 3. Each cell above the gap
  // must hold a tile, and the deal order must have a word left, or `at` throws.
  _grid[gap] = nullptr;
  DraggableWidget& fresh = CreateTile({_grid.Rows(), gap.column}, _setup.dealOrder.at(_nextElementIndex++));
  fresh.GetNode().SetAsFirstSibling();
  fresh.PlayDropDownAppear(FadeInDuration, delay);

  for (Cell from{gap.row + 1, gap.column}; from.row <= _grid.Rows(); ++from.row) {
    if (_grid[from]->IsLocked()) continue;
    DraggableWidget& tile = *std::exchange(_grid[from], nullptr);
    Put(tile, gap);
    tile.ResetHighlight();
    // Only the node takes time to travel; the grid already holds the final board.
    Tweens::AnchorPos(tile.GetNode(), PositionOf(gap), DropDuration).SetDelay(delay);
    gap = from;
  }
}

}  // namespace Lexora
