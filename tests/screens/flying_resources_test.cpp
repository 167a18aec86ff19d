/*
 * Flies coins and hints from a point on the screen to their counter, and compares what the wallet
 * holds with what the counter reads while icons are in the air. The fixture starts the game in its
 * constructor, so a test begins at home with a balance of 100 coins. Time then moves only through
 * game->Wait, which lets a test stop a flight at a chosen moment.
 */
#include "engine/scene/stage.h"
#include "player_data/api/project_resources_settings.h"
#include "screens/api/animation_utility.h"
#include "support/home_test.h"

namespace Lexora {
namespace {

using enum ResourceType;

class FlyingResourcesTest : public HomeTest {
 protected:
  FlyingResourcesTest() { Start(); }

  AnimationUtility::Context Flights() const {
    const Container& services = game->Services();
    return {services.Resolve<IAnimationService>(), services.Resolve<IResourcesService>(),
            services.Resolve<IAudioService>(), services.Resolve<IHapticService>(),
            services.Resolve<IUIService>()};
  }

  std::optional<Sequence> FlyCoins(int amount, const AnimationUtility::CoinFlight& flight) {
    return AnimationUtility::PlayFlyingCoins(Flights(), Get<ProjectResourcesSettings>(), amount, {540, 900},
                                             flight);
  }
};

TEST_F(FlyingResourcesTest, ACollectionCreditsItsWholeAmountOnceHoweverItEnds) {
  // When the target dies: before any icon lands, among the landings, and after the last.
  for (const double lifetime : {0.0, 0.92, 2.0}) {
    // Emptied on each pass, so the 100 expected below can come only from this pass's collection.
    Wallet().Set(Coins, 0);
    Node& target = Stage::Get().CreatePersistentRoot("Target");
    Get<IAnimationService>().CollectResource(Coins, 100, {100, 100}, target, true);
    game->Wait(lifetime);
    target.Destroy();
    game->Wait(2);
    EXPECT_EQ(Wallet().GetAmount(Coins), 100) << lifetime;
  }

  // The menu has no counter for hints.
  Wallet().Set(Hints, 0);
  Get<IAnimationService>().CollectResource(Hints, 7, {100, 100}, true);
  EXPECT_EQ(Wallet().GetAmount(Hints), 7);
}

TEST_F(FlyingResourcesTest, TheCounterHoldsTheOldBalanceAndEndsOnTheLiveOne) {
  EXPECT_FALSE(FlyCoins(0, {.addResource = true}));
  ASSERT_TRUE(FlyCoins(23, {.addResource = true}));
  // The wallet is at 123 by now while the counter still shows 100. Spending 50 in mid-flight makes
  // 73 the figure to end on, not 123.
  game->Wait(1);
  EXPECT_EQ(TextOf("CoinCount"), "100");
  Wallet().Subtract(Coins, 50);
  game->Wait(2);
  EXPECT_EQ(TextOf("CoinCount"), "73");
}

TEST_F(FlyingResourcesTest, AKilledFlightLeavesNoCoinsAndNoWrongNumber) {
  // Nothing is added here, so the counter holds back 500 from a balance of 100 and stops at 0
  // instead of showing -400.
  const Sequence flight = *FlyCoins(500, {});
  EXPECT_EQ(TextOf("CoinCount"), "0");
  game->Wait(0.5);
  const Node& bar = *Stage::Get().Root().Find("CoinCount")->Parent()->Parent();
  const size_t withCoins = bar.Children().size();
  flight.Kill();
  EXPECT_EQ(TextOf("CoinCount"), "100");
  EXPECT_EQ(withCoins - bar.Children().size(), Get<ProjectResourcesSettings>().FlyingIconSettings.MaxIcons);
}

}  // namespace
}  // namespace Lexora
