#include "drive/player.h"
#include "framework/progress/progress_keys.h"
#include "support/game_test.h"
#include "tutorials/coin_timer/coin_timer_settings.h"

namespace Lexora {
namespace {

using JourneyTest = GameTest;

TEST_F(JourneyTest, AFreshInstallPlaysThroughEveryLevelIntoPrestige) {
  constexpr int Levels = 100;
  Player player(*game);
  for (int level = 1; level <= Levels; ++level) {
    ASSERT_EQ(player.WinLevel(), std::to_string(level));
    ASSERT_EQ(TakeErrors(), Strings()) << "Level " << level;
  }
  EXPECT_EQ(player.WinLevel(), "1");
  EXPECT_TRUE(GetIsPrestige(Get<IProgressService>()));
  // The level rewards, and whatever bronze coin timers were won on the way.
  const int timerCoins = Prefs().GetInt("Resource_Coins") - (100 + 20 * (Levels + 1));
  EXPECT_GE(timerCoins, 0);
  EXPECT_EQ(timerCoins % Get<CoinTimerSettings>().Bronze.Amount, 0);
}

}  // namespace
}  // namespace Lexora
