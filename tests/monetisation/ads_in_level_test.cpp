/*
 * Plays levels with ads on and checks that ad breaks, banners and interstitials leave the game
 * usable. The fixture sets the break timing by level before any game starts, and its helpers play
 * up to a break or probe the area under the banner for buttons. Tests on level 20 meet a break
 * within seconds, while those on level 16 have time to walk through popups undisturbed.
 */
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "kit/style.h"
#include "kit/views/no_internet_view.h"
#include "monetisation/api/i_iap_service.h"
#include "monetisation/api/i_offer_service.h"
#include "platform_services/api/i_custom_localization_service.h"
#include "platform_services/api/i_rate_me_service.h"
#include "platform_services/api/language_keys.h"
#include "player_data/api/i_resources_service.h"
#include "puzzle/api/i_game_generic_service.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "support/ads_test.h"
#include "tutorials/first_play_tutorial.h"

namespace Lexora {
namespace {

class AdsInLevelTest : public AdsTest {
 protected:
  static constexpr auto Countdown = "AdBreakUIView";

  // The entry with the highest FromLevel reached applies: level 20 gets a break after 5 seconds,
  // and level 16 falls under the first entry with 900. The constructor runs before the test body,
  // so the setting is there when OpenLevel is called.
  AdsInLevelTest() {
    SetRemote(
        {{"AdsSettings", R"({"TimerData":[{"FromLevel":1,"Seconds":900},{"FromLevel":20,"Seconds":5}]})"}});
  }

  // Waits out the 5 seconds, then makes moves until the countdown opens. The loop also ends when
  // no move is left, and the last assertion then reports that no break came.
  void PlayUntilBreak() {
    game->Wait(5);
    while (!IsOpen(Countdown) && game->NextMove()) {
      game->Drag(*game->NextMove());
      ASSERT_TRUE(game->WaitUntil([&] { return IsOpen(Countdown) || !game->Board().blocked; }));
    }
    ASSERT_TRUE(IsOpen(Countdown));
  }

  // Hides the banner so that the raycast meets what lies beneath it, then probes two rows of
  // points 40 units apart. It needs exactly one ad showing on entry, and shows the banner again at
  // the end so that the next check can start the same way.
  void ExpectBannerClearOfControls() {
    ASSERT_EQ(AdsShown(), 1);
    Ads().ShowBanner(false);
    for (float x = 20; x < CanvasSize.x; x += 40) {
      for (const float y : {Kit::Metrics::BannerHeight / 2, Kit::Metrics::BannerHeight - 1}) {
        const std::vector<Ref<Node>> hits = Raycast({x, y});
        // The topmost node may be a label or picture inside a button, so the search goes up
        // through its parents.
        const Ref<ButtonControl> button = hits.empty() ? nullptr : hits.front()->GetInParent<ButtonControl>();
        // A dim that closes its popup is a button too.
        EXPECT_TRUE(!button || button->GetNode().Size().y >= CanvasSize.y) << button->GetNode().Name();
      }
    }
    Ads().ShowBanner(true);
  }

