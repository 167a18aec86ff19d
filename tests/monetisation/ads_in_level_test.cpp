#include "puzzle/flow/i_level_execution_core_system.h"
#include "support/ads_test.h"
#include "ui/kit/style.h"

namespace Lexora {
namespace {

class AdsInLevelTest : public AdsTest {
 protected:
  static constexpr auto Countdown = "AdBreakUIView";

  AdsInLevelTest() { SetRemote({{"AdsSettings", R"({"TimerData":[{"FromLevel":1,"Seconds":900},{"FromLevel":20,"Seconds":5}]})"}}); }

  void PlayUntilBreak() {
    game->Wait(5);
    while (!IsOpen(Countdown) && game->NextMove()) {
      game->Drag(*game->NextMove());
      ASSERT_TRUE(game->WaitUntil([&] { return IsOpen(Countdown) || !game->Board().blocked; }));
    }
    ASSERT_TRUE(IsOpen(Countdown));
  }

  void ExpectBannerClearOfControls() {
    ASSERT_EQ(AdsShown(), 1);
    const float bannerTop = game->ToPixel({0, Kit::Metrics::BannerHeight}).y;
    Ads().ShowBanner(false);
    for (const ScreenItem& item : game->Items()) {
      if (item.tappable && item.rect[3] < options.size.y) EXPECT_LE(item.rect[1] + item.rect[3], bannerTop) << item.name;
    }
    Ads().ShowBanner(true);
  }
};

TEST_F(AdsInLevelTest, ABreakCountsDownShowsAnAdAndGivesTheHudBack) {
  OpenLevel(20);
  PlayUntilBreak();
  EXPECT_FALSE(Shows("Level 20"));
  ASSERT_TRUE(game->WaitUntil([&] { return ShowsFullScreenAd(); }, 3.5));
  EXPECT_THAT(TakeCallsWith("ad_mediation", "Interstitial_AdBreak"), testing::SizeIs(1));
  Tap("Close");
  EXPECT_TRUE(WaitForView(Countdown, false));
  ASSERT_TRUE(game->PlayMove());
  EXPECT_TRUE(Shows("Level 20"));
}

TEST_F(AdsInLevelTest, ABreakWhoseAdFailsToAppearStillEnds) {
  OpenLevel(20);
  SetMode("ad_mediation", "fail_display");
  PlayUntilBreak();
  EXPECT_TRUE(WaitForView(Countdown, false));
}

TEST_F(AdsInLevelTest, LeavingTheLevelDuringTheCountdownShowsNoAd) {
  OpenLevel(20);
  PlayUntilBreak();
  Get<ILevelExecutionCoreSystem>().SetShouldSkipAd(true);
  Get<ILevelExecutionCoreSystem>().ExitLevel(LevelEndReason::Quit);
  ASSERT_TRUE(WaitForView("MenuUIView"));
  EXPECT_FALSE(IsOpen(Countdown));
  game->Wait(4);
  EXPECT_EQ(AdsShown(), 0);
}

TEST_F(AdsInLevelTest, TheBannerCoversNoControlAndContinueWaitsForTheInterstitial) {
  OpenLevel(16);
  ExpectBannerClearOfControls();
  for (const std::string popup : {"Settings", "Shop"}) {
    SCOPED_TRACE(popup);
    Tap(popup);
    game->Wait(1);
    if (AdsShown() > 0) ExpectBannerClearOfControls();
    Tap("Close");
    game->Wait(1);
  }

  game->PlayToWin();
  ASSERT_TRUE(WaitForView("LevelEndUIView"));
  game->Wait(4);
  ExpectBannerClearOfControls();
  Get<ILevelExecutionCoreSystem>().Continue();
  ASSERT_TRUE(game->WaitUntil([&] { return ShowsFullScreenAd(); }));
  game->Wait(2);
  EXPECT_FALSE(IsOpen("MenuUIView"));
  Tap("Close");
  EXPECT_TRUE(WaitForView("MenuUIView"));
  EXPECT_EQ(AdsShown(), 0);
}

}  // namespace
}  // namespace Lexora
