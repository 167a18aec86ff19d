/*
 * Plays levels, changes the wallet and restarts the game, then compares the exact events that
 * reach the product analytics and the attribution service. The fixture turns recorded calls into
 * short texts with the common parameters cut off, so an expected list shows only what is special
 * to an event. Taking events empties the record, and many cases do so once just to drop what the
 * start-up sent. Counters of a level attempt and the campaign name are kept in the player's
 * progress, so several cases quit and start again to see them return.
 */
#include "platform_services/analytics/analytics_service.h"

#include "engine/platform/device.h"
#include "framework/progress/monetisation_keys.h"
#include "framework/progress/progress_keys.h"
#include "monetisation/api/i_ads_service.h"
#include "platform_services/signals/analytics_core_module.h"
#include "player_data/api/i_resources_service.h"
#include "puzzle/api/level_execution_data.h"
#include "support/board_test.h"

namespace Lexora {
namespace {

class AnalyticsTest : public BoardTest {
 protected:
  IAnalyticsService& Analytics() const { return Get<IAnalyticsService>(); }
  IProgressService& Progress() const { return Get<IProgressService>(); }
  ILevelExecutionCoreSystem& Execution() const { return Get<ILevelExecutionCoreSystem>(); }

  // The product and attribution events since last asked, each as `Name {parameters}`; an attribution
  // event is named "@". What every event carries is cut off.
  Strings TakeEvents() {
    Strings events;
    for (const Sdk::Call& call : game->StandIns().TakeCalls()) {
      if (call.call != "ReportEvent" && call.call != "TrackEvent") continue;
      const Json* name = JsonTree::FindMember(call.args.Root(), "name");
      std::string text = FromJson<JsonDocument>(*JsonTree::FindMember(call.args.Root(), "parameters")).Text();
      // The order matters: the form with its comma is tried before the bare one, or a comma would
      // be left behind. {"RemoteConfig":"default","value":5} becomes {"value":5}, and an event
      // with nothing of its own ends as {}. Only default values match, so a real configuration
      // name stays visible.
      for (const std::string common :
           {R"("RemoteConfig":"default",)", R"("RemoteConfig":"default")", R"("Metica_Enabled":"False",)",
            R"("Metica_Enabled":"False")", R"(,"ab_test":"default","ab_group":"")"}) {
        if (const size_t at = text.find(common); at != text.npos) text.erase(at, common.size());
      }
      events.push_back((name ? FromJson<std::string>(*name) : "@") + " " + text);
    }
    return events;
  }
  Strings TakeEventsWith(const std::string& part) {
    // Takes all the events and drops those without the part, so they cannot be asked for
    // afterwards.
    Strings events = TakeEvents();
    std::erase_if(events, [&](const std::string& event) { return event.find(part) == event.npos; });
    return events;
  }
};

TEST_F(AnalyticsTest, EarlyEventsWaitBetweenTheFirstLaunchAndTheSession) {
  // Logged before the start, these two are held back and sent after the first-launch event but
  // before the session begins. The user property set at the same time is not kept.
  Analytics().LogEvent("Early", {{"on", true}, {"none", nullptr}, {"nested", {{"price", 0.5}}}});
  Analytics().LogEvent("Count", 5);
  Analytics().SetUserProperty("Dropped", 1);
  Analytics().FlushEvents();
  Start();
  Strings events = TakeEvents();
  const std::string locale = R"(CommonData {"Language":{"Locale":"English"}})";
  const std::string noOverride = R"(CommonData {"Language":{"Override":"None"}})";
  // Only the first six matter. If fewer had come, resize would add empty texts and the comparison
  // would fail.
  events.resize(6);
  EXPECT_EQ(events,
            (Strings{"LAUNCH_FIRST_TIME {}", R"(Early {"on":true,"none":null,"nested":{"price":0.5}})",
                     R"(Count {"value":5})", locale, noOverride, "SESSION_START {}"}));
  EXPECT_EQ(GetVersion(Progress()), Application::Version());

  Quit();
  Start();
  events = TakeEvents();
  events.resize(3);
  EXPECT_EQ(events, (Strings{locale, noOverride, "SESSION_START {}"}));
  // Losing the focus ends the session and flushes the buffer, and gaining it begins another. With
  // the two starts that makes three sessions.
  game->GetRuntime().SetFocus(false);
  game->GetRuntime().SetFocus(true);
  const Strings calls = TakeCalls("product_analytics");
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_TRUE(calls[0].starts_with(R"(ReportEvent {"name":"SESSION_END")"));
  EXPECT_EQ(calls[1], "SendEventsBuffer {}");
  EXPECT_TRUE(calls[2].starts_with(R"(ReportEvent {"name":"SESSION_START")"));
  EXPECT_EQ(GetSessionsStarted(Progress()), 3);
}

TEST_F(AnalyticsTest, TheConfigurationAndTheCampaignLabelTheEvents) {
  // The name is split at its last underscore: test "hint_price", group "b".
  SetRemote({{"ConfigName", "hint_price_b"}});
  SetMode("attribution", "campaign");
  Start();
  TakeEvents();
  Analytics().SetUserProperty("Ads_watched", 1);
  Analytics().SetUserProperty("Ads_watched", 2);
  Analytics().LogEvent("Event", {{"a", "b"}});
  // Attribution parameters are sent as text: false becomes "False", null an empty text and 1.99
  // "1.99". The group from the configuration replaces the caller's "mine".
  Analytics().LogAdjustEvent({{"ab_group", "mine"}, {"flag", false}, {"none", nullptr}, {"price", 1.99}});
  EXPECT_EQ(
      TakeEvents(),
      (Strings{
          R"(Event {"RemoteConfig":"hint_price_b","Attribution":"local_campaign","Ads_watched":2,"a":"b"})",
          R"(@ {"ab_group":"b","flag":"False","none":"","price":"1.99","ab_test":"hint_price"})"}));

  // An organic answer leaves the stored campaign alone.
  Quit();
  Start();
  EXPECT_EQ(Analytics().CampaignName().Value(), "local_campaign");
  EXPECT_EQ(TakeEventsWith("Attribution"), Strings());

  // The static form reads the same stored name without being given the progress service, so
  // clearing has to be visible through both.
  EXPECT_EQ(GetCampaignNameStatic(), "local_campaign");
  ClearCampaignName(Progress());
  EXPECT_EQ(GetCampaignName(Progress()), std::nullopt);
  EXPECT_EQ(GetCampaignNameStatic(), std::nullopt);
}

TEST_F(AnalyticsTest, AttributionStartsOnlyAfterTheConsentFormAndHearsLinks) {
  SetMode("consent", "required");
  // Set before the start, so that the link is already waiting while the consent form is open.
  Device::Get().launchUrl = "lexora://first";
  game->Start();
  game->Wait(2);
  EXPECT_EQ(TakeCalls("attribution"), Strings());
  Tap("Decline");
  game->Wait(1);
  Strings calls = TakeCalls("attribution");
  // The order is the point here: the link and the declined consent are handed over before the SDK
  // is started, and the campaign is asked for last.
  calls.resize(4);
  EXPECT_EQ(
      calls,
      (Strings{
          R"(ProcessDeeplink {"url":"lexora://first"})",
          R"(TrackThirdPartySharing {"partner":"google_dma","options":{"eea":"1","ad_personalization":"0","ad_user_data":"0"}})",
          R"(Start {"environment":"Sandbox","logLevel":"Info","allowSuppressLogLevel":false})",
          "GetCampaign {}"}));
  // Once attribution runs, a link is passed on at once and nothing else is repeated.
  Device::Get().deepLinkActivated.OnNext("lexora://second");
  EXPECT_EQ(TakeCalls("attribution"), Strings{R"(ProcessDeeplink {"url":"lexora://second"})"});
}

TEST_F(AnalyticsTest, AWalletChangeWithAReasonSendsThreeEvents) {
  OpenLevel(4);
  auto& wallet = Get<IResourcesService>();
  wallet.Set(ResourceType::Coins, 250);
  TakeEvents();
  // CommonData carries the balance after the change, 250 + 100 = 350, while the attribution event
  // carries the change itself, 100.
  wallet.Add(ResourceType::Coins, 100, "LevelReward");
  // Without a reason nothing is sent, yet the coin counts: the next balance is 351 - 51 = 300.
  wallet.Add(ResourceType::Coins, 1);
  wallet.Subtract(ResourceType::Coins, 51, "Shop", ResourceAcquireType::IAP);
  EXPECT_EQ(
      TakeEvents(),
      (Strings{
          R"(CommonData {"Resources":{"Coins":{"Add":{"Amount":350,"Reason":"LevelReward"}}}})",
          R"(TrashData {"Level_4":{"Resources":{"Coins":"LevelReward"}}})",
          R"(@ {"adjust_event_name":"earn_asset","level":"4","level_id":"4","amount":"100","type":"Free","asset":"Coins","source":"LevelReward"})",
          R"(CommonData {"Resources":{"Coins":{"Sub":{"Amount":300,"Reason":"Shop"}}}})",
          R"(TrashData {"Level_4":{"Resources":{"Coins":"Shop"}}})",
          R"(@ {"adjust_event_name":"spend_asset","level":"4","level_id":"4","amount":"51","type":"IAP","asset":"Coins","source":"Shop"})"}));
}

TEST_F(AnalyticsTest, ALevelContinuedAfterAQuitReportsTheWholeAttempt) {
  OpenLevel(4);
  EXPECT_EQ(TakeEventsWith("Level_4"), Strings{R"(GameData {"Level_4":"Start","Cycle":0})"});
  game->PlayToStep(1);
  Get<IResourcesService>().Subtract(ResourceType::Lens, 1, "Use");
  // One that the player holds: a balance below nothing is damage, which the next start would log.
  Get<IResourcesService>().Set(ResourceType::PreHint, 1);
  Get<IResourcesService>().Subtract(ResourceType::PreHint, 1, "Use");
  Get<IAdsService>().SetSkipAds(true);
  Get<IAdsService>().ShowRewarded("Test", [] {});
  WallClock::Get().Advance(std::chrono::minutes(10));
  Quit();

  // Quitting stored the counters. The ten minutes give 600 seconds, and the range leaves up to 20
  // more for the play itself.
  AnalyticsData stored = GetAnalyticsData(Progress());
  EXPECT_NEAR(stored.PlayTime, 610, 10);
  // Replaced by a round value, so that the finished event below can be compared exactly.
  stored.PlayTime = 40;
  SetAnalyticsData(Progress(), stored);
  OpenLevel(4);
  EXPECT_EQ(TakeEventsWith("level_started"),
            Strings{R"(@ {"adjust_event_name":"level_started","level":"4","is_continued":"True"})"});
  Get<IResourcesService>().Subtract(ResourceType::Hints, 2, "Use");
  Get<IResourcesService>().Subtract(ResourceType::Lens, 1, "Use");
  // A different balance for each kind, so a mix-up of the fields would show: 8 coins, 7 hints and
  // 9 lenses.
  for (const ResourceType type : {ResourceType::Coins, ResourceType::Hints, ResourceType::Lens})
    Get<IResourcesService>().Set(type, 7 + static_cast<int>(type));
  // Time before the start counts as none.
  WallClock::Get().Advance(-std::chrono::hours(1));
  TakeEvents();
  Execution().RestartLevel(false);
  game->WaitForBoard();
  // One report for both runs: the step and the rewarded ad are from the first, and the lens count
  // of 2 joins one use from each. Taking two hints in one go does not make the hint count 2, so
  // amounts are not what is counted. The play time is still 40, because the clock that went back
  // adds nothing.
  EXPECT_EQ(
      TakeEvents(),
      (Strings{
          R"(GameData {"Level_4":{"Retry":"Steps_1"},"Cycle":0})",
          R"(@ {"adjust_event_name":"level_finished","level":"4","level_status":"Retry","level_play_time":"40","rewarded_count":"1","iap_count":"0","used_hints_count":"1","used_lens_count":"2"})",
          R"(@ {"adjust_event_name":"asset_balance","level":"4","coins":"8","hints":"7","lens":"9","purchases":"0"})",
          R"(ADS_INTERSTITIAL_CHECK {"has_ads":true})", R"(GameData {"Level_4":"Start","Cycle":0})",
          R"(@ {"adjust_event_name":"level_started","level":"4","is_continued":"False"})"}));
  // The stored counters go once the attempt is reported, or the next one would begin with them.
  EXPECT_FALSE(Progress().GetString("AnalyticsKey"));
}

TEST_F(AnalyticsTest, ABoardSavedWhileALevelIsSetUpDoesNotMakeItContinued) {
  OpenLevel(4);
  // Saves a board in the middle of the set-up. Whether a level is continued must be settled before
  // that, or its own fresh board would pass for an old one. The subscription lasts as long as this
  // variable.
  const Subscription arrange = Grid().OnGridCreated().Subscribe([] { SaveBoard(4, Level4::Deal); });
  TakeEvents();
  // Levels are counted from 0 here, so 3 is the level that OpenLevel calls 4.
  Execution().StartLevel(3);
  EXPECT_EQ(TakeEventsWith(R"("is_continued":"False")").size(), 1u);
}

TEST_F(AnalyticsTest, UnreadableCountersCountAsAbsent) {
  SaveBoard(4, Level4::Deal);
  // The text breaks off after a readable HintCount of 3. The reported count is 0, so nothing is
  // taken from a damaged record, and one error is logged.
  Prefs().SetString("AnalyticsKey", R"({"HintCount":3,"PlayTime":[)");
  OpenLevel(4);
  Execution().RestartLevel(false);
  EXPECT_EQ(TakeEventsWith(R"("used_hints_count":"0")").size(), 1u);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace Lexora
