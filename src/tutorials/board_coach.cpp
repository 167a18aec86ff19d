/*
 * Rearranges the tiles of a board so that some rows nearly hold a whole category, and finds swaps
 * worth showing on it. Arrange first builds the rows that lack one tile, then the rows with a
 * pair, and tries to break up rows that came out complete; the two move finders just read the
 * board. Tiles are compared by category, with locked ones left out.
 */
#include "tutorials/board_coach.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/platform/preferences.h"
#include "puzzle/api/draggable_widget.h"
#include "puzzle/api/i_drag_widget_core_system.h"
#include "puzzle/api/i_word_grid_core_system.h"

namespace Lexora {
namespace {

// On some boards, such as one of a single row, no swap breaks a match.
constexpr int MaxRowChecks = 100;

int RowOf(const Ref<DraggableWidget>& tile) { return tile->GridIndices().row; }

Ref<DraggableWidget> FirstOutside(const Tiles& tiles, int row) {
  const auto found = std::ranges::find_if(tiles, [row](const auto& tile) { return RowOf(tile) != row; });
  return found == tiles.end() ? nullptr : *found;
}

}  // namespace

const TileGrid& BoardCoach::Grid() const { return _wordGrid.Grid(); }

Ref<DraggableWidget> BoardCoach::TileAt(Cell cell) const {
  const bool inside =
      cell.row >= 0 && cell.row < Grid().Rows() && cell.column >= 0 && cell.column < Grid().Columns();
  return inside ? Grid()[cell] : nullptr;
}

const std::string& BoardCoach::CategoryOf(const DraggableWidget& tile) const {
  return _wordGrid.ParentOf(tile.Id());
}

// A group is created together with its first tile, so none is empty and callers may read
// `group[0]` unchecked. Empty cells are skipped like locked tiles, so a fully locked row gives no
// groups.
std::vector<Tiles> BoardCoach::FreeGroups(const Tiles& tiles) const {
  std::vector<Tiles> groups;
  for (const Ref<DraggableWidget>& tile : tiles) {
    if (!tile || tile->IsLocked()) continue;
    const auto group = std::ranges::find(groups, CategoryOf(*tile),
                                         [this](const Tiles& known) { return CategoryOf(*known[0]); });
    (group == groups.end() ? groups.emplace_back() : *group).push_back(tile);
  }
  return groups;
}

Ref<DraggableWidget> BoardCoach::StrangerIn(int row, const DraggableWidget& tile) const {
  for (const Tiles& group : FreeGroups(Grid().Row(row))) {
    if (CategoryOf(*group[0]) != CategoryOf(tile)) return group[0];
  }
  return {};
}

void BoardCoach::Swap(Cell cell, const Ref<DraggableWidget>& tile) const {
  const Ref<DraggableWidget> occupant = TileAt(cell);
  if (occupant && tile && occupant != tile) _drag.ChangeInstant(*occupant, *tile);
}

void BoardCoach::Arrange(int rowsOf3, int rowsOf2) const {
  // Every swap saves the board, and only the last one may be found after a kill.
  const Preferences::Batch batch;
  // Rows of three come first and pairs get what is left: on 4 rows, asking for 3 and 2 gives 3 and
  // 1.
  const int rows = std::clamp(rowsOf3, 0, Grid().Rows());
  SetupPairRows(std::min(rowsOf2, Grid().Rows() - rows), rows, SetupRows(rows));
}

BoardCoach::Categories BoardCoach::SetupRows(int count) const {
  Categories used;
  for (int row = 0; row < count; ++row) {
    const Tiles group = _wordGrid.GetFullRow(
        [&](const DraggableWidget& tile) { return std::ranges::count(used, CategoryOf(tile)) == 0; });
    if (group.empty()) break;
    used.push_back(CategoryOf(*group[0]));
    const int last = static_cast<int>(group.size()) - 1;
    for (int column = 0; column < last; ++column) Swap({row, column}, group[column]);
    // The last tile may stand in the final column already, or have been swapped there by the loop,
    // which would complete the row. It goes to the row after the prepared ones: with `count` 2,
    // row 1 sends it to row 2, column 1. If the board has no such row, Swap does nothing and
    // CheckRows is left to break the match.
    if (TileAt({row, last}) == group.back()) Swap({count, row}, group.back());
  }
  CheckRows();
  return used;
}

void BoardCoach::SetupPairRows(int count, int firstRow, Categories used) const {
  if (count <= 0) return;
  for (int row = firstRow; row < firstRow + count; ++row) {
    const std::vector<Tiles> groups = FreeGroups(Grid().All());
    const auto pair = std::ranges::find_if(groups, [&](const Tiles& group) {
      return group.size() > 1 && std::ranges::count(used, CategoryOf(*group[0])) == 0;
    });
    if (pair == groups.end()) break;
    used.push_back(CategoryOf(*pair->front()));
    for (const int column : {0, 1}) Swap({row, column}, (*pair)[column]);
  }
  CheckRows();
}

// A row whose free tiles share one category counts as complete. Its second tile trades places with
// a random one of the next row, the last row using row 0, and the search starts over, since the
// swap may complete another row.
void BoardCoach::CheckRows() const {
  for (int checks = 0; checks < MaxRowChecks; ++checks) {
    int row = 0;
    while (row < Grid().Rows() && FreeGroups(Grid().Row(row)).size() != 1) ++row;
    if (row == Grid().Rows()) return;
    Swap({row, 1}, TileAt({(row + 1) % Grid().Rows(), Random::Range(0, Grid().Columns())}));
  }
}

std::vector<BoardCoach::Move> BoardCoach::CompletingMoves() const {
  std::vector<Move> moves;
  const std::vector<Tiles> onBoard = FreeGroups(Grid().All());
  for (int row = 0; row < Grid().Rows(); ++row) {
    // With 3 columns, a row qualifies when one category has exactly 2 free tiles in it.
    const std::vector<Tiles> inRow = FreeGroups(Grid().Row(row));
    const auto most =
        std::ranges::find(inRow, Grid().Columns() - 1, [](const Tiles& group) { return std::ssize(group); });
    if (most == inRow.end()) continue;
    const auto kin = std::ranges::find_if(
        onBoard, [&](const Tiles& group) { return CategoryOf(*group[0]) == CategoryOf(*most->front()); });
    const Move move{FirstOutside(*kin, row), StrangerIn(row, *most->front())};
    if (move.from && move.to) moves.push_back(move);
  }
  return moves;
}

std::optional<BoardCoach::Move> BoardCoach::GatheringMove() const {
  std::vector<Tiles> groups = FreeGroups(Grid().All());
  // A group lying wholly in one row has no tile to bring, so the next largest is tried. Groups of
  // equal size keep their order on the board.
  std::ranges::stable_sort(groups, std::greater(), &Tiles::size);
  for (const Tiles& group : groups) {
    const int row = RowOf(group[0]);
    const Move move{FirstOutside(group, row), StrangerIn(row, *group[0])};
    if (move.from && move.to) return move;
  }
  return std::nullopt;
}

}  // namespace Lexora
