#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "puzzle/flow/i_level_execution_core_system.h"
#include "support/ads_test.h"
#include "ui/kit/style.h"

namespace Lexora {
namespace {

class AdsInLevelTest : public AdsTest {
 protected:
  static constexpr auto Countdown = "AdBreakUIView";

  AdsInLevelTest() {
    SetRemote(
        {{"AdsSettings", R"({"TimerData":[{"FromLevel":1,"Seconds":900},{"FromLevel":20,"Seconds":5}]})"}});
  }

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
    Ads().ShowBanner(false);
    for (float x = 20; x < CanvasSize.x; x += 40) {
      for (const float y : {Kit::Metrics::BannerHeight / 2, Kit::Metrics::BannerHeight - 1}) {
        const std::vector<Ref<Node>> hits = Raycast({x, y});
        const Ref<ButtonControl> button = hits.empty() ? nullptr : hits.front()->GetInParent<ButtonControl>();
        // A dim that closes its popup is a button too.
        EXPECT_TRUE(!button || button->GetNode().Size().y >= CanvasSize.y) << button->GetNode().Name();
      }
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
