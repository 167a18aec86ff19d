/*
 * Runs a whole game against simulated ad networks and checks what is on screen, which calls a
 * network gets and how often the caller is answered. Modes and remote settings are mostly put in
 * place before StartAtLevel, because the service reads them while starting. The counted callback
 * adds to callbacks over a whole test unless a test resets it, so later totals include earlier
 * requests. TakeCalls and TakeErrors empty the log they read, so a check covers just what happened
 * since the last take.
 */
#include "engine/core/game_time.h"
#include "engine/platform/device.h"
#include "framework/progress/progress_service.h"
#include "monetisation/ads/providers/admob_providers.h"
#include "monetisation/ads/providers/max_providers.h"
#include "monetisation/api/ads_settings.h"
#include "support/ads_test.h"

namespace Lexora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

TEST_F(AdsTest, TheFirstTenLevelsHaveNoUnaskedAds) {
  // Level 10 still lies inside the ad-free range. The interstitial request is nevertheless
  // answered at once, so a caller that waits for the callback before going on is not held up.
  StartAtLevel(10);
  Ads().ShowBanner(true);
  Ads().ShowInterstitial(10, "", counted);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(AdsShown(), 0);
  // ShowBanner returns the wish that was stored before the call. The first request was gated, so
  // this one gets false; after the banner really shows, ShowBanner(false) gets true.
  EXPECT_FALSE(Ads().ShowBanner(true)) << "a gated wish is stored as false";

  // One completed cycle lifts the level limit for the running game, although the player is still
  // at level 10.
  Get<IProgressService>().SetInt("CyclesCompleted", 1);
  EXPECT_TRUE(Ads().CanShowInterstitial());
  Ads().ShowBanner(true);
  EXPECT_EQ(AdsShown(), 1);
  EXPECT_TRUE(Ads().ShowBanner(false));
  EXPECT_EQ(AdsShown(), 0);
}

TEST_F(AdsTest, ARewardIsGrantedOnceAndOnlyToAPlayerWhoWaits) {
  StartAtLevel(2);
  Ads().ShowRewarded("Test", counted);
  // Game time stands still while the ad is open and has to run again after a skip, or the level
  // would stay frozen.
  EXPECT_EQ(Time::Scale(), 0);
  Tap("Skip");
  game->Wait(4);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(Time::Scale(), 1);

  WatchRewarded();
  EXPECT_EQ(callbacks, 1);
  // With ads skipped the reward comes inside the call and no ad is shown. An empty callback is
  // accepted, so the count stays at 1 until a real one is passed.
  Ads().SetSkipAds(true);
  Ads().ShowRewarded("Test", {});
  EXPECT_EQ(callbacks, 1);
  Ads().ShowRewarded("Test", counted);
  EXPECT_EQ(callbacks, 2);
  EXPECT_EQ(AdsShown(), 0);
}

TEST_F(AdsTest, OfflineARewardedRequestOnlyShowsAToast) {
  StartAtLevel(2);
  Device::Get().online = false;
  Ads().ShowRewarded("Test", counted);
  EXPECT_TRUE(Shows("Sorry, No Internet Connection!"));
  // The toast goes away by itself within four seconds, and the request is dropped rather than kept
  // for later.
  game->Wait(4);
  EXPECT_FALSE(Shows("Sorry"));
  EXPECT_EQ(callbacks, 0);
}

// The parameter names the network under test, both for SetMode and for reading its calls.
class EveryAdNetworkTest : public AdsTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryAdNetworkTest, AnInterstitialCallsBackOnceHoweverItEndsAndNeverRewards) {
  // The request has to be steered to the network under test: the fallback serves when mediation
  // fails to load, and the third network must be switched on remotely.
  if (GetParam() == "ad_fallback") SetMode("ad_mediation", "fail");
  if (GetParam() == "ad_monetisation") SetRemote({{"AdsSettings", R"({"EnableMetica":true})"}});
  StartAtLevel(20);
  int rewards = 0;
  const Subscription watch = Ads().OnReceivedReward().Subscribe([&] { ++rewards; });

