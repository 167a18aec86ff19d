#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/string_tables.h"
#include "engine/scene/stage.h"
#include "engine/ui/image.h"
#include "events/preboosts/preboosts.h"
#include "framework/progress/progress_keys.h"
#include "liveops/api/i_live_ops_service.h"
#include "platform_services/api/i_localization_service.h"
#include "player_data/api/i_resources_service.h"
#include "support/home_test.h"

namespace Lexora {
namespace {

class PreboostsTest : public HomeTest {
 protected:
  void SetUp() override {
    // Today's calendar day is taken, so its popup stays shut.
    Prefs().SetString(
        "LiveOpsDailyReward",
        fmt::format(R"({{"State":1,"Inner":1,"Value":1,"EarnedAt":"{}"}})", FormatIso(Clock::UtcNow())));
    Prefs().SetInt("TutorialProgressPreboosts", 1);
    game->SetLevelsWon(9);
  }
  Preboosts& Live() { return *Get<LiveOps::ILiveOpsService>().GetLiveOps<Preboosts>(); }
  IResourcesService& Wallet() { return Get<IResourcesService>(); }
  int Balance(ResourceType type) { return Wallet().GetAmount(type); }
  void RunPass() {
    Get<LiveOps::ILiveOpsService>().UpdateLiveOps({}, false, false).Forget();
    game->Wait(3);
  }
};

TEST_F(PreboostsTest, AGrantWaitsForThePlayButtonAndFliesInOnce) {
  Start();
  Wallet().Add(ResourceType::PreHint, 3, "Test");
  EXPECT_EQ(Live().GetPending(ResourceType::PreHint), 3);
  // A set raises no event, so nothing becomes pending.
  Live().DebugSetBalance(ResourceType::PreCoin, 2);
  EXPECT_EQ(Live().GetPending(ResourceType::PreCoin), 0);

  const std::vector<ReceiveInfo> list = Live().BuildReceiveList();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0], (ReceiveInfo{ResourceType::PreHint, 0, 3}));
  // Units spent since they came animate only what is left.
  Wallet().Subtract(ResourceType::PreHint, 2, "Test");
  EXPECT_EQ(Live().BuildReceiveList()[0], (ReceiveInfo{ResourceType::PreHint, 0, 1}));

  // Leaving and coming back home runs the pass that plays the flight.
  Quit();
  Start();
  game->Wait(4);
  EXPECT_EQ(Live().GetPending(ResourceType::PreHint), 0);
  EXPECT_TRUE(Shows("1"));
  EXPECT_TRUE(Live().CheckShowCounters());
}

TEST_F(PreboostsTest, CountersStayHiddenUntilTheFirstUnitThenStay) {
  Start();
  EXPECT_FALSE(Live().CheckShowCounters());
  Live().DebugSetBalance(ResourceType::PreLens, 1);
  EXPECT_TRUE(Live().CheckShowCounters());
  Live().DebugSetBalance(ResourceType::PreLens, 0);
  EXPECT_TRUE(Live().CheckShowCounters());

  // With every count at 0 the info button stands alone, with no empty pill round it.
  Live().DebugSetBalance(ResourceType::PreLens, 2);
  Quit();
  Start();
  game->Wait(2);
  const auto pill = [] { return Stage::Get().Root().Find("PreboostsPill")->Get<Image>()->Enabled(); };
  EXPECT_TRUE(pill());
  Live().DebugSetBalance(ResourceType::PreLens, 0);
  EXPECT_FALSE(pill());
  EXPECT_TRUE(game->FindTappable("PreboostsInfo"));
}

// The counters' sparks rest under a popup's dim, which they would otherwise have painted again with the
// popup over them a few times a minute.
TEST_F(PreboostsTest, TheCountersSparksRestUnderAPopup) {
  Start();
  Live().DebugSetBalance(ResourceType::PreCoin, 1);
  Quit();
  Start();
  game->Wait(2);
  CountRedraws();
  game->Tap("Settings");
  game->Wait(2);
  redraws = 0;
  game->Wait(15);
  // The win streak's countdown, once a second.
  EXPECT_LE(redraws, 20);
}

TEST_F(PreboostsTest, SwitchedOffTheyTurnIntoTheirTargets) {
  SetRemote({{"Preboosts", R"({"Enabled": false})"}});
  Start();
  Live().DebugSetBalance(ResourceType::PreHint, 5);
  Live().DebugSetBalance(ResourceType::PreCoin, 2);
  const int hints = Balance(ResourceType::Hints), coins = Balance(ResourceType::Coins);
  // What each commit stores, which is all a kill would leave: no unit is ever taken without its target.
  std::vector<std::pair<int, int>> stored;
  Prefs().SetBeforeCommit([&] {
    stored.emplace_back(Prefs().GetInt("Resource_PreHint") + Prefs().GetInt("Resource_Hints"),
                        Prefs().GetInt("Resource_PreCoin") * 25 + Prefs().GetInt("Resource_Coins"));
  });
  RunPass();
  EXPECT_EQ(Live().Runtime().State, LiveOps::State::NotStarted);
  RunPass();
  Prefs().SetBeforeCommit({});
  EXPECT_THAT(stored, testing::Each(std::pair(hints + 5, coins + 2 * 25)));
  EXPECT_EQ(Balance(ResourceType::PreHint), 0);
  EXPECT_EQ(Balance(ResourceType::Hints), hints + 5);
  EXPECT_EQ(Balance(ResourceType::Coins), coins + 2 * 25);
  // New grants are redirected at once.
  Wallet().Add(ResourceType::PreLens, 1, "Test");
  EXPECT_EQ(Balance(ResourceType::PreLens), 0);
}

