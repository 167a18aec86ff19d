#include "player_data/progress/progress_keys.h"
#include "puzzle/board/board_save.h"
#include "puzzle/board/word_grid_settings.h"
#include "puzzle/content/level_rules.h"
#include "puzzle/content/levels_table.h"
#include "puzzle/flow/i_level_execution_core_system.h"
#include "puzzle/flow/level_execution_data.h"
#include "puzzle/game/gameplay_settings.h"
#include "puzzle/game/i_game_generic_service.h"
#include "support/board_test.h"

namespace Lexora {
namespace {

Strings Join(std::initializer_list<Strings> lists) {
  Strings all;
  for (const Strings& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

class WordGrid : public BoardTest {
 protected:
  void Record() {
    const auto log = [this](const auto& stream, std::string name) {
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
  LevelSettings& Level(int number) { return *Get<IGameGenericService>().LevelsTable().Levels()[number - 1]; }

  Strings events;

 private:
  DisposableBag _watch;
};

class Collapse : public WordGrid, public testing::WithParamInterface<bool> {
 protected:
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

  EXPECT_EQ(events, Strings({"moved", "matched", "tile", "collapsed 1", "visual", "completed", "stream", "appeared",
                             "tile", "tile", "tile"}));
  EXPECT_EQ(Row(0), Strings({"Football", "Tennis", "Face", "Ant"}));
  EXPECT_EQ(Row(1), Strings({"Golf", "Bee", "Boxing", "Beetle"}));
  EXPECT_EQ(Row(2), Level4::Vegetables);
  EXPECT_EQ(Row(3), Strings({"Knee", "Elbow", "Fly", "Shoulder"}));
  EXPECT_EQ(game->Board().stepsDone, 2);
  EXPECT_EQ(GetLevelSaveData(Get<IProgressService>())->Data, Join({Row(0), Row(1), Row(2), Row(3)}));
  game->Wait(0.1);
  ExpectTilesInPlace();
}

// The collapse also destroys a tile whose check is still queued.
TEST_P(Collapse, ThatIsRestoredBelowAPanelKeepsThePanel) {
  SaveBoard(4, Join({Level4::Face, Level4::Sports, {"Ant", "Bee", "Carrot", "Broccoli"},
                     {"Fly", "Beetle", "Aubergine", "Cucumber"}, {"Knee", "Elbow", "Shoulder"}}));
  OpenLevel(4);
  EXPECT_EQ(game->Board().stepsDone, 2);
  EXPECT_EQ(Row(1), Level4::Sports);
  EXPECT_TRUE(Tile("Golf").IsLocked());
  game->PlayToWin();
}

TEST_P(Collapse, CutShortByARestartLeavesTheNewBoardAlone) {
  Start();
  for (const double seconds : {0.05, 0.3, 0.55, 0.9, 1.2}) {
    SetLevelSaveData(Get<IProgressService>(), Level4::Deal, "4", 0);
    OpenLevel(4);
    game->Drag({"Mouth", "Football"});
    game->Wait(seconds);
    CleanLevelSaveData(Get<IProgressService>());
    OpenLevel(4);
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
  EXPECT_EQ(events, Strings({"moved", "matched", "completed", "stream", "panel"}));
  EXPECT_TRUE(Shows("Vegetables"));
  EXPECT_TRUE(Shows("Carrot, Broccoli, Aubergine, Cucumber"));

  const BoardState before = game->Board();
  Swap("Carrot", "Eye");
  Swap("Eye", "Carrot");
  EXPECT_EQ(game->Board(), before);
  ExpectTilesInPlace();
}

TEST_F(WordGrid, FlatLevelClearsRowsUntilTheRestFits) {
  OpenLevel(12);
  ASSERT_EQ(game->Board().stepsTotal, 8);
  Record();
  game->PlayToStep(1);
  std::erase(events, "moved");
  std::erase(events, "panel");
  EXPECT_EQ(events, Strings({"matched", "collapsed 1", "visual", "completed", "stream", "tile", "tile", "tile", "tile"}));
  game->Wait(0.1);
  ExpectTilesInPlace();

  game->PlayToWin();
  EXPECT_EQ(std::ranges::count(events, "visual"), 2);
  for (const Ref<DraggableWidget>& tile : Grid().Grid().All()) EXPECT_TRUE(tile->IsLocked());
}

TEST_F(WordGrid, SaveIsUsedOnlyWhenItFitsTheLevel) {
  Start();
  const auto changed = [](size_t index, std::string id) {
    Strings ids = Level4::Deal;
    ids[index] = std::move(id);
    return ids;
  };
  Strings stuck = Join({{"Eye", "Nose", "Mouth", "Knee", "Elbow", "Shoulder"}, Level4::Vegetables, Level4::Sports,
                        {"Ant", "Bee", "Fly", "Beetle", "Cheek"}});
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
  for (const LevelSaveData& save : broken) EXPECT_FALSE(FitsLevel(save, Level(4).LogicalLevelData)) << ToJsonText(save);

  SetLevelSaveData(Get<IProgressService>(), stuck, "4", 0);
  OpenLevel(3);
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
    for (const auto& row : std::exchange(board.rows, {})) tiles.insert(tiles.end(), row.begin(), row.end());
    std::ranges::sort(tiles, {}, &BoardTile::id);
    board.rows = {tiles};
    return board;
  };
  OpenLevel(GetParam());
  for (int move = 0; game->Board().stepsDone + 2 < game->Board().stepsTotal; ++move) {
    const int steps = game->Board().stepsDone;
    game->Drag(*game->NextMove());
    game->Wait(std::array{0.0, 0.35, 1.25, 0.7}[move % 4]);
    const PreferenceValue saved = Prefs().All().at(ProgressKeys::LevelSaveData);
    game->WaitForBoard();
    const BoardState expected = game->Board();
    const bool wasSavedInFull = Prefs().All().at(ProgressKeys::LevelSaveData) == saved;

    Kill();
    Prefs().Set(ProgressKeys::LevelSaveData, saved);
    OpenLevel(GetParam());
    if (wasSavedInFull) {
      ASSERT_EQ(game->Board(), expected) << move;
    } else {
      ASSERT_GT(game->Board().stepsDone, steps) << move;
      if (game->Board().stepsDone == expected.stepsDone) ASSERT_EQ(sortedRows(game->Board()), sortedRows(expected));
    }
  }
  game->PlayToWin();
}

TEST_F(WordGrid, RulesPredictHowFarTheRealBoardCanBePlayed) {
  OpenLevel(1);
  GameplaySettings& gameplay = Get<IGameGenericService>().GameplaySettings();
  gameplay.WidgetMoveDuration = gameplay.CategoryAppearDuration = 0.02f;
  int stuckDeals = 0;
  // Other deal parameters make some of these impossible to win.
  for (const auto [number, initial, step] : {std::array{10, 4, 2}, {20, 0, 1}, {30, 1, 1}, {25, 0, 2}, {50, 0, 1}}) {
    LevelSettings& level = Level(number);
    level.SpawnLevelData.InitialSubCategories = initial;
    level.SpawnLevelData.Step = step;
    const int predicted = LevelRules::CountReachableMatches(
        level.LogicalLevelData, level.SpawnLevelData.GetElementStream(level.LogicalLevelData.IsFlat));
    const int total = level.LogicalLevelData.TotalMatchesNumber;
    stuckDeals += predicted < total;

    OpenLevel(number);
    while (game->PlayMove()) continue;
    EXPECT_EQ(game->Board().stepsDone, predicted) << number;
  }
  EXPECT_GT(stuckDeals, 0);
  EXPECT_LT(stuckDeals, 5);
}

}  // namespace
}  // namespace Lexora
