/*
 * Drives tiles with simulated pointer input and checks the board, the saved level and the order of
 * drag events. Each test starts from a known deal of level 4, kept as a snapshot, so an abandoned
 * drag can be shown to have changed nothing. Press, move and release are handed over frame by
 * frame, which lets a test interrupt a drag halfway, by a block, a reopened level or the
 * autoplayer.
 */
#include "engine/ui/input.h"
#include "framework/core_systems/core_systems_installer.h"
#include "framework/progress/progress_keys.h"
#include "puzzle/api/gameplay_settings.h"
#include "puzzle/api/i_drag_widget_core_system.h"
#include "puzzle/api/i_game_generic_service.h"
#include "puzzle/api/i_input_core_system.h"
#include "puzzle/api/i_ui_core_system.h"
#include "support/board_test.h"

namespace Lexora {
namespace {

class Dragging : public BoardTest {
 protected:
  void SetUp() override {
    // The save has to exist before the level opens, as the board is built from it.
    SaveBoard(4, Level4::Deal);
    OpenLevel(4);
    dealt = game->Board();
  }
  Vec2 At(const std::string& id) { return Tile(id).GetNode().Position(); }
  // Leaves the pointer down. The press is aimed at where the tile is now, and press and move each
  // get a frame of their own.
  void Hold(const std::string& id, Vec2 over) {
    Input::Get().PushPress(At(id));
    game->Step();
    Input::Get().PushMove(over);
    game->Step();
  }
  void LetGo(Vec2 at) {
    Input::Get().PushRelease(at);
    game->Step();
  }
  // Waits out the return movement first. The snapshot covers the step count as well as the tiles,
  // so a move wrongly counted would show too.
  void ExpectNothingMoved() {
    game->Wait(0.5);
    EXPECT_EQ(game->Board(), dealt);
    ExpectTilesInPlace();
  }

  BoardState dealt;
};

TEST_F(Dragging, FollowsThePointerInTheSameFrameAndReportsInOrder) {
  Strings events;
  DisposableBag watch;
  // The name is copied into the handler, which outlives this call; further arguments of a stream
  // are ignored, so one helper fits all four.
  const auto log = [&](const auto& stream, std::string name) {
    watch += stream.Subscribe(
        [&, name](const auto& tile, const auto&...) { events.push_back(name + tile->Id()); });
  };
  const auto& drag = Get<IDragWidgetCoreSystem>();
  log(drag.OnWidgetDragStarted(), "start ");
  log(drag.OnWidgetsSwapped(), "swap ");
  log(drag.OnWidgetDragStopped(), "stop ");
  log(drag.OnWidgetAnimated(), "moved ");

  // Off the centre of the target on purpose: the drop still counts, and the dragged tile must sit
  // at the pointer rather than snap to the target.
  const Vec2 over = At("Golf") + Vec2(30, -20);
  Hold("Eye", over);
  EXPECT_LT(Length(At("Eye") - over), 0.01f);
  game->Wait(0.2);
  LetGo(over);
  // A press while the two are moving starts nothing.
  game->Tap(game->TilePixel("Bee"));
  game->WaitForBoard();
  // The swap is reported before the drag stops, and the displaced tile lands before the dragged
  // one. The extra tap adds no entry.
  EXPECT_EQ(events, Strings({"start Eye", "swap Eye", "stop Eye", "moved Golf", "moved Eye"}));
  EXPECT_EQ(Row(0)[0], "Golf");
  ExpectTilesInPlace();
}

TEST_F(Dragging, WithoutATargetPutsEveryTileBack) {
  // The list is built before the first drag, so the first end is the tile's own place; the other
  // two lie away from any tile.
  for (const Vec2 end : {At("Eye"), Vec2(540, 100), Vec2(-500, 5000)}) {
    Hold("Eye", At("Golf"));
    game->Wait(0.2);
    LetGo(end);
    // Picked up while it still sinks back.
    Hold("Golf", Vec2(540, 100));
    LetGo(Vec2(540, 100));
    ExpectNothingMoved();
  }
}

TEST_F(Dragging, ReleasedDuringABlockDoesNotStick) {
  const Vec2 over = At("Golf");
  Hold("Eye", over);
  // The release arrives during the block. It must still end the drag, but without a swap, although
  // the pointer is over another tile.
  Get<IUICoreSystem>().BlockUI(true);
  LetGo(over);
  Get<IUICoreSystem>().BlockUI(false);
  ExpectNothingMoved();
}

TEST_F(Dragging, EndsWithoutASwapWhenTheLevelGoes) {
  const Vec2 over = At("Golf");
  Hold("Eye", over);
  OpenLevel(4);
  LetGo(over);
  ExpectNothingMoved();

  Hold("Eye", over);
  // Here the systems themselves are gone, so the result is read from the save instead of the
  // board.
  Get<CoreSystemsContainer>().Release();
  LetGo(over);
  EXPECT_EQ(GetLevelSaveData(Get<IProgressService>())->Data, Level4::Deal);
}

TEST_F(Dragging, AnInterceptorShieldsTheTilesBelowIt) {
  class Bubble : public HitArea, public IInterceptRaycaster {};
  Node& bubble = Tile("Golf").GetNode().AddChild();
  bubble.Stretch();
  bubble.Add<Bubble>();
  // Tried in both directions: the covered tile can be neither picked up nor used as a target.
  Swap("Golf", "Eye");
  Swap("Eye", "Golf");
  ExpectNothingMoved();
}

TEST_F(Dragging, AnInstantSwapIsSavedButNotChecked) {
  // The swap completes a row, but no step is counted for it, while the save already holds the new
  // order.
  Get<IDragWidgetCoreSystem>().ChangeInstant(Tile("Cucumber"), Tile("Ant"));
  game->Wait(1);
  EXPECT_EQ(Row(2), Level4::Vegetables);
  EXPECT_EQ(game->Board().stepsDone, 0);
  EXPECT_EQ(GetLevelSaveData(Get<IProgressService>())->Data[11], "Cucumber");
  ExpectTilesInPlace();
}

TEST_F(Dragging, TheBotHandsThePointerBackAndWinsWhenLeftToIt) {
  const auto autoplay = [&](bool isOn) {
    GameplaySettings& settings = Get<IGameGenericService>().GameplaySettings();
    settings.IsAutoplayEnabled = isOn;
    settings.BroadcastUpdate();
  };
  autoplay(true);
  // Switching off has to hit a drag in progress, so the test goes no further if the pointer never
  // goes down.
  ASSERT_TRUE(game->WaitUntil([&] { return Get<IInputCoreSystem>().IsPointerDown(); }));
  game->Wait(0.1);
  autoplay(false);
  ExpectNothingMoved();

  autoplay(true);
  EXPECT_TRUE(game->WaitUntil([&] { return game->Board().IsWon(); }, 90));
}

TEST_F(Dragging, ARestartWhileTwoTilesGlideLeavesTheNewBoardPlayable) {
  game->Drag({"Mouth", "Football"});
  OpenLevel(5);
  // Gives leftovers of the old glide time to disturb the new tiles before these are checked.
  game->Wait(0.5);
  ExpectTilesInPlace();
  game->PlayToStep(1);
}

}  // namespace
}  // namespace Lexora
