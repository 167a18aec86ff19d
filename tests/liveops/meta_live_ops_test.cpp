/*
 * Starts the game on hand-written piggy bank and win streak records and checks what wins,
 * purchases, restarts and remote settings do to them. A win first lands in a record's Addend, and
 * an update or the next start moves it into Value, where milestones and chests are reached. Most
 * tests go through StartRunning, which writes the preferences and then starts the game, and they
 * read results from the live objects, the stored JSON or the screen. The last test needs no game
 * and checks the order of win streak variants on data built in place.
 */
#include "engine/scene/stage.h"
#include "engine/ui/image.h"
#include "kit/kit.h"
#include "kit/views/i_ui_service.h"
#include "liveops/api/i_live_ops_service.h"
#include "liveops/api/live_ops_reward_bubble.h"
#include "liveops/piggy_bank/piggy_bank.h"
#include "liveops/win_streak/win_streak.h"
#include "puzzle/api/game_messages.h"
#include "support/purchase_test.h"

namespace Lexora {
namespace {

using namespace LiveOps;

// A player at level 7 whose tutorials are seen, with a run of each meta event going on since 9:00,
// and no daily reward popup in the way.
class MetaLiveOpsTest : public PurchaseTest {
 protected:
  // The preferences and the remote document have to be in place before Start, as the run is picked
  // up from them. Unless the test has sent its own, the remote document lifts the daily reward's
  // start level to 100, far above this player. SetRemote calls made by a test must therefore
  // repeat that entry themselves and set _remoteSet.
  void StartRunning(const std::string& piggyBank, const std::string& winStreak) {
    SkipTutorials();
    Prefs().SetInt("CompletedLevelCount", 6);
    for (const char* name : {"PiggyBank", "WinStreak", "DailyReward"})
      Prefs().SetInt(std::string("TutorialProgress") + name, 1);
    Prefs().SetString("LiveOpsPiggyBank", piggyBank);
    Prefs().SetString("LiveOpsWinStreak", winStreak);
    if (!_remoteSet) SetRemote({{"LiveOps", R"({"DailyReward": 100})"}});
    Start();
  }
  // Value is what the bank holds and addend is what won levels have added but no update has moved
  // in yet. The doubled braces are fmt's escape for the literal ones of the JSON.
  static std::string PiggyRecord(int value, int addend = 0, bool purchased = false) {
    return fmt::format(
        R"({{"Id":"default","State":1,"Inner":0,"Value":{},"Addend":{},"StartedAt":"2030-01-01T09:00:00Z","IsPurchased":{},"IsRunOnce":true}})",
        value, addend, purchased);
  }
  static std::string StreakRecord(int value, int addend = 0) {
    return fmt::format(
        R"({{"Id":"streak_classic","State":1,"Inner":0,"Value":{},"Addend":{},"StartedAt":"2030-01-01T09:00:00Z"}})",
        value, addend);
  }
  // Set by a test that sends remote settings of its own.
  bool _remoteSet = false;

