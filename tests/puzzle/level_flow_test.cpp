/*
 * Runs levels inside a started game and checks where a win, a quit, a restart or odd stored
 * progress leaves the coins, the progress, the saved board and the open screens. Tests act through
 * taps and moves, or directly on the execution system where the play itself does not matter, and
 * then read the services, Prefs or the board. Progress and StartLevel count levels from 0 while
 * the board shows names from 1, so StartAt(6) plays level "7" and winning it leads to "8".
 */
#include <gmock/gmock.h>

#include "engine/async/waits.h"
#include "engine/core/files.h"
#include "engine/platform/device.h"
#include "framework/progress/progress_keys.h"
#include "player_data/api/i_resources_service.h"
#include "player_data/api/project_resources_settings.h"
#include "puzzle/api/game_messages.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "puzzle/api/i_level_intro_core_system.h"
#include "puzzle/api/i_ui_core_system.h"
#include "puzzle/api/level_execution_data.h"
#include "support/game_test.h"

namespace Lexora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LevelFlowTest : public GameTest {
 protected:
  IProgressService& Progress() { return Get<IProgressService>(); }
  ILevelExecutionCoreSystem& Execution() { return Get<ILevelExecutionCoreSystem>(); }
  int Coins() { return Get<IResourcesService>().GetAmount(ResourceType::Coins); }
  int Reward() { return Get<ProjectResourcesSettings>().LevelRewards().at(0).Amount; }

  // Play first opens the level that the progress points to, and only once that board stands is the
  // wanted one started in its place. A failed ASSERT leaves just this helper, so the test itself
  // goes on.
  void StartAt(int index) {
    SkipTutorials();
    Start();
    Tap("Play");
    ASSERT_TRUE(game->WaitForBoard());
    Execution().StartLevel(index);
    ASSERT_TRUE(game->WaitForBoard());
  }
  // Wins without any moves by setting the state of the running level. A level must have been
  // started, as its data is dereferenced.
  void DeclareWin() { Execution().ExecutionData().Value()->LevelStateData.SetState(LevelState::Won); }
  void ExpectHome() {
    EXPECT_TRUE(WaitForView("MenuUIView"));
    EXPECT_TRUE(WaitForView("CoreHudUIView", false));
    EXPECT_FALSE(game->HasBoard());
  }
};

TEST_F(LevelFlowTest, ANewPlayerWinsTheFirstLevelAndGoesStraightOn) {
  // Declared before the subscription and so destroyed after it, since the callback writes here
  // through a reference.
  std::vector<int> ended;
  const Subscription watch = MessagesUtility::Subscribe<EndLevelMessageData>(
      MessageType::EndLevel, [&](const EndLevelMessageData& data) { ended.push_back(data.LevelIndex); });
  // The coins are the level's alone.
  QuietLiveOps();
  Start();
  // With no level won yet, start-up skips the home screen and opens the first level.
  EXPECT_FALSE(IsOpen("MenuUIView"));
  const int coins = Coins();

  for (int page = 0; page < 3; ++page) Tap("Next");
  game->PlayToWin();
  // The win itself pays, moves the progress on, leaves nothing pending and clears the saved board,
  // all before Continue is tapped.
  EXPECT_EQ(Coins(), coins + Reward());
  EXPECT_EQ(GetLevelProgress(Progress()), 1);
  EXPECT_EQ(GetPendingLevelComplete(Progress()), 0);
  EXPECT_FALSE(HasLevelSaveData(Progress()));
  // Sent with the win, so that what the live-ops count for it is stored in the same commit.
  EXPECT_THAT(ended, ElementsAre(0));

  Tap("Continue");
  game->Wait(4);
  Tap("Hint");
  ASSERT_TRUE(game->WaitUntil([&] { return game->Board().level == "2" && !game->Board().blocked; }));
  // Going on to the next level must not report the end of the first one again.
  EXPECT_THAT(ended, ElementsAre(0));
  EXPECT_FALSE(IsOpen("LevelEndUIView"));
}

// Unlike the first level, this one returns to the home screen after Continue, and Play then opens
// the level after it.
TEST_F(LevelFlowTest, LaterLevelsLeadHomeAndBack) {
  StartAt(6);
  DeclareWin();
  Tap("Continue");
  ExpectHome();
  Tap("Play");
  ASSERT_TRUE(game->WaitForBoard());
  EXPECT_EQ(game->Board().level, "8");
  EXPECT_TRUE(IsOpen("CommonHudUIView"));
}

