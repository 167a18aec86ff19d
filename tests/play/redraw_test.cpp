#include "drive/player.h"
#include "engine/platform/device.h"
#include "engine/platform/display.h"
#include "engine/render/painter.h"
#include "support/game_test.h"
#include "support/home_test.h"

namespace Lexora {
namespace {

// A window without a GPU paints only what changed over what it showed: every frame must come out
// as a whole redraw would.
class RedrawTest : public GameTest {
 protected:
  // Plays, and tells where the first frame that differs does, or nothing.
  std::string FirstDifference(const std::function<void(Player&)>& play) {
    const Vec2 size(540, 960);
    const std::unique_ptr<IOffscreen> screen = CreateOffscreen(size);
    std::vector<uint32_t> actual;
    int frames = 0;
    std::string firstDifference;
    game->SetFrameRunner([&](const std::function<void()>& step) {
      step();
      ++frames;
      const DrawList* changes = game->GetRuntime().PaintChanges({size});
      if (!changes || !firstDifference.empty()) return;
      ++painted;
      const std::span<const uint32_t> changed = screen->DrawChanges(*changes).Pixels();
      actual.assign(changed.begin(), changed.end());
      const std::span<const uint32_t> expected = screen->Draw(*changes).Pixels();
      const auto [at, _] = std::ranges::mismatch(expected, actual);
      if (at != expected.end()) {
        const auto index = at - expected.begin();
        firstDifference = fmt::format("frame {}: pixel ({}, {}) is {:08x}, not {:08x}; views {}", frames,
                                      index % static_cast<int>(size.x), index / static_cast<int>(size.x),
                                      actual[index], expected[index], testing::PrintToString(game->Views()));
      }
    });
    Player player(*game);
    play(player);
    return firstDifference;
  }
  int painted = 0;
};

// Through the menus, the tutorial and the collapses of a few levels.
TEST_F(RedrawTest, PaintingTheChangesLooksLikePaintingEverything) {
  EXPECT_EQ(FirstDifference([](Player& player) {
              for (int level = 1; level <= 3; ++level) player.WinLevel();
              player.ReachBoard();
            }),
            "");
  EXPECT_GT(painted, 100);
}

// A late level: its rows slide down under the kept picture of the board, new tiles fade in below them,
// and a burst of coins flies off.
TEST_F(RedrawTest, ALateLevelsCollapsesToo) {
  SkipTutorials();
  Prefs().SetInt("CompletedLevelCount", 99);
  EXPECT_EQ(FirstDifference([&](Player& player) {
              player.ReachBoard();
              game->PlayToWin();
            }),
            "");
  EXPECT_GT(painted, 300);
}

// The popups of the timed events open over each other on the home screen.
TEST_F(RedrawTest, TheTimedEventsPopupsOverHomeToo) {
  // Back on home after a win, as the settings' menu button brings a player.
  Prefs().SetString("VersionKey", Application::Version());
  SkipTutorials();
  for (const char* record : {"LiveOpsDailyReward", "LiveOpsPiggyBank", "LiveOpsWinStreak"})
    Prefs().DeleteKey(record);
  Prefs().SetInt("CompletedLevelCount", 4);
  EXPECT_EQ(FirstDifference([&](Player& player) {
              game->Start();
              ASSERT_TRUE(WaitForView("DailyRewardView"));
              Tap("Day1");
              game->Wait(2);
              Tap("Close");
              ASSERT_TRUE(WaitForView("TutorialUIView"));
              game->Wait(2);
              player.ReachBoard();
            }),
            "");
  EXPECT_GT(painted, 100);
}

// The race's balloons and clouds move over a still home screen, whose countdown ticks under the dim.
TEST_F(RedrawTest, TheRaceOverHomeToo) {
  Prefs().SetString("VersionKey", Application::Version());
  SkipTutorials();
  Prefs().DeleteKey("LiveOpsWordRace");
  Prefs().SetInt("CompletedLevelCount", 15);
  Prefs().SetInt("TutorialProgressWordRace", 1);
  SetRemote({{"LiveOps", R"({"PiggyBank":100,"Preboosts":100,"WordPass":100,"WordQuest":100})"}});
  EXPECT_EQ(FirstDifference([&](Player&) {
              game->Start();
              ASSERT_TRUE(WaitForView("WordRaceView"));
              Tap("Start");
              game->Wait(9);
            }),
            "");
  EXPECT_GT(painted, 150);
}

// The home screen's idle motions over many seconds: the book's slow sway under icons that change more
// often, as the kept picture under the changes is laid higher and lower again.
TEST_F(RedrawTest, TheHomeScreensIdleMotionsToo) {
  Prefs().SetString("VersionKey", Application::Version());
  SkipTutorials();
  Prefs().SetInt("CompletedLevelCount", 12);
  EXPECT_EQ(FirstDifference([&](Player& player) {
              player.GoOnUntil([&] { return game->FindTappable("Settings") && game->FindTappable("Play"); });
              game->Wait(12);
            }),
            "");
  EXPECT_GT(painted, 300);
}

// The word pass's sparkles drift over its rungs and into the list's faded lower edge, posed on the ticks
// that the idle sways share.
TEST_F(RedrawTest, TheWordPassSparklesToo) {
  Prefs().SetString("VersionKey", Application::Version());
  SkipTutorials();
  Prefs().DeleteKey("LiveOpsWordPass");
  Prefs().SetInt("CompletedLevelCount", 15);
  Prefs().SetInt("TutorialProgressWordPass", 1);
  SetRemote({{"LiveOps", OnlyLiveOps({{"WordPass", 10}})}});
  int sparkling = 0;
  EXPECT_EQ(FirstDifference([&](Player&) {
              game->Start();
              ASSERT_TRUE(WaitForView("WordPassView"));
              game->Wait(3);
              const int before = painted;
              game->Wait(2);
              sparkling = painted - before;
            }),
            "");
  // Ten poses a second, and the header clock's turns on the same ticks.
  EXPECT_GT(sparkling, 15);
  EXPECT_LT(sparkling, 100) << "drawn at every frame";
}

// The level end's sunburst turns and its confetti falls over the board that was won.
TEST_F(RedrawTest, TheLevelEndToo) {
  SkipTutorials();
  Prefs().SetInt("CompletedLevelCount", 6);
  EXPECT_EQ(FirstDifference([&](Player& player) {
              player.ReachBoard();
              game->PlayToWin();
              ASSERT_TRUE(WaitForView("LevelEndUIView"));
              game->Wait(4);
            }),
            "");
  EXPECT_GT(painted, 150);
}

using StillScreenTest = HomeTest;

// The home screen's idle loops rest behind a popup's dim, so a popup that has settled is drawn again
// only for the win streak's countdown, once a second.
TEST_F(StillScreenTest, ASettledPopupOverHomeIsHardlyRedrawn) {
  CountRedraws();
  Player(*game).GoOnUntil([&] { return game->FindTappable("Settings").has_value(); });
  game->Wait(2);
  redraws = 0;
  game->Wait(1);
  EXPECT_GT(redraws, 20) << "the home screen's idle loops";
  game->Tap("Settings");
  game->Wait(2);
  redraws = 0;
  game->Wait(3);
  EXPECT_LE(redraws, 4);
}

// The shop hides the home screen, whose idle loops then rest: only the shop's own countdowns draw.
TEST_F(StillScreenTest, TheShopOverHomeIsHardlyRedrawn) {
  CountRedraws();
  Player(*game).GoOnUntil([&] { return game->FindTappable("Shop").has_value(); });
  game->Tap("Shop");
  ASSERT_TRUE(WaitForView("ShopUIView"));
  game->Wait(2);
  redraws = 0;
  game->Wait(3);
  EXPECT_LE(redraws, 8);
}

// The level end's entrance (the sunburst's turn, the confetti) is over within a few seconds, and then
// nothing on it moves.
TEST_F(StillScreenTest, TheLevelEndComesToRest) {
  CountRedraws();
  Player(*game).ReachBoard();
  game->PlayToWin();
  ASSERT_TRUE(WaitForView("LevelEndUIView"));
  game->Wait(1);
  EXPECT_GT(redraws, 20) << "the entrance";
  game->Wait(2.5f);
  redraws = 0;
  game->Wait(3);
  EXPECT_LE(redraws, 2);
}

}  // namespace
}  // namespace Lexora
