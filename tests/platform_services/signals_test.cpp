#include <climits>

#include "framework/progress/progress_service.h"
#include "monetisation/api/i_ads_service.h"
#include "monetisation/api/i_iap_service.h"
#include "platform_services/signals/custom_signals_module.h"
#include "player_data/api/i_resources_service.h"
#include "puzzle/api/game_messages.h"
#include "support/game_test.h"

namespace Lexora {
namespace {

class SignalsTest : public GameTest {
 protected:
  void StartWith(const std::string& token, const std::string& settings) {
    SetRemote({{token, settings}});
    Start();
    game->Wait(1);
  }
  void Buy() {
    Get<IIapService>().BuyProduct("coins1", "Test");
    Tap("Buy");
    game->Wait(1);
  }
  static void EndLevel() { MessagesUtility::Invoke(MessageType::EndLevel, EndLevelMessageData(0)); }

  // The arguments of the calls, to any stand-in, that name a signal.
  Strings TakeSignals() {
    Strings signals;
    for (const Sdk::Call& call : game->StandIns().TakeCalls()) {
      // The filter goes by the word "signal" in the arguments, so a milestone named in a test must
      // contain it or its call goes unseen.
      if (const std::string args = call.args.Text(); args.find("signal") != args.npos)
        signals.push_back(args);
    }
    return signals;
  }
  int Stored(const std::string& key) const { return Get<IProgressService>().GetInt(key); }
};

const std::string Batched = R"({"name":"custom_signal","parameters":{}})";

TEST_F(SignalsTest, PointsAddUpToBatchesAndMilestonesAcrossRuns) {
  StartWith("CustomSignals", R"({"Values": {"Iap": 8, "Hint": 1}, "FirebaseThreshold": 5,
      "AdjustLayers": [null, {"Name": "signal_token", "Value": 12}],
      "FirebaseLayers": [{"Name": "signal_5", "Value": 5}, null, {"Name": "signal_10", "Value": 10}, {"Name": "signal_13", "Value": 13}]})");
  EndLevel();
  Get<IAdsService>().SetSkipAds(true);
  Get<IAdsService>().ShowRewarded("Test", [] {});
  // Held: a balance below nothing is damage, which the next start would log.
  Get<IResourcesService>().Set(ResourceType::PreHint, 3);
  Get<IResourcesService>().Subtract(ResourceType::PreHint, 3, "Use");
  Get<IResourcesService>().Subtract(ResourceType::Coins, 1, "Use");
  EXPECT_EQ(TakeSignals(), Strings());
  // Four points are one short of the threshold of five, so nothing has been sent; the restart
  // below must carry them over.
  EXPECT_EQ(Stored("BatchedFirebase"), 4);

  Quit();
  Start();
  game->Wait(1);
  Buy();
  // The purchase adds 8 to the stored 4. Twelve fills two batches of five and leaves 2, reaches
  // the milestones at 5, 10 and 12, and stays below 13. The named signals carry the total, 12, and
  // not their own milestone.
  EXPECT_EQ(TakeSignals(), (Strings{Batched, Batched, R"({"token":"signal_token","parameters":{}})",
                                    R"({"name":"signal_5","parameters":{"value":12}})",
                                    R"({"name":"signal_10","parameters":{"value":12}})"}));
  EndLevel();
  EndLevel();
  // The first level end brings the total to 13 and sends the signal; the second makes it 14 and
  // sends nothing, as a milestone counts once.
  EXPECT_EQ(TakeSignals(), Strings{R"({"name":"signal_13","parameters":{"value":13}})"});
  EXPECT_EQ(Stored("BatchedFirebase"), 4);
  // Two more points came in after the last milestone of this total, which no longer grows.
  EXPECT_EQ(Stored("LayeredAdjust"), 12);
}

TEST_F(SignalsTest, TotalsSaturateAndAThresholdOfZeroSwitchesBatchesOff) {
  // With 10 already stored, adding 2147483647 would overflow an int, so the total has to stop at
  // INT_MAX.
  Prefs().SetInt("LayeredFirebase", 10);
  StartWith("CustomSignals",
            R"({"Values": {"LevelEnd": 2147483647}, "FirebaseThreshold": 0, "AdjustLayers": [],
      "FirebaseLayers": [{"Name": "signal_top", "Value": 2147483647}]})");
  EndLevel();
  EndLevel();
  EXPECT_EQ(TakeSignals(), Strings{R"({"name":"signal_top","parameters":{"value":2147483647}})"});
  EXPECT_EQ(Stored("LayeredFirebase"), INT_MAX);
  EXPECT_EQ(Stored("BatchedFirebase"), 0);
}

TEST_F(SignalsTest, AHugeWeightSendsABoundedBurstAndLeavesNoBacklog) {
  StartWith("CustomSignals", R"({"Values": {"LevelEnd": 2147483647}, "FirebaseThreshold": 2,
      "AdjustLayers": [], "FirebaseLayers": []})");
  EndLevel();
  // One level end fills 1073741823 batches of two. A hundred are sent and the others dropped; just
  // the remainder of 1 is stored, so later events do not resume the burst.
  EXPECT_EQ(TakeSignals(), Strings(100, Batched));
  EXPECT_EQ(Stored("BatchedFirebase"), 1);
}

TEST_F(SignalsTest, TheSocialSdkHearsOfImpressionsAndPurchasesOnlyWhenSwitchedOn) {
  const auto play = [&](const std::string& settings) {
    StartWith("AdsAnalyticsSettings", settings);
    Get<IAdsService>().ShowRewarded("Test", [] {});
    Tap("Close");
    Buy();
    const Strings calls = TakeCalls("social");
    Quit();
    return calls;
  };
  EXPECT_EQ(play(R"({"EnableMeta": false})"), Strings());
  // The order is local-2 because the run with the switch off has already bought once, so the two
  // runs must keep this sequence.
  EXPECT_EQ(
      play(R"({"EnableMeta": true, "BatchTypeMeta": "None", "MetaRevenueLayers": []})"),
      (Strings{
          "Init {}", "ActivateApp {}",
          R"(LogAppEvent {"name":"ad_impression","valueToSum":0.02,"parameters":{"ad_platform":"AppLovin","ad_source":"Local",)"
          R"("ad_format":"Rewarded","ad_placement_id":"Test","fb_currency":"USD","precision":"exact"}})",
          R"(LogPurchase {"amount":1.99,"currency":"USD",)"
          R"("parameters":{"fb_content_type":"product","fb_content_id":"coins1","fb_order_id":"local-2"}})"}));
}

}  // namespace
}  // namespace Lexora