  // Waits for the view to stand, checks it, and leaves it by that control.
  void ExpectClearIn(const std::string& view, const std::string& exit = "Close") {
    SCOPED_TRACE(view);
    ASSERT_TRUE(WaitForView(view));
    game->Wait(2);
    // A view may stand without a banner, in which case there is nothing to cover its controls.
    if (AdsShown() > 0) ExpectBannerClearOfControls();
    Tap(exit);
    ASSERT_TRUE(WaitForView(view, false));
  }
};

TEST_F(AdsInLevelTest, ABreakCountsDownShowsAnAdAndGivesTheHudBack) {
  OpenLevel(20);
  PlayUntilBreak();
  // The level's title is out of sight during the countdown, and the end of the test checks that it
  // is back once play goes on.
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
  // No ad appears, so there is no ad to close: the countdown view has to go away by itself.
  SetMode("ad_mediation", "fail_display");
  PlayUntilBreak();
  EXPECT_TRUE(WaitForView(Countdown, false));
}

TEST_F(AdsInLevelTest, LeavingTheLevelDuringTheCountdownShowsNoAd) {
  OpenLevel(20);
  PlayUntilBreak();
  // Set before the exit, so that leaving the level does not bring up an ad of its own and spoil
  // the count below.
  Get<ILevelExecutionCoreSystem>().SetShouldSkipAd(true);
  Get<ILevelExecutionCoreSystem>().ExitLevel(LevelEndReason::Quit);
  ASSERT_TRUE(WaitForView("MenuUIView"));
  EXPECT_FALSE(IsOpen(Countdown));
  // Longer than the 3.5 seconds within which a break's ad is expected, so a countdown still
  // running would have shown it by now.
  game->Wait(4);
  EXPECT_EQ(AdsShown(), 0);
}

TEST_F(AdsInLevelTest, TheBannerCoversNoControlOfAnyPopupAndComesBackAfterEach) {
  OpenLevel(16);
  Tap("Settings");
  Tap("Language");
  ExpectClearIn("LanguagePopupUIView");
  Tap("ForeignLanguage");
  ExpectClearIn("LanguagePopupUIView");
  ExpectClearIn("SettingsPopupUIView");
  Tap("Shop");
  ExpectClearIn("ShopUIView");

  // With no hints left, tapping Hint opens the resources view instead of using one.
  Get<IResourcesService>().Set(ResourceType::Hints, 0);
  Tap("Hint");
  ExpectClearIn("ResourcesUIView");
  // The result is not awaited here or in the similar calls below, since the test itself has to
  // close the view next.
  Get<IRateMeService>().Rate().Forget();
  ExpectClearIn("RateMeUIView");
  Get<IIapService>().ShowOnLevel(15, nullptr);
  ExpectClearIn("NoAdsPopupView");
  Get<IGameGenericService>().OpenBoxReward({{RewardType::Coin, 5}}, BoxColor::Red, "Test", {}).Forget();
  ExpectClearIn("GiftPopupUIView", "Accept");
  Get<IOfferService>().ShowOffer(OfferType::Starter, Rarity::Five, "Debug").Forget();
  ExpectClearIn("ExtraCloseOfferUIView");
  Get<IUIService>()
      .OpenViewAsync(&BuildFirstPlayTutorial, std::make_shared<TutorialUIViewModel>("Test", true))
      .Forget();
  ExpectClearIn("TutorialUIView");
  SetLanguageTutorial(Get<IProgressService>(), 0);
  Get<ICustomLocalizationService>().ShowTutorial(15).Forget();
  ExpectClearIn("LanguageUIView");
  // This popup comes last because the test does not close it. The banner is checked directly, so
  // here a missing banner is a failure and not a reason to skip.
  Get<IUIService>().OpenViewAsync(&BuildNoInternetPopup, std::make_shared<NoInternetUIViewModel>()).Forget();
  game->Wait(1);
  ExpectBannerClearOfControls();
}

TEST_F(AdsInLevelTest, TheBannerCoversNoControlAndContinueWaitsForTheInterstitial) {
  OpenLevel(16);
  ExpectBannerClearOfControls();
  game->PlayToWin();
  ASSERT_TRUE(WaitForView("LevelEndUIView"));
  game->Wait(4);
  ExpectBannerClearOfControls();
  Get<ILevelExecutionCoreSystem>().Continue();
  ASSERT_TRUE(game->WaitUntil([&] { return ShowsFullScreenAd(); }));
  // The ad is still up after two more seconds and the menu must not have opened behind it; closing
  // the ad is what lets Continue finish.
  game->Wait(2);
  EXPECT_FALSE(IsOpen("MenuUIView"));
  Tap("Close");
  EXPECT_TRUE(WaitForView("MenuUIView"));
  EXPECT_EQ(AdsShown(), 0);
}

}  // namespace
}  // namespace Lexora
