#include "drive/player.h"
#include "framework/progress/progress_keys.h"
#include "support/game_test.h"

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
  EXPECT_EQ(Prefs().GetInt("Resource_Coins"), 100 + 20 * (Levels + 1));
}

}  // namespace
}  // namespace Lexora