TEST_F(PreboostsTest, ALevelSpendsWhatCanActOncePerLevelAndAgainOnARetry) {
  Start();
  Live().DebugSetBalance(ResourceType::PreHint, 2);
  Live().DebugSetBalance(ResourceType::PreCoin, 1);
  Tap("Play");
  ASSERT_TRUE(game->WaitForBoard());
  game->Wait(4);
  EXPECT_EQ(Balance(ResourceType::PreHint), 1);
  EXPECT_EQ(Balance(ResourceType::PreCoin), 0);
  EXPECT_EQ(PreboostsLastPlayedLevel.Get(Get<IProgressService>()), 9);
  EXPECT_TRUE(Shows("Level 10"));

  // The same level again, from its saved board, plays nothing.
  Quit();
  Start();
  Tap("Play");
  ASSERT_TRUE(game->WaitForBoard());
  game->Wait(4);
  EXPECT_EQ(Balance(ResourceType::PreHint), 1);
}

// The start page going away cuts the receive animation short: the units count as unseen again, and the
// next visit flies them in and then opens the tutorial that follows the first receive.
TEST_F(PreboostsTest, AReceiveCutShortLeavesItsTutorialForTheNextVisit) {
  Prefs().SetInt("TutorialProgressPreboosts", 0);
  Start();
  Wallet().Add(ResourceType::PreHint, 2, "Test");
  Get<LiveOps::ILiveOpsService>().UpdateLiveOps({}, false, false).Forget();
  game->Wait(0.2);
  Tap("Play");
  ASSERT_TRUE(game->WaitForBoard());
  EXPECT_EQ(Live().GetPending(ResourceType::PreHint), 2);
  EXPECT_FALSE(IsOpen("TutorialUIView"));

  Quit();
  Start();
  EXPECT_TRUE(WaitForView("TutorialUIView"));
  EXPECT_EQ(Live().GetPending(ResourceType::PreHint), 0);
}

// The last page drops the three boosts' cards into a row: each stands in its own place, and in every
// language their names show whole, in one size.
TEST_F(PreboostsTest, TheTutorialsBoostsStandApartWithTheirNamesWhole) {
  Start();
  Live().OpenTutorial(true).Forget();
  for (int page = 0; page < 2; ++page) Tap("Next");
  ILocalizationService& localization = Get<ILocalizationService>();
  // Past the first drop, before the cards fade; then a whole round of the loop for each language.
  double wait = 1.6;
  for (const LocaleModel& locale : localization.GetAvailableLocales()) {
    localization.SetSelectedLocale(locale);
    game->Wait(wait);
    wait = 2.46;
    std::vector<ScreenItem> names;
    for (const std::string key : {"pre_hint_name", "pre_lens_name", "pre_coin_name"}) {
      const std::string text = StringTables::Get().Find("UI", key).value_or(key);
      for (const ScreenItem& item : game->Items()) {
        if (item.text == text) names.push_back(item);
      }
    }
    ASSERT_EQ(names.size(), 3u) << locale.ShortName;
    std::ranges::sort(names, {}, [](const ScreenItem& item) { return item.rect[0]; });
    for (size_t i = 0; i < names.size(); ++i) {
      EXPECT_FALSE(names[i].clipped) << locale.ShortName << ": " << names[i].text;
      EXPECT_EQ(names[i].rect[3], names[0].rect[3]) << locale.ShortName << ": " << names[i].text;
      if (i > 0) EXPECT_GT(names[i].rect[0], names[i - 1].rect[0] + names[i - 1].rect[2]) << locale.ShortName;
    }
  }
}

// A pre-coin is spent when its coin goes on the board, and the board keeps no coins: a kill before the
// coin is paid gives the pre-coin back at the next level start.
TEST_F(PreboostsTest, APreCoinSpentBeforeAKillIsGivenBack) {
  Start();
  Live().DebugSetBalance(ResourceType::PreCoin, 1);
  Tap("Play");
  ASSERT_TRUE(game->WaitForBoard());
  game->Wait(4);
  ASSERT_EQ(Balance(ResourceType::PreCoin), 0);
  // The marker stands at its anchor on the tile, with no offset of its own.
  const Ref<Node> marker = Stage::Get().Root().Find("PreCoin");
  ASSERT_TRUE(marker);
  EXPECT_EQ(marker->AnchoredPosition(), Vec2());
  EXPECT_TRUE(marker->Parent()->WorldRect().Contains(marker->Position()));
  const int coins = Balance(ResourceType::Coins);

  Kill();
  Start();
  Tap("Play");
  ASSERT_TRUE(game->WaitForBoard());
  game->Wait(4);
  EXPECT_EQ(Balance(ResourceType::PreCoin), 1);
  EXPECT_EQ(Balance(ResourceType::Coins), coins);
  EXPECT_FALSE(Stage::Get().Root().Find("PreCoin")) << "The resumed level plays no pre-boosts";
}

TEST(PreboostsRemote, ADocumentOutOfRangeLeavesTheSettings) {
  auto settings = std::make_shared<PreboostsSettings>();
  PreboostsSerializable twin(settings);
  twin.DeserializeJson(JsonDocument::Parse(R"({"CoinRewardAmount": 7})").Root());
  EXPECT_EQ(settings->CoinRewardAmount, 7);
  EXPECT_TRUE(settings->Enabled);
  for (const char* spoiled : {R"({"CoinRewardAmount": -1})", R"({"StartActivationDelay": 1e9})"}) {
    EXPECT_THROW(twin.DeserializeJson(JsonDocument::Parse(spoiled).Root()), JsonError) << spoiled;
    EXPECT_EQ(settings->CoinRewardAmount, 7);
  }
}

}  // namespace
}  // namespace Lexora
