#include "framework/system/i_system_service.h"
#include "framework/system/system_settings.h"
#include "support/ads_test.h"

namespace Lexora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Every rewarded ad of the stand-ins pays two cents.
using AdRevenueTest = AdsTest;

TEST_F(AdRevenueTest, AFallbackImpressionIsReportedUnderTheFallbacksNames) {
  SetMode("ad_mediation", "fail");
  StartAtLevel(2);
  WatchRewarded("ShopCoins");
  EXPECT_THAT(
      TakeCallsWith("app_analytics", "ad_impression"),
      ElementsAre(HasSubstr(
          R"({"ad_platform":"Admob","ad_source":"Simple Admob",)"
          R"("ad_unit_name":"Rewarded_placeholder-fallback-rewarded",)"
          R"("ad_format":"Admob_Rewarded","value":0.02,"currency":"USD","ad_placement":"shopcoins"})")));
}

TEST_F(AdRevenueTest, ARewardReportsItsOwnImpressionOnly) {
  StartAtLevel(2);
  WatchRewarded("ShopCoins");
  // With ads skipped, the second call pays without showing anything. It is still counted and
  // reported, but with a null placement and network instead of those of the ad before it.
  Ads().SetSkipAds(true);
  Ads().ShowRewarded("ShopCoins", {});
  EXPECT_THAT(
      TakeCallsWith("product_analytics", "ADS_WATCHED"),
      ElementsAre(
          HasSubstr(R"("placement":"ShopCoins","network":"Local","mediation":"Max","format":"Rewarded")"),
          HasSubstr(R"("placement":null,"network":null,"mediation":"Max","format":"Banner")")));
  EXPECT_EQ(Prefs().GetInt("TotalAdsWatched"), 2);
}

// At 0.02 an ad, the total is 0.04 after the second, which passes tier_a at 0.025 and tier_b at
// 0.03 together. The third makes 0.06 and sends the batch, since the threshold is 0.05. The fourth
// makes 0.08, passes tier_c at 0.07 and is also the fourth ad that the counter waits for. The null
// layer sends nothing.
TEST_F(AdRevenueTest, SignalsAddUpAcrossRuns) {
  SetRemote(
      {{"AdsAnalyticsSettings", R"({"BatchType":2,"Threshold":0.05,"CounterThreshold":4,"RevenueLayers":[
      null,{"Name":"tier_a","Value":0.025},{"Name":"tier_b","Value":0.03},{"Name":"tier_c","Value":0.07}]})"}});
  const auto watch = [&] {
    // Drops older calls first, and later the impressions, which come with the ads and would hide
    // the signals.
    TakeCalls("app_analytics");
    WatchRewarded();
    Strings signals = TakeCalls("app_analytics");
    std::erase_if(signals,
                  [](const std::string& call) { return call.find("ad_impression") != std::string::npos; });
    return signals;
  };
  const auto sent = [](const char* name, const char* value) {
    return AllOf(HasSubstr(name), HasSubstr(value));
  };

  StartAtLevel(2);
  EXPECT_THAT(watch(), IsEmpty());
  EXPECT_THAT(watch(), ElementsAre(HasSubstr("tier_a"), HasSubstr("tier_b")));
  Kill();
  StartAtLevel(2);
  EXPECT_THAT(watch(), ElementsAre(sent("ad_revenue_batched", "0.06")));
  EXPECT_THAT(watch(), ElementsAre(sent("ad_revenue_batched", "0.02"), HasSubstr("tier_c"),
                                   sent("ad_counter", "0.08")));
  // Stored in millionths: 0.08 * 1000000 = 80000, summed over both runs.
  EXPECT_EQ(Prefs().GetInt("AdRevenueMeta"), 80000) << "the social sink keeps a total of its own";
}

// One more ad on top of the largest int would overflow, so the sums have to stay where they are.
// AdCounter is the exception: a count that high is due, and it starts again from 0.
TEST_F(AdRevenueTest, CountersAtTheirLimitSaturate) {
  constexpr int Largest = std::numeric_limits<int>::max();
  SetRemote({{"AdsAnalyticsSettings", R"({"RevenueLayers":[{"Name":"far","Value":1e9}]})"}});
  for (const char* key : {"AdCounter", "AdCounterRevenue", "AdRevenue", "TotalAdsWatched"})
    Prefs().Set(key, Largest);
  StartAtLevel(2);
  WatchRewarded();
  EXPECT_EQ(Prefs().GetInt("AdRevenue"), Largest);
  EXPECT_EQ(Prefs().GetInt("TotalAdsWatched"), Largest);
  EXPECT_EQ(Prefs().GetInt("AdCounter"), 0);
}

TEST_F(AdRevenueTest, TheSessionGuardFollowsInterstitialsAndTheTimeout) {
  StartAtLevel(2);
  Ads().ShowInterstitial("", {}, false);
  Tap("Close");
  SystemSettings& settings = Get<ISystemService>().GetSystemSettings();
  // Far beyond a 64-bit integer, where a plain conversion would be undefined, so the guard is
  // given the largest value, 9223372036854775807.
  settings.SessionInterval = 1e30f;
  // The new interval is written straight into the shared settings, and this tells the listeners
  // about it.
  settings.BroadcastUpdate();
  EXPECT_THAT(TakeCalls("ad_session_guard"),
              ElementsAre(R"(init {"timeout":600})", R"(setAdActive {"active":false})",
                          R"(setAdActive {"active":true})", R"(setAdActive {"active":false})",
                          R"(setTimeout {"timeout":9223372036854775807})"));
}

}  // namespace
}  // namespace Lexora
