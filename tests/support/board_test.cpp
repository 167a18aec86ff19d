/*
 * Brings a test to a level that is ready for input, and checks the board once tiles have moved.
 * OpenLevel works from any state: it starts the game if it is not running, then goes through home
 * or straight from the level that is open. Swap waits for the board to settle before it returns,
 * so checks can follow it directly.
 */
#include "support/board_test.h"

#include "framework/progress/progress_keys.h"
#include "puzzle/api/board_style.h"
#include "puzzle/api/i_level_execution_core_system.h"

namespace Lexora {

void BoardTest::OpenLevel(int number) {
  if (!game->IsStarted()) {
    SkipTutorials();
    Prefs().Set(NameOf(ProgressIntProp::CompletedLevelCount), number - 1);
    Start();
  }
  if (game->HasBoard()) {
    // Levels count from 0 here, so level 4 is started as 3.
    Get<ILevelExecutionCoreSystem>().StartLevel(number - 1);
  } else {
    // The home screen may have opened on another level.
    SetLevelProgress(Get<IProgressService>(), number - 1);
    Tap("Play");
  }
  if (!game->WaitForBoard()) throw std::runtime_error("The level did not open");
}

void BoardTest::SaveBoard(int number, Strings ids, int collapses) {
  Prefs().Set(ProgressKeys::LevelSaveData,
              ToJsonText(LevelSaveData{std::to_string(number), collapses, std::move(ids)}));
}

void BoardTest::Swap(const std::string& from, const std::string& to) {
  game->Drag({from, to});
  EXPECT_TRUE(game->WaitForBoard());
}

void BoardTest::ExpectTilesInPlace() const {
  const TileGrid& grid = Grid().Grid();
  const Tiles tiles = grid.All();
  // A full grid is needed before tiles[0] can be used below.
  ASSERT_EQ(std::ssize(tiles), grid.Rows() * grid.Columns());
  EXPECT_EQ(tiles[0]->GetNode().Parent()->GetAllInChildren<DraggableWidget>().size(), tiles.size());
  for (const Ref<DraggableWidget>& tile : tiles) {
    const Cell cell = tile->GridIndices();
    // Counted from the middle of the board: with four columns, the first lies 1.5 steps to the
    // left.
    const Vec2 fromMiddle = Vec2(cell.column, cell.row) - Vec2(grid.Columns() - 1, grid.Rows() - 1) / 2.f;
    const Vec2 place = fromMiddle * (BoardStyle::TileSize + BoardStyle::TileGap);
    EXPECT_TRUE(grid[cell] == tile) << tile->Id();
    EXPECT_LT(Length(tile->GetNode().AnchoredPosition() - place), 0.01f) << tile->Id();
    EXPECT_LT(Length(tile->GetNode().Scale() - Vec2(1)), 0.001f) << tile->Id();
  }
}

}  // namespace Lexora