TEST_F(LevelFlowTest, QuittingKeepsTheBoardAndRestartingDropsIt) {
  StartAt(7);
  std::vector<LevelEndReason> reasons;
  const Subscription watch = Execution().OnLevelCompletedStream().Subscribe(
      [&](LevelEndReason reason) { reasons.push_back(reason); });
  game->PlayToStep(1);
  // The restart removes the save, so the one found at the end must stem from the move below or
  // from quitting.
  Execution().RestartLevel(false);
  EXPECT_FALSE(HasLevelSaveData(Progress()));
  EXPECT_EQ(game->Board().stepsDone, 0);

  game->PlayMove();
  Execution().ExitLevel(LevelEndReason::Quit);
  // The second exit has to be ignored: the list of reasons ends with a single Quit.
  Execution().ExitLevel(LevelEndReason::Quit);
  ExpectHome();
  EXPECT_EQ(GetLevelSaveName(Progress()), "8");
  EXPECT_THAT(reasons, ElementsAre(LevelEndReason::Retry, LevelEndReason::Quit));
}

TEST_F(LevelFlowTest, AWinIsPaidOnceInOneCommitAndReachesTheCloudWhole) {
  StartAt(5);
  game->PlayMove();
  game->Wait(1);
  const int coins = Coins();
  // The hook sees the values as they are about to be committed. Coins, level count and the emptied
  // board must all be there together, so a win split over several commits would fail at the first
  // of them.
  Prefs().SetBeforeCommit([&] {
    EXPECT_EQ(Prefs().GetInt("Resource_Coins"), coins + Reward());
    EXPECT_EQ(Prefs().GetInt("CompletedLevelCount"), 6);
    EXPECT_EQ(Prefs().GetString("LevelSaveData"), "");
  });
  DeclareWin();
  // A repeated win must not pay again: the coins grow by one reward, not two.
  DeclareWin();
  // The hook expects the values of this one win, so it is removed before anything else is
  // committed.
  Prefs().SetBeforeCommit({});
  EXPECT_EQ(Coins(), coins + Reward());

  game->Wait(0.4);
  const std::string cloud = Files::Read(DataPath("cloud/corvane_progress")).value_or("");
  EXPECT_THAT(cloud, HasSubstr(R"("CompletedLevelCount":6)"));
  EXPECT_THAT(cloud, HasSubstr(R"("LevelSaveData":"")"));
  // After the kill and a new start, coins and progress can only come from what was stored.
  Kill();
  Start();
  EXPECT_EQ(std::pair(Coins(), GetLevelProgress(Progress())), std::pair(coins + Reward(), 6));
}

TEST_F(LevelFlowTest, TheEndOfTheTableLeadsToCyclesAndPrestige) {
  StartAt(0);
  const int last = std::ssize(Execution().Levels()) - 1;
  using State = std::tuple<int, int, bool, int>;  // Level, cycles, in prestige, prestige level.
  // A prestige level of -1 makes the end of the table start over at 0 as a plain cycle. With 3
  // stored, play goes on at level 3 in prestige instead. Finishing the table in prestige adds a
  // cycle and begins again at 0, and a win in the middle moves level and prestige level together,
  // from 4 to 5.
  const std::pair<State, State> cases[] = {
      {{last, 0, false, -1}, {0, 1, false, -1}},
      {{last, 0, false, 3}, {3, 1, true, 3}},
      {{last, 1, true, 3}, {0, 2, true, 0}},
      {{4, 1, true, 4}, {5, 1, true, 5}},
  };
  for (const auto& [before, after] : cases) {
    const auto [level, cycles, isPrestige, prestige] = before;
    SetIntProp(Progress(), ProgressIntProp::CyclesCompleted, cycles);
    SetIsPrestige(Progress(), isPrestige);
    SetPrestigeProgress(Progress(), prestige);
    // The next level starts without waiting for the previous win to play out, so the loop also
    // cuts wins short.
    Execution().StartLevel(level);
    DeclareWin();
    EXPECT_EQ(State(GetLevelProgress(Progress()), GetCyclesProgress(Progress()), GetIsPrestige(Progress()),
                    GetPrestigeProgress(Progress())),
              after);
  }

  // The wins that were cut short gave their blocks back, and prestige never skips the home screen.
  Execution().StartLevel(0);
  ASSERT_TRUE(game->WaitForBoard());
  DeclareWin();
  Tap("Continue");
  ExpectHome();
}

TEST_F(LevelFlowTest, StoredProgressOutsideTheTableStartsTheFirstLevel) {
  // One value is past any table and would overflow if one were added to it, the other is negative.
  // Both have to end at level "1".
  for (const int stored : {std::numeric_limits<int>::max(), -3}) {
    // Written before Start, because progress is taken from the store when the game starts.
    Prefs().SetInt("CompletedLevelCount", stored);
    Prefs().SetInt("TutorialProgress", 9);
    Start();
    Tap("Play");
    ASSERT_TRUE(game->WaitForBoard());
    EXPECT_EQ(game->Board().level, "1");
    // No save writes a count below nothing, and none was made before this start to tell the table's end.
    EXPECT_EQ(TakeErrors().size(), stored < 0 ? 1u : 0u);
    // Ends the game, so that the next value is again met by a fresh start.
    Quit();
  }
}

