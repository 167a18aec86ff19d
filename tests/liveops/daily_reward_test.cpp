/*
 * Takes a daily reward calendar from its first claim to its end through the home screen, with a
 * clock the tests move by hand. Value counts the items earned and Inner those claimed, so an item
 * waits while Value is ahead. A week is seven days and a box, and the box takes a place in both
 * counts: item 8 is the first box and, with four weeks, item 32 the last. Records and remote
 * settings are written before Start, which reads them.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "framework/progress/progress_service.h"
#include "liveops/api/i_live_ops_service.h"
#include "liveops/daily_reward/daily_reward.h"
#include "puzzle/api/i_game_generic_service.h"
#include "support/home_test.h"

namespace Lexora::LiveOps {
namespace {

constexpr auto RecordKey = "LiveOpsDailyReward";

bool Mentions(const Strings& lines, const std::string& text) {
  return std::ranges::any_of(lines,
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

class DailyRewardTest : public HomeTest {
 protected:
  // Removes a stored calendar, so a test starts with none unless it writes its own.
  DailyRewardTest() { Prefs().DeleteKey(RecordKey); }
  // Fetched on each call, because a test that restarts the game must not read the calendar of the
  // run before.
  DailyReward& Daily() const { return *Get<ILiveOpsService>().GetLiveOps<DailyReward>(); }
  const DailyRewardRuntime& Record() const { return Daily().Runtime(); }
  int Coins() const { return Wallet().GetAmount(ResourceType::Coins); }
  static void NextDay() { WallClock::Get().Advance(std::chrono::days(1)); }
  // A calendar with `inner` items claimed and `value` earned, the last earn an hour ago.
  static void StoreCalendar(int inner, int value) {
    // An earn an hour ago falls on the same day, so the start adds no item to the given counts.
    // Doubled braces are fmt's way to write one.
    Prefs().SetString(
        RecordKey,
        fmt::format(
            R"({{"State":1,"Inner":{},"Value":{},"StartedAt":"2029-12-01T00:00:00Z","EarnedAt":"{}"}})",
            inner, value, FormatIso(Clock::UtcNow() - std::chrono::hours(1))));
  }
  void CloseDaily() {
    Tap("Close");
    // A failed ASSERT ends this helper only; the test that called it goes on.
    ASSERT_TRUE(WaitForView("DailyRewardView", false));
  }
};

TEST_F(DailyRewardTest, TheFirstDayWaitsForTheClaimAndPaysOnce) {
  Start();
  ASSERT_TRUE(WaitForView("DailyRewardView"));
  EXPECT_EQ(Record().State, State::Active);
  EXPECT_EQ(Record().Value, 1);
  EXPECT_FALSE(game->FindTappable("Close"));
  EXPECT_FALSE(game->FindTappable("Day2"));

  const Vec2 day = game->FindTappable("Day1")->Center();
  // A second tap during the claim must not take what waits next.
  game->Tap(day);
  game->Wait(0.1);
  game->Tap(day);
  game->Wait(3);
  // 100 coins at the start and 25 for day 1; a second payment would give 150.
  EXPECT_EQ(Coins(), 125);
  EXPECT_EQ(Record().Inner, 1);
  EXPECT_EQ(Record().Value, 1);
  CloseDaily();

  const Strings calls = TakeCalls("product_analytics");
  EXPECT_TRUE(Mentions(calls, R"("LiveOps":{"DailyReward":{"Start":{"Id":null}}})"));
  EXPECT_TRUE(Mentions(calls, R"("DailyReward":{"Stage":{"Id":null,"Stage":1,"CompleteTime":0}})"));
}

TEST_F(DailyRewardTest, ARestartTheSameDayOpensNothingAndTheNextDayEarnsOneItem) {
  Start();
  ASSERT_TRUE(WaitForView("DailyRewardView"));
  Tap("Day1");
  game->Wait(2);
  CloseDaily();
  Quit();

  Start();
  game->Wait(3);
  EXPECT_FALSE(IsOpen("DailyRewardView"));
  EXPECT_EQ(Coins(), 125);
  Kill();

  // Ten days away still earn a single day.
  for (int i = 0; i < 10; ++i) NextDay();
  Start();
  ASSERT_TRUE(WaitForView("DailyRewardView"));
  EXPECT_EQ(Record().Inner, 1);
  EXPECT_EQ(Record().Value, 2);
  Tap("Day2");
  game->Wait(3);
  EXPECT_EQ(Wallet().GetAmount(ResourceType::Hints), 6);
}

TEST_F(DailyRewardTest, TheOpenHomeScreenEarnsTheNewDayAtMidnight) {
  Start();
  ASSERT_TRUE(WaitForView("DailyRewardView"));
  Tap("Day1");
  game->Wait(2);
  CloseDaily();
  // The game keeps running: home itself must notice the new day.
  NextDay();
  ASSERT_TRUE(WaitForView("DailyRewardView"));
  EXPECT_EQ(Record().Value, 2);
}

TEST_F(DailyRewardTest, TheSeventhDayOpensTheWeeksBoxAndClaimsItOnce) {
  StoreCalendar(6, 7);
  Start();
  ASSERT_TRUE(WaitForView("DailyRewardView"));
  Tap("Day7");
  ASSERT_TRUE(WaitForView("GiftPopupUIView"));
  // Claiming day 7 earns the box at once, without another day: 7 claimed, 8 earned. The box counts
  // as claimed only after Accept.
  EXPECT_EQ(Record().Inner, 7);
  EXPECT_EQ(Record().Value, 8);
  Tap("Accept");
  ASSERT_TRUE(WaitForView("GiftPopupUIView", false));
  game->Wait(1);
  EXPECT_EQ(Record().Inner, 8);
  // Day 7's 100 and the first box's 100.
  EXPECT_EQ(Coins(), 300);
  EXPECT_TRUE(game->FindTappable("Close"));
}

TEST_F(DailyRewardTest, AWaitingBoxIsGivenOutOnOpening) {
  StoreCalendar(7, 8);
  Start();
  ASSERT_TRUE(WaitForView("GiftPopupUIView"));
  Tap("Accept");
  ASSERT_TRUE(WaitForView("GiftPopupUIView", false));
  game->Wait(1);
  EXPECT_EQ(Record().Inner, 8);
  CloseDaily();
}

// A gift popup opened while home's pass waits to show the calendar: the calendar, whose box needs
// that popup gone, waits for it instead of covering it.
TEST_F(DailyRewardTest, TheCalendarWaitsForAGiftPopupOpenedBeforeIt) {
  StoreCalendar(7, 8);
  Start();
  // Home has not shown the calendar yet, and the gift popup must open within this gap.
  ASSERT_FALSE(IsOpen("DailyRewardView"));
  Get<IGameGenericService>()
      .OpenBoxReward({{.Type = RewardType::Coin, .Amount = 10}}, BoxColor::Green, "",
                     ResourceAcquireType::Free)
      .Forget();
  game->Wait(3);
  EXPECT_FALSE(IsOpen("DailyRewardView"));
  Tap("Accept");
  ASSERT_TRUE(WaitForView("DailyRewardView"));
  game->Wait(2);
  // This is the calendar's own box; the first Accept closed the other gift.
  Tap("Accept");
  game->Wait(2);
  EXPECT_EQ(Record().Inner, 8);
  CloseDaily();
}

TEST_F(DailyRewardTest, TheFourthBoxEndsTheCalendarAndTheNextDayStartsAnother) {
  // Four weeks of seven days and a box are 32 items, so only the last box waits.
  StoreCalendar(31, 32);
  Start();
  ASSERT_TRUE(WaitForView("GiftPopupUIView"));
  Tap("Accept");
  ASSERT_TRUE(WaitForView("GiftPopupUIView", false));
  game->Wait(1);
  EXPECT_EQ(Record().State, State::NotStarted);
  EXPECT_TRUE(Mentions(TakeCalls("product_analytics"), R"("DailyReward":{"End":{"Id":null,"Stage":32)"));
  CloseDaily();
  Quit();

  // The ended calendar still remembers today: a restart on the same day opens nothing, and the
  // next day begins again at item 1.
  Start();
  game->Wait(3);
  EXPECT_FALSE(IsOpen("DailyRewardView"));
  Quit();
  NextDay();
  Start();
  ASSERT_TRUE(WaitForView("DailyRewardView"));
  EXPECT_EQ(Record().Inner, 0);
  EXPECT_EQ(Record().Value, 1);
}

TEST_F(DailyRewardTest, BelowItsStartLevelTheCalendarDoesNotStart) {
  // One completed level is too few, and a calendar that does not start must leave no record behind
  // either.
  Prefs().SetInt("CompletedLevelCount", 1);
  Start();
  game->Wait(3);
  EXPECT_FALSE(IsOpen("DailyRewardView"));
  EXPECT_EQ(Record().State, State::NotStarted);
  EXPECT_FALSE(Prefs().HasKey(RecordKey));
}

TEST_F(DailyRewardTest, SpoiledRecordsAreReplacedOrEnded) {
  struct Case {
    std::string record;
    int errors;
    bool opens;
  };
  // A record that the live-op refuses is damage, which the cloud save logs too.
  const std::vector<Case> cases = {
      {"{not json", 2, true},
      {R"({"State":7})", 2, true},
      // Past the end of the calendar: over, and nothing new today.
      {R"({"State":1,"Inner":40,"Value":40,"EarnedAt":"2030-01-01T09:00:00Z"})", 0, false},
      // More earned than claimable: one item waits.
      {R"({"State":1,"Inner":2,"Value":9,"EarnedAt":"2030-01-01T09:00:00Z"})", 0, true},
  };
  for (const Case& c : cases) {
    Prefs().SetString(RecordKey, c.record);
    Start();
    game->Wait(3);
    EXPECT_EQ(TakeErrors().size(), static_cast<size_t>(c.errors)) << c.record;
    EXPECT_EQ(IsOpen("DailyRewardView"), c.opens) << c.record;
    // At most one item may wait: 9 earned with 2 claimed must come down to 3.
    EXPECT_LE(Record().Value - Record().Inner, 1) << c.record;
    Kill();
  }
}

TEST_F(DailyRewardTest, ARemoteCalendarMustBeWholeWeeks) {
  // An empty list of boxes is refused with one error, and the default four stay.
  SetRemote({{"DailyReward", R"({"BoxRewards":[]})"}});
  Start();
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(Daily().Settings().BoxRewards.size(), 4u);
  Kill();

  SetRemote({{"DailyReward",
              R"({"Rewards":[{"Rewards":[{"Type":"Coin","Amount":5}]},{"Rewards":[{"Type":"Box","Amount":1}]},
                 {"Rewards":[]},{"Rewards":[]},{"Rewards":[]},{"Rewards":[]},{"Rewards":[]}],
                 "BoxRewards":[{"Type":"Box","BoxColor":"Red","Rewards":[{"Type":"Coin","Amount":50}]}]})"}});
  StoreCalendar(1, 2);
  Start();
  // Seven days and one box. Days with no rewards are allowed and count as items.
  EXPECT_EQ(Daily().Settings().TotalItems(), 8);
  ASSERT_TRUE(WaitForView("DailyRewardView"));
  EXPECT_FALSE(game->FindTappable("Box2"));
  // A box inside a day is skipped, with a line in the log, and the day still counts.
  Tap("Day2");
  game->Wait(3);
  EXPECT_EQ(Record().Inner, 2);
  EXPECT_TRUE(game->FindTappable("Close"));
}

TEST_F(DailyRewardTest, TappingABoxListsItsContentsAndATapAnywhereClosesTheList) {
  Start();
  ASSERT_TRUE(WaitForView("DailyRewardView"));
  // The second box is not earned yet; a tap shows what is in it and claims nothing.
  Tap("Box2");
  game->Wait(0.5);
  EXPECT_TRUE(Shows("x150"));
  Tap("BubbleDismiss");
  game->Wait(0.5);
  EXPECT_FALSE(Shows("x150"));
  EXPECT_EQ(Record().Inner, 0);
}

}  // namespace
}  // namespace Lexora::LiveOps