  for (const std::string mode : {"ok", "fail_display", "cancel"}) {
    SCOPED_TRACE(mode);
    SetMode(GetParam(), mode);
    callbacks = 0;
    Ads().ShowInterstitial(20, "", counted);
    // The callback does not run inside the call, but within 0.2 seconds after the ad ended. Only
    // "ok" leaves an ad open that must be closed by hand.
    EXPECT_EQ(callbacks, 0);
    if (mode == "ok") Tap("Close");
    game->Wait(0.2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_THAT(TakeCallsWith(GetParam(), "ShowInterstitial"), SizeIs(1));
  }

  // The reward count was not reset since the start, so the 0 also covers the three interstitials.
  // The single reward then comes from the one ad that was watched to the end.
  SetMode(GetParam(), "fail_display");
  Ads().ShowRewarded("Test", counted);
  game->Wait(0.2);
  EXPECT_EQ(rewards, 0);
  SetMode(GetParam(), "ok");
  WatchRewarded();
  EXPECT_EQ(rewards, 1);
}

INSTANTIATE_TEST_SUITE_P(Ads, EveryAdNetworkTest,
                         testing::Values("ad_mediation", "ad_fallback", "ad_monetisation"));

TEST_F(AdsTest, RemovingAdsClearsTheScreenReleasesTheCallerAndLasts) {
  StartAtLevel(20);
  Ads().ShowBanner(true);
  Ads().ShowMrec(30, 300);
  EXPECT_EQ(AdsShown(), 2);
  Ads().ShowInterstitial(20, "", counted);
  // Removing ads while an interstitial is open answers its caller immediately. Closing that ad
  // afterwards must not answer a second time, and banner and MREC are gone too.
  Ads().DisableAds(true);
  EXPECT_EQ(callbacks, 1);
  Tap("Close");
  game->Wait(31);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(AdsShown(), 0);

  // The removal outlives a restart: the interstitial is answered without an ad, taking the count
  // from 1 to 2, while rewarded ads stay available.
  Quit();
  StartAtLevel(20);
  Ads().ShowBanner(true);
  Ads().ShowInterstitial(20, "", counted);
  EXPECT_EQ(callbacks, 2);
  EXPECT_EQ(AdsShown(), 0);
  EXPECT_TRUE(Ads().IsRewardedReady().Value());
}

TEST_F(AdsTest, TheFallbackBannerServesUntilThePreferredOneLoads) {
  SetMode("ad_mediation", "fail");
  StartAtLevel(20);
  Ads().ShowBanner(true);
  EXPECT_THAT(TakeCallsWith("ad_fallback", "ShowBanner"), SizeIs(1));
  EXPECT_EQ(AdsShown(), 1);

  SetMode("ad_mediation", "ok");
  // Mediation gets time to retry its load. The count stays at 1, so the fallback banner is taken
  // down when the preferred one appears instead of both being shown.
  game->Wait(31);
  EXPECT_THAT(TakeCalls("ad_mediation"), Contains(HasSubstr("ShowBanner")));
  EXPECT_EQ(AdsShown(), 1);

  // After DisableBanner a new wish to show the banner has no effect.
  Ads().DisableBanner();
  Ads().ShowBanner(true);
  EXPECT_EQ(AdsShown(), 0);
}

TEST_F(AdsTest, FailedLoadsBackOffUpToAMinute) {
  StartAtLevel(2);
  // The mode changes after the start, so an ad is already loaded and can be shown. Closing it
  // brings the first failing load, whose call is taken out of the log before the measuring begins.
  SetMode("ad_mediation", "fail");
  Ads().ShowInterstitial("", {}, false);
  Tap("Close");
  TakeCalls("ad_mediation");

  // The delay doubles after each failure, 2, 4, 8 and so on, and stays at 64 seconds. The wait
  // limit of 70 leaves room for the longest delay, and the polling itself removes the found call,
  // so the next pass starts from an empty log.
  for (const double expected : {2, 4, 8, 16, 32, 64, 64}) {
    const double from = Time::Now();
    ASSERT_TRUE(
        game->WaitUntil([&] { return !TakeCallsWith("ad_mediation", "LoadInterstitial").empty(); }, 70));
    EXPECT_NEAR(Time::Now() - from, expected, 0.2);
  }
}

TEST_F(AdsTest, TheFallbackNetworkCarriesOnWhenMediationCannotStart) {
  SetMode("ad_mediation", "fail_start");
  StartAtLevel(2);
  // The failed start is reported once, and the rewarded ad is still served and paid out.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[Ads] Network initialization failed")));
  WatchRewarded();
  EXPECT_EQ(callbacks, 1);
}

TEST_F(AdsTest, AHoldoutPlayerGetsMediationAdsOfWhichTheOtherSdkHears) {
  SetRemote({{"AdsSettings", R"({"EnableMetica":true})"}});
  SetMode("ad_monetisation", "holdout");
  StartAtLevel(2);
  // The remote switch is on, but a holdout player overrides it. The exact list below proves that
  // the other SDK is merely notified: it gets the show, then the load of the next ad, and no
  // request to load or show anything itself.
  EXPECT_FALSE(Ads().IsMeticaEnabled());
  TakeCalls("ad_monetisation");
  WatchRewarded();
  EXPECT_EQ(callbacks, 1);
  EXPECT_THAT(TakeCalls("ad_monetisation"),
              ElementsAre(HasSubstr("NotifyShowSuccess"), HasSubstr("NotifyLoadSuccess")));
}

TEST_F(AdsTest, TestModeUsesSampleUnitsAndRegistersTheDevice) {
  // Test mode has to be set before the start, because the ad units and the device id are handed
  // over during initialisation.
  Ads().Settings().Config.TestMode = true;
  StartAtLevel(2);
  ASSERT_TRUE(game->WaitUntil([&] { return Get<Sdk::IAdMediation>().IsInitialized(); }));
  Strings arguments;
  for (const Sdk::Call& call : game->StandIns().TakeCalls()) arguments.push_back(call.args.Text());
  EXPECT_THAT(arguments, Contains(HasSubstr("local-advertising-id")));
  EXPECT_THAT(arguments, Contains(HasSubstr(AdmobTestAdUnits::Rewarded)));
  EXPECT_THAT(arguments, Not(Contains(HasSubstr("placeholder-fallback"))));
}

TEST_F(AdsTest, RemoteSettingsChangeOnlyWhatTheyName) {
  SetRemote({{"AdsSettings",
              R"({"FromLevel":3,"BannerFromLevel":null,"TimerData":[null,{"FromLevel":4,"Seconds":9}]})"}});
  // A null keeps the authored value, here a banner level above 10. A null entry in a list is
  // dropped, so TimerData ends up with one entry.
  StartAtLevel(2);
  EXPECT_EQ(Ads().Settings().FromLevel, 3);
  EXPECT_GT(Ads().Settings().BannerFromLevel, 10);
  EXPECT_EQ(ToJsonText(Ads().Settings().TimerData), R"([{"FromLevel":4,"Seconds":9}])");
}

TEST_F(AdsTest, TheFirstMatchingCampaignSetsThePacingInEveryRun) {
  // FromLevel 50 shows that the fourth entry wins. The null entry, the one without a name and the
  // differently written "Local" are passed over, and a later entry does not replace the match. Its
  // null TimerData does not spoil the rest of the entry.
  SetRemote({{"Segmentation", R"({"Campaigns":[null,{"FromLevel":1},{"Name":"Local","FromLevel":2},
      {"Name":"local_","EnableBanner":false,"FromLevel":50,"TimerData":null},{"Name":"","FromLevel":3}]})"}});
  SetMode("attribution", "campaign");
  // The second run repeats the checks after a restart, so the campaign must still apply then. At
  // level 20 a banner would normally show; here EnableBanner keeps it away.
  for (int run = 0; run < 2; ++run) {
    StartAtLevel(20);
    game->Wait(3);
    EXPECT_EQ(Ads().Settings().FromLevel, 50);
    Ads().ShowBanner(true);
    EXPECT_EQ(AdsShown(), 0);
    Quit();
  }
}

TEST(AdPositionTest, EachNetworkGetsItsOwnNumbers) {
  // The index is the AdPosition value. Position 3, for example, becomes 4 for mediation and 6 for
  // the fallback. Several positions may share a number: 3, 4 and 5 all become 6 in the fallback,
  // and 7 and 9 are equal in both networks.
  const int mediation[]{0, 1, 2, 4, 3, 5, 6, 7, 8, 7};
  const int fallback[]{2, 0, 3, 6, 6, 6, 4, 1, 5, 1};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(static_cast<int>(ToMaxPosition(static_cast<AdPosition>(i))), mediation[i]);
    EXPECT_EQ(static_cast<int>(ToAdmobPosition(static_cast<AdPosition>(i))), fallback[i]);
  }
}

}  // namespace
}  // namespace Lexora