TEST_F(LevelFlowTest, TheLevelEndScreenWaitsForPreWinActionsButSurvivesTheirFailure) {
  StartAt(5);
  const CompletionSource<> slow, broken;
  const Subscription first = Execution().RegisterPreWinAction([&] { return slow.GetTask(); });
  const Subscription second = Execution().RegisterPreWinAction([&] { return broken.GetTask(); });
  // Disposed at once, so its delay must not count. If it did, the end screen would not open within
  // the test.
  Execution().RegisterPreWinAction([] { return Delay(1000); }).Dispose();
  DeclareWin();
  broken.TrySetException(std::make_exception_ptr(std::runtime_error("broken")));
  // One action has already failed, but the other is still running, so the screen stays closed and
  // the board blocked.
  game->Wait(2);
  EXPECT_FALSE(IsOpen("LevelEndUIView"));
  EXPECT_TRUE(game->Board().blocked);

  slow.TrySetResult();
  EXPECT_TRUE(WaitForView("LevelEndUIView"));
  // The failure is logged and does not keep the screen from opening.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(LevelFlowTest, ContinuingTwiceWhileOfflineSkipsNoLevel) {
  // Without offline play, the step to the next level needs a connection.
  SetRemote({{"SystemSettings", R"({"PlayOffline": false, "PlayOfflineNoAds": false})"}});
  StartAt(1);
  DeclareWin();
  ASSERT_TRUE(WaitForView("LevelEndUIView"));
  Device::Get().online = false;
  game->Wait(10);
  // Both calls come while the connection is missing. They must add up to one step: from "2" the
  // game goes to "3" when it is online again, not to "4".
  Execution().Continue();
  Execution().Continue();
  ASSERT_TRUE(WaitForView("NoInternetUIView"));
  EXPECT_EQ(game->Board().level, "2");

  Device::Get().online = true;
  game->Wait(10);
  EXPECT_EQ(game->Board().level, "3");
  EXPECT_FALSE(game->Board().blocked);
}

// An intro step under the test's control: it runs until the test sets done or the token is
// cancelled. It agrees to play just once, so a second restart finds nothing to play.
class IntroBlock : public ILevelIntroBlock {
 public:
  IntroBlock(int order, bool unblocks) : _order(order), _unblocks(unblocks) {}
  int Order() const override { return _order; }
  bool UnblockInputDuringPlay() const override { return _unblocks; }
  bool CanPlay() override { return plays == 0; }
  Task<> PlayAsync(CancellationToken token) override {
    // Counted before the wait, so a block that is still running shows as played.
    ++plays;
    return WaitUntil([this] { return done; }, token);
  }

  int plays = 0;
  bool done = false;

 private:
  int _order;
  bool _unblocks;
};

TEST_F(LevelFlowTest, IntroBlocksPlayInOrderAndACancelledIntroGivesItsBlocksBack) {
  StartAt(5);
  // Registered with the later one first, so that the order of play can only come from Order().
  const auto late = std::make_shared<IntroBlock>(21, true), early = std::make_shared<IntroBlock>(20, false);
  for (const auto& block : {late, early}) Get<ILevelIntroCoreSystem>().Register(block);
  // Gives the intro a second to move on, then reads the board's block and that of the resource
  // buttons.
  const auto blocked = [&] {
    game->Wait(1);
    return std::pair(game->Board().blocked, Get<IUICoreSystem>().IsResourceButtonsBlocked().Value());
  };

  Execution().RestartLevel(false);
  // The early block keeps input blocked and holds back the late one. Once it is done, the late one
  // plays and lets input through.
  EXPECT_EQ(blocked(), std::pair(true, true));
  EXPECT_EQ(std::pair(early->plays, late->plays), std::pair(1, 0));
  early->done = true;
  EXPECT_EQ(blocked(), std::pair(false, false));
  EXPECT_EQ(late->plays, 1);

  // The late block was never finished, so this restart cancels it in the middle. Neither block can
  // play again, and nothing may stay blocked.
  Execution().RestartLevel(false);
  EXPECT_EQ(blocked(), std::pair(false, false));
  // If the cancelled intro had given back more than it took, a single new block would not show
  // here.
  Get<IUICoreSystem>().BlockUI(true);
  Get<IUICoreSystem>().BlockResourceButtons(true);
  EXPECT_EQ(blocked(), std::pair(true, true));
}

}  // namespace
}  // namespace Lexora
