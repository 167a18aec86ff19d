#include "drive/player.h"
#include "engine/core/files.h"
#include "framework/progress/progress_keys.h"
#include "player_data/api/i_resources_service.h"
#include "support/engine_test.h"

namespace Lexora {
namespace {

constexpr int Shares = 4;
constexpr int StartingCoins = 100, StartingHints = 5, LevelReward = 20, BoughtCoins = 1100;
// The daily calendar opens at home from level index 2, and its first day pays this.
constexpr int DailyFirstDay = 25;

// What a kill would have left.
struct Remains {
  int commit;
  DateTime time;
  std::unique_ptr<TempFolder> data;
};

// The parameter picks every fourth commit, so that the shares run side by side.
class KillSweepTest : public testing::TestWithParam<int> {
 protected:
  // Plays once, keeping the data folder as it was just before each commit.
  std::vector<Remains> Record(int level, const std::function<void(Driver&)>& play) {
    const TempFolder data;
    std::vector<Remains> kept;
    int commit = 0;
    Driver game({.dataDir = data.Path(), .echoLevel = LogLevel::Exception});
    game.SetLevelsWon(level - 1);
    Preferences::Get().SetBeforeCommit([&] {
      if (++commit % Shares != GetParam()) return;
      kept.push_back({commit, Clock::UtcNow(), std::make_unique<TempFolder>(data.Path())});
    });
    play(game);
    game.GetRuntime().Quit();
    EXPECT_GE(kept.size(), 4u);
    return kept;
  }

  static std::unique_ptr<Driver> Relaunch(const Remains& remains) {
    return std::make_unique<Driver>(DriverOptions{.dataDir = remains.data->Path(),
                                                  .seed = static_cast<uint64_t>(remains.commit),
                                                  .clock = remains.time + std::chrono::minutes(1),
                                                  .echoLevel = LogLevel::Exception});
  }

  // Wins the level unless that win was stored, and stops at the next.
  static void PlayPast(Driver& game, int level) {
    Player player(game);
    player.ReachBoard();
    if (game.Board().level == std::to_string(level)) player.PlayLevels(1);
    EXPECT_EQ(game.Board().level, std::to_string(level + 1));
    EXPECT_EQ(Logger::Get().TakeErrors(), Strings());
  }

  static int Owned(const Driver& game, ResourceType resource) {
    return game.Services().Resolve<IResourcesService>()->GetAmount(resource);
  }
};

TEST_P(KillSweepTest, FirstLaunch) {
  for (const Remains& remains : Record(1, [](Driver& game) { Player(game).PlayLevels(1); })) {
    SCOPED_TRACE(fmt::format("Killed at commit {}", remains.commit));
    const auto game = Relaunch(remains);
    PlayPast(*game, 1);
    EXPECT_EQ(Owned(*game, ResourceType::Coins), StartingCoins + LevelReward);
  }
}

TEST_P(KillSweepTest, HintCollapseWinAndPurchase) {
  constexpr int Level = 7;
  const auto play = [](Driver& game) {
    Player player(game);
    player.Tap("Hint");
    player.ReachBoard();
    ASSERT_GT(game.Board().stepsTotal, std::ssize(game.Board().rows)) << "Nothing collapses in this level";
    player.WinLevel();
    player.GoOnUntil([&] { return game.FindTappable("Play").has_value(); });
    player.Buy("coins2");
    player.ReachBoard();
    ASSERT_EQ(Owned(game, ResourceType::Coins), StartingCoins + LevelReward + DailyFirstDay + BoughtCoins);
  };

  for (const Remains& remains : Record(Level, play)) {
    SCOPED_TRACE(fmt::format("Killed at commit {}", remains.commit));
    const bool paid =
        Files::Read(remains.data->Path() + "/store.json").value_or("").find("coins2") != std::string::npos;
    const auto game = Relaunch(remains);
    const Preferences& prefs = Preferences::Get();
    const bool hintGiven = !prefs.GetString(ProgressKeys::HintDataKey).empty() ||
                           prefs.GetInt(NameOf(ProgressIntProp::CompletedLevelCount)) == Level;
    PlayPast(*game, Level);
    EXPECT_EQ(Owned(*game, ResourceType::Coins),
              StartingCoins + LevelReward + DailyFirstDay + (paid ? BoughtCoins : 0));
    EXPECT_EQ(Owned(*game, ResourceType::Hints), StartingHints - hintGiven);
  }
}

INSTANTIATE_TEST_SUITE_P(Shares, KillSweepTest, testing::Range(0, Shares), testing::PrintToStringParamName());

}  // namespace
}  // namespace Lexora