  // Looked up at each call rather than kept, as tests here Kill the game and start it again.
  PiggyBank& Bank() const { return *Get<ILiveOpsService>().GetLiveOps<PiggyBank>(); }
  WinStreak& Streak() const { return *Get<ILiveOpsService>().GetLiveOps<WinStreak>(); }
  // Sends the end-of-level message directly, so a win is counted without playing a board or
  // leaving the current screen.
  static void WinALevel() { MessagesUtility::Invoke(MessageType::EndLevel, EndLevelMessageData(6)); }
  // The stored records, as the next start reads them.
  static PiggyBankRuntime StoredBank() {
    return FromJsonText<PiggyBankRuntime>(Prefs().GetString("LiveOpsPiggyBank"));
  }
  static LiveOpsRuntime StoredStreak() {
    return FromJsonText<LiveOpsRuntime>(Prefs().GetString("LiveOpsWinStreak"));
  }
};

TEST_F(MetaLiveOpsTest, WonLevelsFillTheBankUpToItsCapAndPassEachMilestoneOnce) {
  StartRunning(PiggyRecord(4880), StreakRecord(0));
  Strings stages;
  DisposableBag bag;
  // The bag is declared after stages and so is destroyed before it, while the strings the callback
  // writes to still exist.
  bag += Bank().OnStage().Subscribe(
      [&](const Ref<ILiveOps>& bank) { stages.push_back(std::to_string(bank->Runtime().Inner)); });

  // Two wins of 60 coins make 120, which takes 4880 exactly to the cap of 5000.
  WinALevel();
  WinALevel();
  // Three coins for each of the level's twenty, waiting for the home screen.
  EXPECT_EQ(StoredBank().Addend, 120);
  // Value has not moved yet: winning alone does not fill the bank.
  EXPECT_EQ(StoredBank().Value, 4880);

  Bank().Runtime().Inner = -3;  // as the debug page may leave it
  // The update moves the addend into Value and passes the milestones. Its result is not awaited,
  // hence the wait before the record is read.
  Get<ILiveOpsService>().UpdateLiveOps({}, false, false).Forget();
  game->Wait(3);
  EXPECT_EQ(StoredBank().Value, 5000);
  // The addend is cleared once it is moved, or the next update would count the same coins again.
  EXPECT_EQ(StoredBank().Addend, 0);
  EXPECT_EQ(StoredBank().Inner, 2);
  // 5000 is past both milestones, 900 and 2500, so two stages are reported. Starting from -3 adds
  // no reports for the numbers below 1.
  EXPECT_EQ(stages, Strings({"1", "2"}));
}

TEST_F(MetaLiveOpsTest, TheBankIsPaidOnceWhateverDeliversTheOrderAgain) {
  StartRunning(PiggyRecord(1200), StreakRecord(0));
  game->Wait(3);
  const int coins = Wallet().GetAmount(ResourceType::Coins);
  // Empties the recorded calls, so that the check after the purchase sees what the purchase itself
  // sent.
  TakeCalls("product_analytics");

  Buy("piggy_bank");
  EXPECT_EQ(Wallet().GetAmount(ResourceType::Coins), coins + 1200);
  EXPECT_TRUE(Mentions(TakeCalls("product_analytics"),
                       R"("End":{"Id":"default","Stage":0,"CompleteTime":0,"IsPaid":true,"Amount":1200})"));
  // A restore or a second delivery reaches the handler again.
  Bank().OnPurchaseCompleted();
  EXPECT_EQ(Wallet().GetAmount(ResourceType::Coins), coins + 1200);
  // The earlier check took the first "End" event out of the list, so one found here would come
  // from the second delivery.
  EXPECT_FALSE(Mentions(TakeCalls("product_analytics"), R"("End")"));

  Kill();
  // Both records are read back from the preferences as arguments, so the restart sees what the
  // killed game had stored.
  StartRunning(Prefs().GetString("LiveOpsPiggyBank"), Prefs().GetString("LiveOpsWinStreak"));
  game->Wait(3);
  EXPECT_EQ(Wallet().GetAmount(ResourceType::Coins), coins + 1200);
  EXPECT_EQ(Bank().Runtime().State, State::NotStarted);
  EXPECT_FALSE(IsOpen("PiggyBankView"));
}

// Goes from 2 points to 3 across a restart, which is enough for the first chest of this variant.
TEST_F(MetaLiveOpsTest, AStreakCountsEveryWinAndPaysItsChestThroughTheGiftPopup) {
  StartRunning(PiggyRecord(0), StreakRecord(2));
  game->Wait(3);
  WinALevel();
  EXPECT_EQ(StoredStreak().Addend, 1);
  Kill();

  StartRunning(PiggyRecord(0), Prefs().GetString("LiveOpsWinStreak"));
  ASSERT_TRUE(WaitForView("GiftPopupUIView"));
  // The points are in the run, stored, before the chest is paid.
  EXPECT_EQ(StoredStreak().Value, 3);
  EXPECT_EQ(StoredStreak().Addend, 0);
  // Inner is still 0 while the popup is open. The chest is marked as paid after Accept, when Inner
  // becomes 1 and the 60 coins arrive.
  EXPECT_EQ(StoredStreak().Inner, 0);
  const int coins = Wallet().GetAmount(ResourceType::Coins);
  Tap("Accept");
  ASSERT_TRUE(WaitForView("GiftPopupUIView", false));
  game->Wait(1);
  EXPECT_EQ(StoredStreak().Inner, 1);
  EXPECT_EQ(Wallet().GetAmount(ResourceType::Coins), coins + 60);
}

TEST_F(MetaLiveOpsTest, TheStripShowsEachChestInTheColourItOpensIn) {
  // The record is written out here because StreakRecord names streak_classic, and this test needs
  // the chests of another variant.
  StartRunning(PiggyRecord(0),
               R"({"Id":"streak_long","State":1,"Inner":0,"Value":0,"StartedAt":"2030-01-01T09:00:00Z"})");
  game->Wait(3);
  Strings chests;
  for (const char* name : {"WinStreakChest1", "WinStreakChest2", "WinStreakChest3"})
    chests.push_back(Stage::Get().Root().Find(name)->GetInChildren<Image>()->GetSprite().Key());
  EXPECT_EQ(chests, Strings({"chest/green", "chest/red", "chest/combo"}));
}

TEST_F(MetaLiveOpsTest, AChestsBubbleOnTheStripPointsAtItAndLeavesPlayInSight) {
  // One point is short of the first chest, so no gift popup covers the strip.
  StartRunning(PiggyRecord(0), StreakRecord(1));
  game->Wait(3);
  Tap("WinStreakChest2");
  game->Wait(0.5);
  Ref<LiveOpsRewardBubble> bubble;
  // The scene may hold bubbles that are not shown, so the search keeps the one that is.
  for (const auto& each : Stage::Get().Root().GetAllInChildren<LiveOpsRewardBubble>()) {
    if (each->IsShown()) bubble = each;
  }
  ASSERT_TRUE(bubble);
  // The play button is found by its anchor, and an empty intersection with the bubble's panel
  // means that no part of it is covered.
  const Ref<Node> play = Get<IUIService>().ShibariContext().Find(Kit::MainActionAnchor);
  ASSERT_TRUE(play);
  EXPECT_TRUE(bubble->PanelRect().Intersection(play->WorldRect()).IsEmpty());
  // Its middle stands over the chest's, as far as the canvas allows.
  const Rect chest = Stage::Get().Root().Find("WinStreakChest2")->WorldRect();
  EXPECT_NEAR(bubble->PanelRect().Center().x, chest.Center().x, 1);
  EXPECT_TRUE(bubble->IsBelowTarget());
}

// The settings popup's dim over home, or a trip to the shop, closes a chest's bubble: it is not waiting
// there on the way back.
TEST_F(MetaLiveOpsTest, AChestsBubbleClosesWhenHomeIsLeftOrCovered) {
  StartRunning(PiggyRecord(0), StreakRecord(1));
  game->Wait(3);
  // The bubble's dismiss area is an item on the screen, so its presence tells that a bubble is
  // open.
  const auto bubbleShown = [this] {
    return std::ranges::any_of(game->Items(),
                               [](const ScreenItem& item) { return item.name == "BubbleDismiss"; });
  };
  // Settings covers home and Shop leaves it, each paired with the control that leads back.
  // Checking both while away and after the return catches a bubble that was merely hidden.
  for (const auto& [away, back] : {std::pair("Settings", "Close"), std::pair("Shop", "Home")}) {
    Tap("WinStreakChest2");
    game->Wait(0.5);
    ASSERT_TRUE(bubbleShown()) << away;
    Tap(away);
    game->Wait(1);
    EXPECT_FALSE(bubbleShown()) << "under " << away;
    Tap(back);
    game->Wait(1);
    EXPECT_FALSE(bubbleShown()) << "back from " << away;
  }
}

TEST_F(MetaLiveOpsTest, RemoteSettingsThatWouldBreakARunAreRefusedWhole) {
  // The faults are a negative multiplier, thresholds that do not ascend, an empty variant list and
  // two variants with the same Id. The first document also sends MaxCoins 10, and the cap must
  // stay 5000, which shows that nothing of a refused document is applied.
  const struct {
    const char* token;
    const char* document;
  } refused[] = {
      {"PiggyBank", R"({"CoinMultiplier": -1, "MaxCoins": 10})"},
      {"PiggyBank", R"({"MilestoneThresholds": [2500, 900]})"},
      {"WinStreak", R"({"Variants": []})"},
      {"WinStreak",
       R"({"Variants": [{"Id": "a", "Stages": [{"PointsRequired": 3}]}, {"Id": "a", "Stages": [{"PointsRequired": 3}]}]})"},
  };
  for (const auto& [token, document] : refused) {
    SetRemote({{token, document}, {"LiveOps", R"({"DailyReward": 100})"}});
    // Keeps StartRunning from replacing the document under test with its default one.
    _remoteSet = true;
    StartRunning(PiggyRecord(0), StreakRecord(0));
    EXPECT_EQ(Bank().Settings().MaxCoins, 5000) << document;
    EXPECT_EQ(Bank().Settings().MilestoneThresholds, std::vector<int>({900, 2500})) << document;
    EXPECT_EQ(Streak().ActiveVariant().Id, "streak_classic") << document;
    // Empties the error list, so that errors from one document do not carry over to the next
    // round.
    TakeErrors();
    Kill();
  }
}

TEST_F(MetaLiveOpsTest, ARunLongerThanTheCalendarEndsOnItsLastDay) {
  // That many days from 2030 runs far past the year 9999, so the end is held at MaxDateTime
  // instead of overflowing. About 7970 years remain, hence the check for more than 7000. The long
  // duration is accepted without an error, unlike the refused documents above.
  SetRemote({{"PiggyBank", R"({"Variants": [{"Id": "default", "DurationDays": 2147483647}]})"},
             {"LiveOps", R"({"DailyReward": 100})"}});
  _remoteSet = true;
  StartRunning(PiggyRecord(0), StreakRecord(0));
  EXPECT_EQ(Bank().TypedData().GetEndTime(Bank().Runtime()), MaxDateTime);
  EXPECT_GT(Bank().GetRemainingTime(), std::chrono::days(365 * 7000));
  EXPECT_EQ(TakeErrors(), Strings());
}

TEST(WinStreakVariants, FollowEachOtherRoundTheListAndStartAtTheFirstForAnUnknownId) {
  auto settings = std::make_shared<WinStreakSettings>();
  for (const char* id : {"A", "B"})
    settings->Variants.push_back({.Id = id, .Stages = {{.PointsRequired = 3}}});
  const WinStreakData data(settings);
  // With no previous variant the list starts at its first. After B, the last, it wraps round to A,
  // and an Id that is no longer listed also leads to A.
  EXPECT_EQ(data.GetNextVariant(std::nullopt).Id, "A");
  EXPECT_EQ(data.GetNextVariant("A").Id, "B");
  EXPECT_EQ(data.GetNextVariant("B").Id, "A");
  EXPECT_EQ(data.GetNextVariant("gone").Id, "A");
  EXPECT_EQ(data.GetVariant("gone").Id, "A");
  const WinStreakVariant& variant = settings->Variants[0];
  // Twelve points are beyond the only stage, so its 3 is returned rather than a stage past the end
  // of the list.
  EXPECT_EQ(variant.GetCurrentStageMax(12), 3);
}

}  // namespace
}  // namespace Lexora
