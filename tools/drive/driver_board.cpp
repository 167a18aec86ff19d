/*
 * Copies the running level out of the game's services into a plain snapshot, picks a swap from it
 * and plays that by dragging tiles. A snapshot does not follow the game, so Board() is called
 * again after each change. PlayMove() compares two of them to see that its drag had an effect, and
 * PlayToStep() repeats it until enough steps are done.
 */
#include "drive/driver.h"
#include "engine/ui/graphic.h"
#include "puzzle/api/draggable_widget.h"
#include "puzzle/api/i_input_core_system.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "puzzle/api/i_word_grid_core_system.h"
#include "puzzle/api/level_execution_data.h"

namespace Lexora {

bool Driver::HasBoard() const {
  const auto execution = Services().TryResolve<ILevelExecutionCoreSystem>();
  return execution && execution->ExecutionData().Value();
}

BoardState Driver::Board() const {
  if (!HasBoard()) throw std::logic_error("No level is running");
  const LevelExecutionData& level = *Services().Resolve<ILevelExecutionCoreSystem>()->ExecutionData().Value();
  const IWordGridCoreSystem& grid = *Services().Resolve<IWordGridCoreSystem>();
  BoardState board{.level = level.LevelSettings->GetLevelShortName(),
                   .stepsDone = level.LevelStateData.StepsDone(),
                   .stepsTotal = level.LevelStateData.StepsTotal(),
                   .blocked = Services().Resolve<IInputCoreSystem>()->BlockModeProperty().Value()};
  board.rows.resize(grid.Grid().Rows());
  for (const Ref<DraggableWidget>& tile : grid.Grid().All()) {
    board.rows.at(tile->GridIndices().row)
        .push_back({tile->Id(), grid.ParentOf(tile->Id()), tile->ShownText(), tile->IsLocked()});
  }
  return board;
}

// Needs HasBoard() to hold, since the execution data is used without a test. Looks only at the
// first tile's position: the board is covered when the first hit there lies outside the level's
// view. Having no tiles counts as covered, having no hits as not covered.
bool Driver::IsBoardCovered() const {
  const Node& levelView =
      Services().Resolve<ILevelExecutionCoreSystem>()->ExecutionData().Value()->LevelView->GetNode();
  const Tiles tiles = Services().Resolve<IWordGridCoreSystem>()->Grid().All();
  if (tiles.empty()) return true;
  const std::vector<Ref<Node>> hits = Raycast(tiles[0]->GetNode().Position());
  return !hits.empty() && !hits[0]->IsWithin(levelView);
}

Vec2 Driver::TilePixel(const std::string& id) const {
  const auto tile = HasBoard() ? Services().Resolve<IWordGridCoreSystem>()->GetDraggableWidget(id) : nullptr;
  if (!tile) throw std::invalid_argument("No tile has the id " + id);
  return ToPixel(tile->GetNode().Position());
}

bool Driver::WaitForBoard(double seconds) {
  return WaitUntil(
      [this] {
        if (!HasBoard()) return false;
        const BoardState board = Board();
        return !board.blocked || board.IsWon();
      },
      seconds);
}

// A row qualifies when one parent's tiles in it and in the other rows together fill it exactly. In
// a row A A A B with one more A elsewhere, 3 + 1 == 4, so that A is swapped with B. The row with
// the most already gathered wins, the first one on a tie.
std::optional<BoardMove> BoardState::NextMove() const {
  std::optional<BoardMove> best;
  std::ptrdiff_t mostGathered = 0;
  for (const std::vector<BoardTile>& row : rows) {
    for (const BoardTile& tile : row) {
      const auto isKin = [&](const BoardTile& other) { return other.parent == tile.parent; };
      const std::ptrdiff_t gathered = std::ranges::count_if(row, isKin);
      if (tile.locked || gathered <= mostGathered) continue;

      std::vector<BoardTile> strays;
      for (const std::vector<BoardTile>& other : rows) {
        if (&other != &row) std::ranges::copy_if(other, std::back_inserter(strays), isKin);
      }
      // Past this line the row holds fewer kin than tiles, so find_if_not below is sure to find
      // one to swap out.
      if (strays.empty() || gathered + std::ssize(strays) != std::ssize(row)) continue;
      best = {strays[0].id, std::ranges::find_if_not(row, isKin)->id};
      mostGathered = gathered;
    }
  }
  return best;
}

bool Driver::PlayMove() {
  if (!WaitForBoard()) throw std::runtime_error("The board stays blocked");
  const std::optional<BoardMove> move = NextMove();
  if (!move) return false;
  const BoardState before = Board();
  Drag(*move);
  if (Board().rows == before.rows) throw std::runtime_error("Dragging " + move->from + " changed nothing");
  WaitForBoard();
  return true;
}

void Driver::PlayToStep(int steps) {
  WaitForBoard();
  // The cap lets PlayToWin() pass the largest int: with 6 steps in total, the loop ends at 6.
  while (Board().stepsDone < std::min(steps, Board().stepsTotal)) {
    if (!PlayMove() && !Board().IsWon()) throw std::runtime_error("No category can fill a row");
  }
}

void Driver::PlayToWin() { PlayToStep(std::numeric_limits<int>::max()); }

}  // namespace Lexora
