/*
 * Plays real moves on the board and checks the order of its events, the rows they leave and the
 * saves they write, and finally holds the forecast of LevelRules against random play on a bare
 * Board. WordGrid gathers the grid's streams as names in one list, Collapse runs its tests with
 * both collapse animations, and Killed cuts moves off at different moments. A saved board is a
 * flat list of ids, row after row, followed by the words still to be dealt.
 */
#include "framework/progress/progress_keys.h"
#include "puzzle/api/board_templates.h"
#include "puzzle/api/i_game_generic_service.h"
#include "puzzle/api/levels_table.h"
#include "puzzle/board/board.h"
#include "puzzle/board/board_save.h"
#include "puzzle/board/word_grid_settings.h"
#include "puzzle/content/level_rules.h"
#include "support/board_test.h"
#include "utility/collections/enumerable_extensions.h"
#include "utility/collections/list_extensions.h"

namespace Lexora {
namespace {

Strings Join(std::initializer_list<Strings> lists) {
  Strings all;
  for (const Strings& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

class WordGrid : public BoardTest {
 protected:
  // Called once a test has set up its position, so that earlier moves leave no events in the list.
  void Record() {
    const auto log = [this](const auto& stream, std::string name) {
      // The inner lambda outlives this call, so it keeps its own copy of the name.
      _watch += stream.Subscribe([this, name] { events.push_back(name); });
    };
    log(Grid().OnWidgetsMoved(), "moved");
    log(Grid().OnCategoryMatched(), "matched");
    log(Grid().OnElementCreated(), "tile");
    log(Grid().OnCategoryCollapsedVisual(), "visual");
    log(Grid().OnCategoryCompleted(), "completed");
    log(Grid().OnCategoryCompletedStream(), "stream");
    log(Grid().OnSubcategoryAppeared(), "appeared");
    log(Grid().OnCategoryCreated(), "panel");
    _watch += Grid().OnCategoryCollapsed().Subscribe(
        [this](int count) { events.push_back("collapsed " + std::to_string(count)); });
    game->TakeSounds();
  }
  // Takes the number that players see: level 4 is Levels()[3].
  LevelSettings& Level(int number) { return *Get<IGameGenericService>().LevelsTable().Levels()[number - 1]; }

  // Declared before _watch and so destroyed after it, because the callbacks write here.
  Strings events;

 private:
  DisposableBag _watch;
};

class Collapse : public WordGrid, public testing::WithParamInterface<bool> {
 protected:
  // Set before a level is opened. The tests expect the same events and rows from both animations.
  void SetUp() override { Get<WordGridSettings>().UseNewCollapseAnimation = GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(SlidingAndStaged, Collapse, testing::Bool());

TEST_P(Collapse, LeavesTheCategoryWhereTheTileLandedAndRefillsPastPanels) {
  SaveBoard(4, Level4::Deal);
  OpenLevel(4);
  Swap("Cucumber", "Ant");
  game->Wait(1);
  Record();
  Swap("Mouth", "Football");

  // The first "tile" is the finished category, which takes the cell where the moved word landed.
  // The other three fill the rest of the row's four cells, and the finished Vegetables row stays
  // as it was.
  EXPECT_EQ(events, Strings({"moved", "matched", "tile", "collapsed 1", "visual", "completed", "stream",
                             "appeared", "tile", "tile", "tile"}));
  EXPECT_EQ(Row(0), Strings({"Football", "Tennis", "Face", "Ant"}));
  EXPECT_EQ(Row(1), Strings({"Golf", "Bee", "Boxing", "Beetle"}));
  EXPECT_EQ(Row(2), Level4::Vegetables);
  EXPECT_EQ(Row(3), Strings({"Knee", "Elbow", "Fly", "Shoulder"}));
  EXPECT_EQ(game->Board().stepsDone, 2);
  // The three waiting words have been dealt, so the save is down to the sixteen ids of the rows.
  EXPECT_EQ(GetLevelSaveData(Get<IProgressService>())->Data, Join({Row(0), Row(1), Row(2), Row(3)}));
  game->Wait(0.1);
  ExpectTilesInPlace();
}

// The collapse also destroys a tile whose check is still queued.
TEST_P(Collapse, ThatIsRestoredBelowAPanelKeepsThePanel) {
  // Two rows are complete in this save, so both matches happen on opening: Sports stays as a
  // locked panel and Face collapses into one tile. The last three ids fill the other cells of that
  // row.
  SaveBoard(4, Join({Level4::Face,
                     Level4::Sports,
                     {"Ant", "Bee", "Carrot", "Broccoli"},
                     {"Fly", "Beetle", "Aubergine", "Cucumber"},
                     {"Knee", "Elbow", "Shoulder"}}));
  OpenLevel(4);
  EXPECT_EQ(game->Board().stepsDone, 2);
  EXPECT_EQ(Row(1), Level4::Sports);
  EXPECT_TRUE(Tile("Golf").IsLocked());
  game->PlayToWin();
}

TEST_P(Collapse, CutShortByARestartLeavesTheNewBoardAlone) {
  OpenLevel(1);
  // The restart comes at five different points of the collapse, from just after the drop to late
  // in the animation.
  for (const double seconds : {0.05, 0.3, 0.55, 0.9, 1.2}) {
    SetLevelSaveData(Get<IProgressService>(), Level4::Deal, "4", 0);
    OpenLevel(4);
    game->Drag({"Mouth", "Football"});
    game->Wait(seconds);
    // Without a save the level is dealt anew instead of resuming the position with the move.
    CleanLevelSaveData(Get<IProgressService>());
    OpenLevel(4);
    // Taken right after the restart: anything the old collapse still does in the next two seconds
    // would change this board or write a save.
    const BoardState fresh = game->Board();
    game->Wait(2);
    EXPECT_EQ(game->Board(), fresh) << seconds;
    EXPECT_EQ(fresh.stepsDone, 0);
    EXPECT_FALSE(HasLevelSaveData(Get<IProgressService>()));
    // The block count is balanced: a swap blocks again.
    game->Drag(*game->NextMove());
    EXPECT_TRUE(game->Board().blocked);
  }
}

TEST_F(WordGrid, TopCategoryBecomesALockedPanel) {
  SaveBoard(4, Level4::Deal);
  OpenLevel(4);
  Record();
  Swap("Cucumber", "Ant");
  game->Wait(1);
  // A top category gets a panel in place. It has no parent to become a tile of, so nothing
  // collapses and no tile is created.
  EXPECT_EQ(events, Strings({"moved", "matched", "completed", "stream", "panel"}));
  EXPECT_TRUE(Shows("Vegetables"));
  EXPECT_TRUE(Shows("Carrot, Broccoli, Aubergine, Cucumber"));

  const BoardState before = game->Board();
  // The locked word is tried both as the one dragged and as the target.
  Swap("Carrot", "Eye");
  Swap("Eye", "Carrot");
  game->Wait(0.5);
  EXPECT_EQ(game->Board(), before);
  ExpectTilesInPlace();
}

TEST_F(WordGrid, FlatLevelClearsRowsUntilTheRestFits) {
  OpenLevel(12);
  ASSERT_EQ(game->Board().stepsTotal, 8);
  Record();
  game->PlayToStep(1);
  // How many moves lead to the first match does not matter here.
  std::erase(events, "moved");
  std::erase(events, "panel");
  // A flat level leaves no category tile behind, so all four cells of the row are refilled.
  EXPECT_EQ(events, Strings({"matched", "collapsed 1", "visual", "completed", "stream", "tile", "tile",
                             "tile", "tile"}));
  game->Wait(0.1);
  ExpectTilesInPlace();

  game->PlayToWin();
  // Two of the eight categories clear their row, and the other six stay as locked rows.
  EXPECT_EQ(std::ranges::count(events, "visual"), 2);
  for (const Ref<DraggableWidget>& tile : Grid().Grid().All()) EXPECT_TRUE(tile->IsLocked());
}

TEST_F(WordGrid, SaveIsUsedOnlyWhenItFitsTheLevel) {
  OpenLevel(1);
  const auto changed = [](size_t index, std::string id) {
    Strings ids = Level4::Deal;
    ids[index] = std::move(id);
    return ids;
  };
  // The first sixteen ids fill the board with Vegetables, Sports, three words of Face, three of
  // Knee, Elbow and Shoulder, and two insects. Both full categories become panels, which bring no
  // new words, so Cheek, Fly and Beetle never arrive and no further match is possible.
  Strings stuck = Join({{"Eye", "Nose", "Mouth", "Knee", "Elbow", "Shoulder"},
                        Level4::Vegetables,
                        Level4::Sports,
                        {"Ant", "Bee", "Fly", "Beetle", "Cheek"}});
  // The lists are empty, one id short, or hold an unknown id, a repeated one, a top category, or
  // Face beside its own words. Then comes the good deal with a number other than 0, and last the
  // deal that cannot be won.
  const std::vector<LevelSaveData> broken = {
      {"4", 0, {}},
      {"4", 0, Strings(Level4::Deal.begin(), Level4::Deal.end() - 1)},
      {"4", 0, changed(3, "Unknown")},
      {"4", 0, changed(3, "Eye")},
      {"4", 0, changed(3, "Sports")},
      {"4", 0, changed(18, "Face")},
      {"4", 1, Level4::Deal},
      {"4", -1, Level4::Deal},
      {"4", std::numeric_limits<int>::max(), Level4::Deal},
      {"4", 0, stuck},
  };
  EXPECT_TRUE(FitsLevel({"4", 0, Level4::Deal}, Level(4).LogicalLevelData));
  for (const LevelSaveData& save : broken)
    EXPECT_FALSE(FitsLevel(save, Level(4).LogicalLevelData)) << ToJsonText(save);

  SetLevelSaveData(Get<IProgressService>(), stuck, "4", 0);
  OpenLevel(3);
  // Opening another level leaves the save alone. It is dropped when its own level is opened, which
  // then deals a board that can be won.
  EXPECT_EQ(GetLevelSaveName(Get<IProgressService>()), "4");
  OpenLevel(4);
  EXPECT_FALSE(HasLevelSaveData(Get<IProgressService>()));
  game->PlayToWin();
}

class Killed : public BoardTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(NestedAndFlat, Killed, testing::Values(7, 8));

// Each move is cut off at another moment, and has to come back as if it had played out.
TEST_P(Killed, AtAnyMomentComesBackToTheSameBoard) {
  const auto sortedRows = [](BoardState board) {
    // A restored collapse lands in the first column, which changes what drops where.
    std::vector<BoardTile> tiles;
    // The rows are moved out of the copy and merged into one, sorted by id, so that two boards
    // compare by what lies on them and not by where.
    for (const auto& row : std::exchange(board.rows, {})) tiles.insert(tiles.end(), row.begin(), row.end());
    std::ranges::sort(tiles, {}, &BoardTile::id);
    board.rows = {tiles};
    return board;
  };
  OpenLevel(GetParam());
  // Stops two steps before the end, which leaves the last ones for PlayToWin.
  for (int move = 0; game->Board().stepsDone + 2 < game->Board().stepsTotal; ++move) {
    const int steps = game->Board().stepsDone;
    game->Drag(*game->NextMove());
    // The four moments take turns: move 5 is cut off after 0.35 seconds, like move 1.
    game->Wait(std::array{0.0, 0.35, 1.25, 0.7}[move % 4]);
    // What a kill at this moment would leave in the store. The move is then played out to learn
    // the board it should lead to.
    const PreferenceValue saved = Prefs().All().at(ProgressKeys::LevelSaveData);
    game->WaitForBoard();
    const BoardState expected = game->Board();
    const bool wasSavedInFull = Prefs().All().at(ProgressKeys::LevelSaveData) == saved;

    Kill();
    // The move has been saved further in the meantime, so the earlier value is put back before the
    // level is opened.
    Prefs().Set(ProgressKeys::LevelSaveData, saved);
    OpenLevel(GetParam());
    if (wasSavedInFull) {
      ASSERT_EQ(game->Board(), expected) << move;
    } else {
      // The save was taken in the middle of a match, so opening it has to finish that match and
      // count its step.
      ASSERT_GT(game->Board().stepsDone, steps) << move;
      if (game->Board().stepsDone == expected.stepsDone)
        ASSERT_EQ(sortedRows(game->Board()), sortedRows(expected));
    }
  }
  game->PlayToWin();
}

// Gathers random categories into random rows of a real board until none can fill a row.
int PlayOut(const LogicalLevelData& level, const Ids& dealOrder) {
  // Returns the number of matches made when no free tiles of one category can fill a row any more.
  const auto parent = std::make_shared<Node>();
  Board board({.parent = parent,
               .createTile =
                   [&](const std::string& id, const Sprite&) {
                     const Ref<DraggableWidget> tile = BuildTile(*parent);
                     tile->Initialize(id, {}, "");
                     return tile;
                   },
               .onTileCreated = [](DraggableWidget&) {},
               .rows = level.FinalMatchesNumber,
               .columns = level.ColumnCount,
               .elements = level.AsDictionary(),
               .dealOrder = dealOrder});
  board.Deal();
  for (int matches = 0;; ++matches) {
    Tiles free = board.Grid().All();
    // Finished rows stay on the grid as locked tiles and must not be picked again.
    std::erase_if(free, [](const auto& tile) { return tile->IsLocked(); });
    const auto kin = EnumerableExtensions::FindItemsByCallback(
        ListExtensions::Shuffle(free), [&](const auto& tile) { return board.ParentOf(tile->Id()); },
        level.ColumnCount);
    if (!kin) return matches;

    // Noted before the swaps, which move this tile: the row is the one to gather in, and the cell
    // later takes the category's own tile.
    const Cell anchor = kin->back()->GridIndices();
    for (int column = 0; const auto& tile : *kin) board.Swap(*tile, *board.Grid()[{anchor.row, column++}]);
    const std::string category = board.MatchIn(anchor.row);
    for (const auto& tile : *kin) tile->SetLocked(true);
    // A category with a parent leaves a tile at the anchor, and the refill spares that column. In
    // a flat level the whole row is refilled, with -1 for no column, until enough rows have been
    // cleared. Otherwise the row stays locked.
    if (!board.ParentOf(category).empty()) {
      board.CreateTile(anchor, category);
      board.Refill(anchor.row, anchor.column, 0);
    } else if (level.IsFlat && board.CollapsesDone() < level.SubCategoriesCount()) {
      board.Refill(anchor.row, -1, 0);
    }
  }
}

TEST_F(WordGrid, RulesPredictHowFarARealBoardCanBePlayed) {
  Start();
  std::map<bool, int> dealsByWin;
  for (const int number : {9, 10, 15, 20, 25, 28, 30, 50}) {
    const LevelSettings& level = Level(number);
    const LogicalLevelData& content = level.LogicalLevelData;
    // The further the authored order is shuffled, the likelier it gets stuck.
    for (int from = 0; from < 36; from += 6) {
      Ids order = level.SpawnLevelData.GetElementStream(content.IsFlat);
      const int size = static_cast<int>(order.size());
      ListExtensions::Shuffle(order, std::min(from, size), size);
      const int predicted = LevelRules::CountReachableMatches(content, order);
      EXPECT_EQ(PlayOut(content, order), predicted) << number << " " << ToJsonText(order);
      ++dealsByWin[predicted == content.TotalMatchesNumber];
    }
  }
  // Equal counts would prove little if nearly all 48 deals ended the same way, so both outcomes
  // must occur more than five times.
  EXPECT_GT(dealsByWin[true], 5);
  EXPECT_GT(dealsByWin[false], 5);
}

}  // namespace
}  // namespace Lexora
