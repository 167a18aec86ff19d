#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "engine/core/files.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"
#include "engine/ui/controls.h"
#include "framework/system/game_start_settings.h"
#include "kit/widgets/countdown_timer_view.h"
#include "liveops/api/i_live_ops_debug_extension.h"
#include "liveops/api/i_live_ops_service.h"
#include "liveops/api/live_ops_icon_layout.h"
#include "liveops/api/live_ops_settings.h"
#include "liveops/core/live_ops_container_view.h"
#include "liveops/daily_reward/daily_reward.h"
#include "platform_services/api/i_localization_service.h"
#include "support/home_test.h"

namespace Lexora::LiveOps {
namespace {

// Where each item sits: the index of its slot, or -1 when it is hidden.
std::vector<int> Slots(const std::vector<Ref<Node>>& slots, const std::vector<std::shared_ptr<Node>>& items) {
  std::vector<int> at;
  for (const auto& item : items) {
    int found = -1;
    for (size_t i = 0; i < slots.size(); ++i) {
      if (item->Parent() == slots[i].Get() && item->ActiveSelf()) found = static_cast<int>(i);
    }
    at.push_back(found);
  }
  return at;
}

TEST(PriorityPlacementTest, TheHighestPriorityTakesTheFirstSlotAndTheRestCloseUp) {
  Node root;
  std::vector<Ref<Node>> slots = {&root.AddChild("A"), &root.AddChild("B")};
  PriorityPlacement side(slots, {"WinStreak", "PiggyBank", "WordPass"});
  std::vector<std::shared_ptr<Node>> items;
  for (const char* name : {"WordPass", "WinStreak", "PiggyBank", "WinStreak"}) {
    items.push_back(std::make_shared<Node>(name));
    root.Attach(items.back());
  }
  EXPECT_FALSE(side.Add("DailyReward", items[0]));
  EXPECT_TRUE(side.Add("WordPass", items[0]));
  EXPECT_TRUE(side.Add("WinStreak", items[1]));
  EXPECT_EQ(Slots(slots, {items[0], items[1]}), (std::vector{1, 0}));

  // Beyond the last slot an item waits out of sight.
  EXPECT_TRUE(side.Add("PiggyBank", items[2]));
  EXPECT_EQ(Slots(slots, {items[0], items[1], items[2]}), (std::vector{-1, 0, 1}));

  // Another icon of the same name, such as an announce icon, leaves with its own removal only.
  EXPECT_TRUE(side.Add("WinStreak", items[3]));
  EXPECT_TRUE(side.Remove(items[1]));
  EXPECT_FALSE(side.Remove(items[1]));
  EXPECT_EQ(Slots(slots, {items[3], items[2], items[0]}), (std::vector{0, 1, -1}));
}

class LiveOpsTest : public HomeTest {
 protected:
  LiveOpsTest() { Prefs().DeleteKey("LiveOpsDailyReward"); }
  ILiveOpsService& Service() const { return Get<ILiveOpsService>(); }
  void StartAndClaimToday() {
    Start();
    ASSERT_TRUE(WaitForView("DailyRewardView"));
    Tap("Day1");
    game->Wait(2);
    Tap("Close");
    ASSERT_TRUE(WaitForView("DailyRewardView", false));
  }
};

// The debug page shows the dates of a clock moved anywhere, to the calendar's last second.
TEST(LiveOpsDebugTimeTest, DatesReadBackAcrossTheWholeCalendar) {
  using namespace std::chrono;
  for (const DateTime time : {DateTime(sys_days(year(2030) / 1 / 2) + hours(10) + seconds(7)),
                              DateTime(sys_days(year(2400) / 3 / 1)), MaxDateTime}) {
    SCOPED_TRACE(FormatIso(time));
    EXPECT_EQ(ParseDebugTime(FormatDebugTime(time, LiveOpsTimeUnit::Minutes)), floor<seconds>(time));
    EXPECT_EQ(ParseDebugTime(FormatDebugTime(time, LiveOpsTimeUnit::Days)), floor<days>(time));
  }
  EXPECT_EQ(FormatDebugTime(MaxDateTime, LiveOpsTimeUnit::Minutes), "9999-12-31 23:59:59");
}

// A live-op's name is written once more in its maker's entry and on the debug page's list; its record,
// remote token, grants and analytics take it from its definition.
TEST_F(LiveOpsTest, EachLiveOpGoesByItsEntrysNameWhereverItIsWritten) {
  Strings made;
  for (const std::shared_ptr<LiveOpsData>& data : Get<LiveOpsSettings>().LiveOps)
    made.push_back(data->Name());
  EXPECT_EQ(made, LiveOpsNames());
  const Json debug =
      Json::parse(Files::Read(Game::DefaultOptions().assetsDir + "/settings/debug.json").value_or(""));
  Strings listed = debug.at("LiveOps").get<Strings>();
  std::ranges::sort(listed);
  std::ranges::sort(made);
  EXPECT_EQ(listed, made);
}

TEST_F(LiveOpsTest, TheRemoteDocumentMovesOnlyTheStartLevelsItNames) {
  SetRemote({{"LiveOps", R"({"DailyReward": 30, "Nothing": 4})"}});
  Start();
  EXPECT_EQ(Service().GetLiveOps("DailyReward")->Data().MinStartLevelIndex, 30);
  game->Wait(3);
  EXPECT_FALSE(IsOpen("DailyRewardView"));
  Kill();

  SetRemote({{"LiveOps", R"({"DailyReward": 30, "PiggyBank": "soon"})"}});
  Start();
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(Service().GetLiveOps("DailyReward")->Data().MinStartLevelIndex, 2);
}

TEST_F(LiveOpsTest, TheStripShowsTheRunningLiveOpsAndTheOfferButton) {
  Start();
  ASSERT_TRUE(WaitForView("DailyRewardView"));
  // A calendar that starts in the pass gets its icon once its popups are done.
  EXPECT_FALSE(game->FindTappable("DailyReward"));
  Tap("Day1");
  game->Wait(2);
  Tap("Close");
  game->Wait(1);
  EXPECT_TRUE(game->FindTappable("DailyReward"));
  EXPECT_TRUE(game->FindTappable("OfferIap"));

  // The icon reopens the calendar, with nothing to claim and a way out.
  Tap("DailyReward");
  ASSERT_TRUE(WaitForView("DailyRewardView"));
  EXPECT_TRUE(game->FindTappable("Close"));
}

// Runs of days left, the longest texts the strip shows, in every language; then in Persian the bank's
// bar fills from the right, its marks count up from there, and an amount reads from the right.
TEST_F(LiveOpsTest, TheStripFitsEveryLanguageAndThePiggyBankReadsFromTheRight) {
  Prefs().SetInt("CompletedLevelCount", 16);
  for (const char* name : {"PiggyBank", "WinStreak", "WordQuest", "Preboosts"})
    Prefs().SetInt(std::string("TutorialProgress") + name, 1);
  const std::string now = FormatIso(options.clock);
  Prefs().SetString("LiveOpsPiggyBank",
                    fmt::format(R"({{"Id":"default","State":1,"Value":1000,"StartedAt":"{}"}})", now));
  Prefs().SetString("LiveOpsWinStreak",
                    fmt::format(R"({{"Id":"streak_classic","State":1,"Value":2,"StartedAt":"{}"}})", now));
  Prefs().SetString("LiveOpsWordQuest", fmt::format(R"({{"Id":"default","State":1,"StartedAt":"{}"}})", now));
  // Two-digit days and hours on the win streak's panel too.
  Json streak =
      Json::parse(Files::Read(Game::DefaultOptions().assetsDir + "/settings/win_streak.json").value());
  for (Json& variant : streak.at("Variants")) variant["DurationSeconds"] = 14 * 86400 - 1;
  SetRemote({{"WinStreak", Json{{"Variants", streak.at("Variants")}}.dump()}});
  Start();
  Tap("Day1");
  game->Wait(2);
  Tap("Close");
  game->Wait(2);
  ASSERT_TRUE(game->FindTappable("PiggyBank") && game->FindTappable("WordQuest"));
  ILocalizationService& localization = Get<ILocalizationService>();
  for (const LocaleModel& locale : localization.GetAvailableLocales()) {
    localization.SetSelectedLocale(locale);
    // A countdown takes the new language's units at its next tick.
    game->Wait(1.1);
    EXPECT_EQ(ClippedTexts(), Strings()) << locale.ShortName;
    // The canvas is the whole window here: the pills under the icons keep the icons' margin from its sides.
    for (const Ref<CountdownTimerView>& countdown :
         Stage::Get().Root().GetAllInChildren<CountdownTimerView>()) {
      if (!countdown->GetNode().ActiveInHierarchy()) continue;
      const Rect pill = countdown->GetNode().WorldRect();
      EXPECT_GE(pill.min.x, 40) << locale.ShortName;
      EXPECT_LE(pill.max.x, CanvasSize.x - 40) << locale.ShortName;
      // Nor does the win streak's cover the chests on its bar.
      for (const char* chest : {"WinStreakChest1", "WinStreakChest2", "WinStreakChest3"}) {
        const Rect covered = Stage::Get().Root().Find(chest)->WorldRect().Intersection(pill);
        EXPECT_TRUE(covered.IsEmpty()) << locale.ShortName << ": " << chest;
      }
    }
    if (locale.Code() != "fa") continue;

    Tap("PiggyBank");
    ASSERT_TRUE(WaitForView("PiggyBankView"));
    game->Wait(1);
    Node* bank = Stage::Get().Root().Find("Buy").Get();
    while (bank->Name() != "Card") bank = bank->Parent();
    Node& bar = bank->GetInChildren<Slider>()->GetNode();
    const Rect track = bar.WorldRect();
    const Rect fill = bar.Find("Fill")->WorldRect();
    EXPECT_NEAR(fill.max.x, track.max.x, 12) << "filled from the right";
    EXPECT_LT(fill.Width(), track.Width() / 2);
    std::map<std::string, float> marks;
    const auto visit = [&](const auto& self, const Node& node) -> void {
      if (const Ref<Text> text = node.Get<Text>()) marks[text->GetText()] = node.WorldRect().Center().x;
      for (const auto& child : node.Children()) self(self, *child);
    };
    visit(visit, bar);
    EXPECT_GT(marks["900"], marks["2500"]);
    EXPECT_GT(marks["2500"], marks["5000"]);
    // The price's sign stands on the right of its digits, where the line is read from.
    const Ref<Text> price = bank->Find("Buy")->GetInChildren<Text>();
    EXPECT_TRUE(price->Metrics().rightToLeft) << price->GetText();
  }
}

TEST_F(LiveOpsTest, ALockedIconNamesItsStartIndex) {
  // Three levels won: the player is on level 4; the bank opens once four are won, and says so.
  Prefs().SetInt("CompletedLevelCount", 3);
  Prefs().DeleteKey("LiveOpsPiggyBank");
  Start();
  ASSERT_TRUE(WaitForView("DailyRewardView"));
  Tap("Day1");
  game->Wait(2);
  Tap("Close");
  game->Wait(2);
  Strings texts;
  for (const ScreenItem& item : game->Items()) texts.push_back(item.name + ": " + item.text);
  EXPECT_EQ(std::ranges::count(texts, "Book: Level 4"), 1) << testing::PrintToString(texts);
  EXPECT_EQ(std::ranges::count(texts, "PiggyBankLocked: Level 4"), 1) << testing::PrintToString(texts);
  Kill();

  // A start level that no player reaches.
  SetRemote({{"LiveOps", R"({"PiggyBank": 2147483647})"}});
  Start();
  game->Wait(3);
  EXPECT_TRUE(Shows("Level 2147483647"));
  Kill();

  // In prestige the same icon is the plain one, and opens its live-op; a race not yet begun can't start.
  Prefs().SetInt("IsPrestige", 1);
  Prefs().SetInt("CyclesCompleted", 1);
  Prefs().SetInt("PrestigeLevel", 0);
  Start();
  game->Wait(3);
  EXPECT_FALSE(Shows("Level 2147483647"));
  ASSERT_TRUE(game->FindTappable("PiggyBank"));
  EXPECT_TRUE(std::ranges::any_of(game->Items(), [](const ScreenItem& item) {
    return item.name == "PiggyBank" && item.text == "Piggy";
  }));
  Tap("PiggyBank");
  EXPECT_TRUE(WaitForView("PiggyBankView"));
  Tap("Close");
  ASSERT_TRUE(WaitForView("PiggyBankView", false));
  Tap("WordRace");
  ASSERT_TRUE(WaitForView("WordRaceView"));
  EXPECT_FALSE(game->FindTappable("Start"));
}

TEST_F(LiveOpsTest, AStreakCountedBeyondAnyLevelsWonStillFillsItsIcon) {
  Prefs().SetString("LiveOpsWinStreak", fmt::format(R"({{"Id":"streak_classic","State":1,"Value":2147483000,)"
                                                    R"("Addend":600,"StartedAt":"{}"}})",
                                                    FormatIso(Clock::UtcNow())));
  Prefs().SetInt("TutorialProgressWinStreak", 1);
  Start();
  game->Wait(6);
  Strings shown;
  for (const ScreenItem& item : game->Items()) shown.push_back(item.name + ": " + item.text);
  // The count stops at the largest there is, and the chests it passed are paid.
  EXPECT_EQ(std::ranges::count_if(
                shown, [](const std::string& text) { return text.starts_with("WinStreak: 2147483647/10"); }),
            1)
      << testing::PrintToString(shown);
  EXPECT_TRUE(IsOpen("GiftPopupUIView"));
}

TEST_F(LiveOpsTest, LeavingHomeEndsThePassWithoutOpeningItsPopupsOverTheLevel) {
  Start();
  Tap("Play");
  ASSERT_TRUE(WaitForView("CoreHudUIView"));
  game->Wait(4);
  EXPECT_FALSE(IsOpen("DailyRewardView"));
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(LiveOpsTest, AViewOpenOnTopHoldsTheLiveOpsWorkUntilItCloses) {
  ASSERT_NO_FATAL_FAILURE(StartAndClaimToday());
  Tap("Settings");
  ASSERT_TRUE(WaitForView("SettingsPopupUIView"));
  // Midnight passes while the settings are open: the new day waits for them to close.
  WallClock::Get().Advance(std::chrono::days(1));
  game->Wait(3);
  EXPECT_FALSE(IsOpen("DailyRewardView"));
  Tap("Close");
  ASSERT_TRUE(WaitForView("DailyRewardView"));
}

// What code opens over a popup of a higher layer stands above it, where it can be answered, and
// the popup below comes back once it is.
TEST_F(LiveOpsTest, ATutorialArrivingOverTheLanguageListCanBeAnswered) {
  ASSERT_NO_FATAL_FAILURE(StartAndClaimToday());
  Tap("Settings");
  Tap("Language");
  ASSERT_TRUE(WaitForView("LanguagePopupUIView"));
  Service().GetLiveOps("PiggyBank")->OpenTutorial(false).Forget();
  ASSERT_TRUE(WaitForView("TutorialUIView"));
  game->Wait(1);
  for (int page = 0; page < 5 && IsOpen("TutorialUIView"); ++page) {
    ASSERT_TRUE(game->FindTappable("Next") || game->FindTappable("Close")) << "page " << page;
    Tap(game->FindTappable("Next") ? "Next" : "Close");
    game->Wait(1);
  }
  EXPECT_FALSE(IsOpen("TutorialUIView"));
  EXPECT_TRUE(game->FindTappable("German"));
}

TEST_F(LiveOpsTest, TheDebugPanelOpenOnHomeHoldsNothing) {
  Get<GameStartSettings>().Debug = true;
  ASSERT_NO_FATAL_FAILURE(StartAndClaimToday());
  ASSERT_TRUE(IsOpen("MenuDebugUIView"));
  WallClock::Get().Advance(std::chrono::days(1));
  ASSERT_TRUE(WaitForView("DailyRewardView"));
}

}  // namespace
}  // namespace Lexora::LiveOps
