#include "drive/player.h"
#include "support/engine_test.h"

namespace Lexora {
namespace {

// Every stand-in at once, each in its Nth mode, until all modes have had a turn.
TEST(FailingServicesTest, TheGameStartsAndPlaysOnInEveryMode) {
  // Mode 0 is left out. The bound starts at 2 to let the first round in, then grows to the longest
  // list found: with four modes at most, rounds 1 to 3 run.
  for (size_t mode = 1, modes = 2; mode < modes; ++mode) {
    SCOPED_TRACE(mode);
    Driver game({.echoLevel = LogLevel::Exception});
    game.SetLevelsWon(13);
    for (const auto& standIn : game.StandIns().All()) {
      modes = std::max(modes, standIn->Modes().size());
      if (mode < standIn->Modes().size()) standIn->SetMode(standIn->Modes()[mode]);
    }
    Player(game).PlayLevels(1);
    EXPECT_EQ(game.TakeFaults(), Strings());
  }
}

TEST(FailingServicesTest, AStoreThatFallsSilentDoesNotBlockTheGame) {
  Driver game({.echoLevel = LogLevel::Exception});
  game.SetLevelsWon(13);
  Player player(game);
  player.Buy("coins1");
  game.Wait(1);
  // The store falls silent after its dialog has opened, so the purchase begins normally and its
  // answer does not come.
  game.StandIns().Named("store").SetMode("silent");
  game.Tap("Buy");
  ASSERT_EQ(game.Views().back(), "IapLoadingView");
  player.ReachBoard();
}

}  // namespace
}  // namespace Lexora
