/*
 * Plays real levels through the game driver to check the coin timer from spawn to payment: which
 * levels allow one, what earns it, how swaps run it down, and what survives a kill. The fixture
 * reads the module's state and the drawn counter separately, so that the tests can compare what
 * the game holds with what the player sees. Board helpers make two kinds of move, a swap that
 * matches nothing and the swaps that finish the timer's row, and most scenarios are sequences of
 * these after a level is opened. Settings, preferences or remote values are changed before the
 * level start that reads them. The last test needs no game and feeds JSON straight to the
 * settings.
 */
#include <gmock/gmock.h>
#include <filesystem>

#include "engine/scene/stage.h"
#include "framework/progress/progress_service.h"
#include "player_data/api/i_resources_service.h"
#include "puzzle/api/gameplay_settings.h"
#include "puzzle/api/i_game_generic_service.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "puzzle/api/level_execution_data.h"
#include "support/board_test.h"
#include "support/faulty_disk.h"
#include "tutorials/api/coin_timer_keys.h"
#include "tutorials/coin_timer/coin_timer_core_module.h"
#include "tutorials/coin_timer/coin_timer_view.h"
#include "tutorials/tutorial_view.h"

namespace Lexora {
namespace {

// The eleventh level is the first with a coin timer, and it has eight matches.
constexpr int FirstLevel = 11;

class CoinTimerTest : public BoardTest {
 protected:
  CoinTimerSettings& Settings() const { return Get<CoinTimerSettings>(); }
  // Looked up on each call and not kept, because a test may open several levels in one run.
  // Nothing on the way is checked for null, so a level must be open.
  CoinTimerCoreModule& Module() const {
    return *Get<ILevelExecutionCoreSystem>()
                .ExecutionData()
                .Value()
                ->LevelView->GetLevelModule<CoinTimerCoreModule>();
  }
  SpawnState State() const { return Module().State(); }
  // Dereferences the optional unchecked, so call it while a timer is active. Tests that expect
  // none compare ActiveTimer() with nullopt instead.
  const CoinTimerRuntime& Timer() const { return *Module().ActiveTimer(); }
  int Amount(ResourceType type) const { return Get<IResourcesService>().GetAmount(type); }

  // What the screen draws, not what the module holds. The two can differ for a moment: a broken
  // coin is still being animated when its timer has already ended. No badge gives nullopt, which
  // is distinct from a badge with empty text.
  std::optional<std::string> Counter() const {
    for (const ScreenItem& item : game->Items()) {
      if (item.name == "CoinTimer") return item.text;
    }
    return std::nullopt;
  }

  // Two tiles of one row change places: that never completes a row.
  void CleanSwap(const std::string& avoid = "") {
    // Both tiles come from the same row, so each row keeps its set of tiles and the swap costs a
    // move without a match. A row with fewer than two usable tiles is passed over. The tile named
    // by avoid keeps its place.
    for (const auto& row : game->Board().rows) {
      std::vector<std::string> free;
      for (const BoardTile& tile : row) {
        if (!tile.locked && tile.id != avoid) free.push_back(tile.id);
      }
      if (free.size() >= 2) return Swap(free[0], free[1]);
    }
    FAIL() << "No two free tiles share a row";
  }

  // Completes the category of a coin timer's word: a swap for each of its missing tiles.
  void CompleteTimerRow() {
    // Copies, not references: the last swap below ends the timer, and Timer() must not be called
    // after that.
    const std::string word = Timer().WordId, category = Timer().CategoryId;
    const Cell cell = Tile(word).GridIndices();
    for (int column = 0; column < Grid().Grid().Columns(); ++column) {
      // Read again for each column, since the swaps for earlier columns have changed the row. If
      // two of four tiles already belong, two columns are skipped and two swaps are made.
      const std::string here = Grid().Grid()[{cell.row, column}]->Id();
      if (Grid().ParentOf(here) == category) continue;
      for (const Ref<DraggableWidget>& other : Grid().Grid().All()) {
        // A tile of the category that is already in this row must stay, because moving it would
        // fill one gap and open another.
        if (Grid().ParentOf(other->Id()) == category && other->GridIndices().row != cell.row) {
          Swap(other->Id(), here);
          // One tile fills the column, and the swap has just rearranged the grid that this loop
          // walks.
          break;
        }
      }
    }
  }

  // The first eligible level of a player who has not seen the coin timer yet.
  void OpenWithTutorial() {
    SkipTutorials();
    // Must follow SkipTutorials, which marks this tutorial as seen.
    Prefs().SetInt("TutorialProgressCoinTimer", 0);
    Prefs().SetInt("CompletedLevelCount", FirstLevel - 1);
    Start();
    Tap("Play");
    // A fatal failure in a helper returns from the helper alone, so callers wrap this one in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(WaitForView("TutorialUIView"));
  }

  // One match, and then a swap that matches nothing.
  void EarnTimer() {
    // Counted from the steps already done, so that it can earn another timer later in the same
    // level.
    game->PlayToStep(game->Board().stepsDone + 1);
    CleanSwap();
    // The coin need not be there as soon as the swap ends, hence a wait and not a plain check.
    ASSERT_TRUE(game->WaitUntil([&] { return State() == SpawnState::Counting; }));
  }
};

TEST_F(CoinTimerTest, AMatchAndACleanSwapPutABronzeCoinOnAWordThatCountsDownAndPaysWhenItsRowIsDone) {
  OpenLevel(FirstLevel);
  EXPECT_EQ(State(), SpawnState::Idle);
  // Levels are stored as indices from zero, so level 11 is recorded as 10. This happens on
  // opening, before any timer has appeared.
  EXPECT_EQ(Prefs().GetInt("CoinTimerLastPlayedLevel"), FirstLevel - 1);
  CleanSwap();
  EXPECT_EQ(Counter(), std::nullopt) << "Not before the first match";

  EarnTimer();
  EXPECT_EQ(Timer().Tier, CoinTimerTier::Bronze);
  // The full count: the swap that brought the coin is not charged to it.
  EXPECT_EQ(Counter(), "6");
  EXPECT_EQ(Grid().ParentOf(Timer().WordId), Timer().CategoryId);
  EXPECT_THAT(game->TakeSounds(), testing::Contains("coin_timer_start"));

  CleanSwap(Timer().WordId);
  EXPECT_EQ(Counter(), "5");
  EXPECT_THAT(game->TakeSounds(), testing::Contains("coin_timer_tick"));

  const int coins = Amount(ResourceType::Coins), movesBefore = Timer().MovesLeft;
  // Counts the tiles in the word's row that belong elsewhere. CompleteTimerRow spends one swap,
  // and so one move, on each.
  const int swapsNeeded = [&] {
    int missing = 0;
    const Cell cell = Tile(Timer().WordId).GridIndices();
    for (const Ref<DraggableWidget>& tile : Grid().Grid().Row(cell.row)) {
      missing += Grid().ParentOf(tile->Id()) != Timer().CategoryId;
    }
    return missing;
  }();
  // Stops here with a clear message if the board deals a row that is too far from done. With 5
  // moves left, a row that misses 4 tiles passes and one that misses 5 does not.
  ASSERT_LT(swapsNeeded, movesBefore) << "The row could not be done in time";
  CompleteTimerRow();
  // Gives the match and the reward's flight time to finish before the wallet is read.
  game->Wait(3);
  EXPECT_EQ(Module().ActiveTimer(), std::nullopt);
  EXPECT_EQ(Counter(), std::nullopt);
  EXPECT_EQ(Amount(ResourceType::Coins), coins + Settings().Bronze.Amount);
  EXPECT_THAT(game->TakeSounds(), testing::Contains("coin_timer_collect"));
}

TEST_F(CoinTimerTest, SilverAndGoldFollowWithAHintAndALens) {
  OpenLevel(FirstLevel);
  EarnTimer();
  CompleteTimerRow();
  for (const auto& [tier, reward] : {std::pair(CoinTimerTier::Silver, ResourceType::Hints),
                                     std::pair(CoinTimerTier::Gold, ResourceType::Lens)}) {
    const int before = Amount(reward);
    // Silver waits for the third match; gold may follow the silver row at once.
    if (tier == CoinTimerTier::Silver && game->Board().stepsDone < 3) game->PlayToStep(3);
    CleanSwap();
    ASSERT_TRUE(game->WaitUntil([&] { return State() == SpawnState::Counting; })) << NameOf(tier);
    EXPECT_EQ(Timer().Tier, tier);
    // The tier's number is also what GetTierConfig takes to find its settings.
    EXPECT_EQ(Counter(), std::to_string(Settings().GetTierConfig(int(tier)).Moves));
    CompleteTimerRow();
    game->Wait(3);
    EXPECT_EQ(Amount(reward), before + 1) << NameOf(tier);
  }
  // Three tiers at most.
  game->PlayToStep(game->Board().stepsDone + 1);
  // The same match and clean swap that earned the earlier coins; the wait after it gives a fourth
  // one time to appear if it were going to.
  CleanSwap();
  game->Wait(1);
  EXPECT_EQ(Module().ActiveTimer(), std::nullopt);
}

TEST_F(CoinTimerTest, ABronzeTimerThatRunsOutBreaksAndComesBackOneMatchLater) {
  OpenLevel(FirstLevel);
  EarnTimer();
  // With 6 moves this takes the counter from 6 to 0. Timer() is read before each swap, while the
  // timer still runs, and swaps within a row cannot finish the coin's row by accident.
  for (int move = 0; move < Settings().Bronze.Moves; ++move) CleanSwap(Timer().WordId);
  EXPECT_EQ(Module().ActiveTimer(), std::nullopt);
  EXPECT_THAT(game->TakeSounds(), testing::Contains("coin_timer_end"));
  // The timer is over at once, but its badge stays for the breaking animation.
  game->Wait(1);
  EXPECT_EQ(Counter(), std::nullopt) << "The broken coin is gone";

  CleanSwap();
  EXPECT_EQ(Module().ActiveTimer(), std::nullopt) << "Not without another match";
  EarnTimer();
  // Bronze again: a lost coin does not move the player on to silver.
  EXPECT_EQ(Timer().Tier, CoinTimerTier::Bronze);
}

TEST_F(CoinTimerTest, ASilverTimerThatRunsOutEndsTheTimersOfTheLevel) {
  OpenLevel(FirstLevel);
  EarnTimer();
  CompleteTimerRow();
  if (game->Board().stepsDone < 3) game->PlayToStep(3);
  CleanSwap();
  ASSERT_TRUE(game->WaitUntil([&] { return State() == SpawnState::Counting; }));
  for (int move = 0; move < Settings().Silver.Moves; ++move) CleanSwap(Timer().WordId);
  // Disabled and not Idle, so no further match can earn a coin here, whereas a lost bronze may be
  // earned again.
  EXPECT_EQ(State(), SpawnState::Disabled);
}

TEST_F(CoinTimerTest, WhichLevelsHaveTimers) {
  struct Case {
    const char* name;
    int level;
    std::function<void()> setUp;
    SpawnState state;
  };
  // Level 11 has eight matches, so asking for 9 rules it out while 8 lets it through. The forced
  // case takes level 2, which is otherwise too early.
  const std::vector<Case> cases{
      {"eligible", FirstLevel, {}, SpawnState::Idle},
      {"too early", FirstLevel - 1, {}, SpawnState::Disabled},
      {"switched off", FirstLevel, [this] { Settings().Enabled = false; }, SpawnState::Disabled},
      {"too few matches", FirstLevel, [this] { Settings().FromCategories = 9; }, SpawnState::Disabled},
      {"already had one", FirstLevel,
       [this] { CoinTimerProgress::LastPlayedLevelKey.Set(Get<IProgressService>(), FirstLevel - 1); },
       SpawnState::Disabled},
      {"forced", 2, [this] { Get<IGameGenericService>().GameplaySettings().ForceCoinTimer = true; },
       SpawnState::Idle},
  };
  for (const Case& test : cases) {
    // The cases share one settings object, so what an earlier case changed is put back first.
    Settings() = [&] {
      CoinTimerSettings fresh = Settings();
      fresh.Enabled = true;
      fresh.FromCategories = 8;
      return fresh;
    }();
    // The first case runs before the game has started and has nothing to undo. Later ones must
    // forget the last played level: opening level 11 records it, and the next case would then be
    // disabled for that reason and not for its own.
    if (game->IsStarted()) {
      Get<IGameGenericService>().GameplaySettings().ForceCoinTimer = false;
      CoinTimerProgress::LastPlayedLevelKey.Set(Get<IProgressService>(), -1);
    }
    // The eligible case has no set-up, and calling an empty std::function throws.
    if (test.setUp) test.setUp();
    OpenLevel(test.level);
    EXPECT_EQ(State(), test.state) << test.name;
  }
}

TEST_F(CoinTimerTest, ARestartOfTheSameLevelHasNoTimer) {
  OpenLevel(FirstLevel);
  Get<ILevelExecutionCoreSystem>().RestartLevel(false);
  ASSERT_TRUE(game->WaitForBoard());
  // Opening the level has already recorded it as the last one played, so the restart counts as a
  // level that had its chance.
  EXPECT_EQ(State(), SpawnState::Disabled);
}

TEST_F(CoinTimerTest, NoTimerStartsWhenTooFewMatchesWouldRemain) {
  // One of the eight matches is played below, which leaves seven, and a minimum of seven already
  // holds the timer back.
  Settings().MinUnmergedCategories = 7;
  OpenLevel(FirstLevel);
  game->PlayToStep(1);
  CleanSwap();
  game->Wait(1);
  // EarnTimer would not do here, as it waits for a countdown. The state stays Idle: the level is
  // still eligible, but no coin came.
  EXPECT_EQ(State(), SpawnState::Idle);
  EXPECT_EQ(Counter(), std::nullopt);
}

TEST_F(CoinTimerTest, AResourceWithoutAButtonIsPaidAtOnce) {
  Settings().Bronze.Reward = ResourceType::PreHint;
  Settings().Bronze.Amount = 2;
  OpenLevel(FirstLevel);
  // Outside the pre-boost event the wallet turns it into hints.
  const auto held = [&] { return Amount(ResourceType::PreHint) + Amount(ResourceType::Hints); };
  // Both resources are summed, so the check holds whether the wallet keeps the reward as it is or
  // converts it.
  const int before = held();
  EarnTimer();
  CompleteTimerRow();
  game->Wait(1);
  EXPECT_EQ(held(), before + 2);
}

TEST_F(CoinTimerTest, TheBubbleLeansAwayFromTheBoardsEdges) {
  OpenLevel(FirstLevel);
  EarnTimer();
  const std::string word = Timer().WordId;
  const int row = Tile(word).GridIndices().row, columns = Grid().Grid().Columns();
  const float shift = Settings().EdgeArrowShiftX;
  int swaps = 0;
  // Visits an inner column, then the left edge, then the right one, always in the word's own row
  // so that no match interferes.
  for (const auto& [column, lean] :
       {std::pair(1, 0.f), std::pair(0, shift), std::pair(columns - 1, -shift)}) {
    const std::string there = Grid().Grid()[{row, column}]->Id();
    // The word may already stand in the wanted column, and then no move is spent. The number of
    // swaps is kept for the last check.
    if (there != word) {
      Swap(word, there);
      ++swaps;
    }
    game->Tap("CoinTimer");
    game->Wait(0.3);
    const Ref<Node> bubble = Stage::Get().Root().Find("CoinTimerBubble");
    ASSERT_TRUE(bubble);
    const Rect body = bubble->Find("BubbleBody")->WorldRect();
    const float arrow = bubble->Find("Pipka")->Position().x;
    // With its shadow it stays on the canvas, which every window shows whole, and its arrow on the badge.
    EXPECT_GE(body.min.x, CanvasRect.min.x + 12) << "column " << column;
    EXPECT_LE(body.max.x, CanvasRect.max.x - 12) << "column " << column;
    EXPECT_NEAR(arrow, Tile(word).GetNode().Find("CoinTimer")->Position().x, 48) << "column " << column;
    // At the right edge the bubble may have to move further left than the setting says to stay on
    // the canvas, so there the shift is just an upper bound.
    if (column != columns - 1) {
      EXPECT_FLOAT_EQ(bubble->AnchoredPosition().x, lean) << "column " << column;
      // The arrow moves back by as much as the bubble leans, and so keeps pointing at the badge.
      EXPECT_FLOAT_EQ(bubble->Find("Pipka")->AnchoredPosition().x, -lean) << "column " << column;
    } else {
      EXPECT_LE(bubble->AnchoredPosition().x, lean) << "column " << column;
    }
    EXPECT_FLOAT_EQ(bubble->Scale().x, 1);
  }
  // The tap went to the badge, not to the tile below it.
  EXPECT_EQ(Timer().MovesLeft, Settings().Bronze.Moves - swaps);
}

// The swap that completes the coin's row is stored with the reward it wins. A kill before the reward
// is paid (the match that follows, the hint's flight) leaves it owed, and the next level start pays it.
TEST_F(CoinTimerTest, AKillAfterTheWinningSwapLosesNoReward) {
  // Between SQLite and the disk from the next launch on, until the program ends.
  static FaultyDisk disk;
  // The constructor launched the game before the disk existed, so it is launched again to open its
  // data through it.
  Kill();
  int level = FirstLevel;
  for (const auto& [reward, amount] :
       {std::pair(ResourceType::Coins, 50), std::pair(ResourceType::Hints, 1)}) {
    SCOPED_TRACE(NameOf(reward));
    // With 99 moves the countdown cannot run out while the row is being completed.
    SetRemote({{"CoinTimer", fmt::format(R"({{"Bronze": {{"Moves": 99, "Reward": "{}", "Amount": {}}}}})",
                                         NameOf(reward), amount)}});
    // A new level each round, because one that was already played gets no timer.
    OpenLevel(level++);
    EarnTimer();
    const int before = Amount(reward);
    const auto rowDone = [&] {
      // Commits also happen once the timer has ended, when Timer() would dereference an empty
      // optional.
      if (!Module().ActiveTimer()) return false;
      const CoinTimerRuntime& timer = Timer();
      for (const Ref<DraggableWidget>& tile : Grid().Grid().Row(Tile(timer.WordId).GridIndices().row)) {
        if (Grid().ParentOf(tile->Id()) != timer.CategoryId) return false;
      }
      return true;
    };
    // Nothing reaches the file after the commit of the winning swap.
    bool won = false;
    // The order of the two lines lets the winning commit through. At that commit won is still
    // false, so the disk stays usable and won is then set; the next commit finds it set and fills
    // the disk. Once set it stays set, even after the timer is gone and rowDone gives false.
    Prefs().SetBeforeCommit([&] {
      if (won) disk.full = true;
      won = won || rowDone();
    });
    CompleteTimerRow();
    game->Wait(3);
    // The hook holds references to locals of this round, so it must go before they do.
    Prefs().SetBeforeCommit({});
    ASSERT_TRUE(won);
    EXPECT_EQ(Amount(reward), before + amount) << "paid in play";
    // The failed writes were logged, and Kill closes the game, which fails the test on errors
    // still waiting.
    TakeErrors();
    // The folder is copied as it stands, before anything else could be written.
    disk.full = false;
    Kill();
    // The cloud copy went on being saved past the kill, and would be offered at the start.
    std::filesystem::remove_all(DataPath("cloud"));
    Start();
    Tap("Play");
    ASSERT_TRUE(game->WaitForBoard());
    game->Wait(1);
    EXPECT_EQ(Amount(reward), before + amount) << "after the kill";
    // The record is cleared with the payment, or each later level start would pay again.
    EXPECT_EQ(Prefs().GetString(CoinTimerProgress::OwedRewardKey.Name()), "");
    TakeErrors();
    // Remote values are read at a start, so the next round's reward needs a new run.
    Quit();
  }
}

// An owed reward is bounded as the settings that it was won from are: a larger one is refused and logged.
TEST_F(CoinTimerTest, AnOwedRewardPastAnyRewardIsNotPaid) {
  // The largest amount is still paid, and one more is refused.
  const struct {
    int amount;
    bool paid;
  } cases[] = {{LiveOpsReward::MostAmount, true},
               {LiveOpsReward::MostAmount + 1, false},
               {std::numeric_limits<int>::max(), false}};
  int level = FirstLevel;
  OpenLevel(level++);
  for (const auto& [amount, paid] : cases) {
    SCOPED_TRACE(amount);
    // Plants the record that a kill would have left behind; opening the next level then settles
    // it.
    Get<IProgressService>().SetString(CoinTimerProgress::OwedRewardKey.Name(),
                                      fmt::format(R"({{"Reward":"Coins","Amount":{}}})", amount));
    const int before = Amount(ResourceType::Coins);
    OpenLevel(level++);
    // A refused amount is not added even here, so the largest int cannot overflow the sum.
    EXPECT_EQ(Amount(ResourceType::Coins), before + (paid ? amount : 0));
    // A refused record is erased too, and so is not met again at the next level.
    EXPECT_EQ(Prefs().GetString(CoinTimerProgress::OwedRewardKey.Name()), "");
    const Strings errors = TakeErrors();
    EXPECT_EQ(errors.size(), paid ? 0u : 1u) << testing::PrintToString(errors);
    if (!paid) EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("CoinTimerOwedReward")));
  }
}

TEST_F(CoinTimerTest, TheFirstTimerComesAtOnceAndItsTutorialExplainsIt) {
  ASSERT_NO_FATAL_FAILURE(OpenWithTutorial());
  // The tutorial needs a coin to explain, so neither the match nor the clean swap is asked for.
  EXPECT_EQ(Timer().Tier, CoinTimerTier::Bronze) << "On the board before any move";
  Tap("Next");
  Tap("Next");
  ASSERT_TRUE(WaitForView("TutorialUIView", false));
  EXPECT_EQ(Prefs().GetInt("TutorialProgressCoinTimer"), 1);
  EXPECT_TRUE(game->WaitForBoard());
}

// The first-play screen and the coin timer's tutorial are one kind of popup, of which one opens at a time.
TEST_F(CoinTimerTest, ItsTutorialWaitsForTheFirstPlayScreenToClose) {
  // SkipTutorials is not used, as it would mark the first-play screen as seen as well.
  Prefs().SetInt("CompletedLevelCount", FirstLevel - 1);
  Prefs().SetInt("LanguageTutorialKey", 3);
  Start();
  Tap("Play");
  ASSERT_TRUE(WaitForView("TutorialUIView"));
  for (int page = 0; page < 3; ++page) Tap("Next");
  // Both tutorials open under the same view name, so the text is what tells that the second one
  // has come.
  ASSERT_TRUE(game->WaitUntil([&] { return Shows("Timed coin"); }));
  Tap("Next");
  Tap("Next");
  ASSERT_TRUE(WaitForView("TutorialUIView", false));
  EXPECT_EQ(Prefs().GetInt("TutorialProgress"), 1);
  EXPECT_EQ(Prefs().GetInt("TutorialProgressCoinTimer"), 1);
  EXPECT_TRUE(game->WaitForBoard()) << "The board is free again";
}

TEST_F(CoinTimerTest, TheCountdownDemoCountsEverySwapAndBreaksTheCoin) {
  ASSERT_NO_FATAL_FAILURE(OpenWithTutorial());
  Tap("Next");
  const auto demo = [&] {
    for (const Ref<CoinTimerView>& view : Stage::Get().Root().GetAllInChildren<CoinTimerView>()) {
      // The board behind the popup has a coin timer badge of its own, so the demo's is picked by
      // its parent.
      if (view->IsActiveAndEnabled() && view->GetNode().GetInParent<TutorialUIView>()) return view;
    }
    return Ref<CoinTimerView>();
  };
  const auto counter = [&] {
    const auto& texts = demo()->GetNode().GetAllInChildren<Text>();
    return texts.empty() ? "" : texts[0]->GetText();
  };
  // A swap takes 3.6 s and counts at 2.2 s; the first begins 0.6 s after the coin.
  game->Wait(0.3);
  ASSERT_TRUE(demo());
  EXPECT_EQ(counter(), "3");
  // Counts fall about 2.8, 6.4 and 10.0 s after the coin, and the checks come at about 3.9, 7.5
  // and 11.1 s, a good second after each.
  for (const std::string moves : {"2", "1", "0"}) {
    game->Wait(3.6);
    EXPECT_EQ(counter(), moves);
  }
  // By now, at about 12.7 s, the third swap has ended, at 11.4 s, and the coin has broken.
  game->Wait(1.6);
  EXPECT_FALSE(demo()->GetNode().Find("Coin")->ActiveSelf()) << "The whole coin is gone";
  game->Wait(1.5);
  EXPECT_EQ(counter(), "3") << "The next round starts with a whole coin";
}

TEST_F(CoinTimerTest, ABumpEndsThePopAndABreakEndsTheBadge) {
  OpenLevel(FirstLevel);
  const Ref<CoinTimerView> badge = BuildGoldCoinTimer(Stage::Get().Root());
  Node& coin = *badge->GetNode().Children().front();
  badge->PlaySpawnAnimation();
  game->Wait(0.1);
  // Starts while the pop is still running. Were the pop not stopped, both would write the coin's
  // scale; the later check, half a second on, catches a pop that outlives the bump.
  badge->PlayTickAnimation();
  game->Wait(0.2);
  EXPECT_FLOAT_EQ(coin.Scale().x, 1);
  game->Wait(0.5);
  EXPECT_FLOAT_EQ(coin.Scale().x, 1) << "Nothing of the pop is left";

  int ended = 0;
  badge->PlayDestroyAnimation([&] { ++ended; });
  // The badge is still there at 0.7 s and gone at 0.8 s, which brackets the animation's length.
  // The reference turns false when the badge is destroyed, so it does not keep it alive.
  game->Wait(0.7);
  EXPECT_TRUE(badge);
  game->Wait(0.1);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(badge);
}

TEST(CoinTimerSettingsTest, ARemoteDocumentChangesOnlyWhatItNames) {
  struct Case {
    const char* document;
    std::function<void(const CoinTimerSettings&)> expect;
  };
  // Untouched defaults, against which fields that a document leaves out are compared.
  const CoinTimerSettings authored;
  const std::vector<Case> cases{
      {R"({"Silver": {"Reward": "PreHint", "Moves": 7}})",
       [&](const CoinTimerSettings& settings) {
         EXPECT_EQ(settings.Silver.Reward, ResourceType::PreHint);
         EXPECT_EQ(settings.Silver.Moves, 7);
         EXPECT_EQ(settings.Silver.Amount, authored.Silver.Amount);
       }},
      // A reward is a name; a number, an unknown name or an empty one is skipped, and the rest applies.
      {R"({"Gold": {"Reward": 1, "Amount": 3}})",
       [&](const CoinTimerSettings& settings) {
         // The bad reward keeps its default, while the amount beside it is still applied.
         EXPECT_EQ(settings.Gold.Reward, ResourceType::Lens);
         EXPECT_EQ(settings.Gold.Amount, 3);
       }},
      {R"({"Gold": {"Reward": "Gems", "Moves": 2}, "Bronze": {"Reward": ""}})",
       [&](const CoinTimerSettings& settings) {
         EXPECT_EQ(settings.Gold.Reward, ResourceType::Lens);
         EXPECT_EQ(settings.Gold.Moves, 2);
         EXPECT_EQ(settings.Bronze.Reward, ResourceType::Coins);
       }},
      {R"({"Enabled": null, "FromLevel": 4, "SpawnDelay": 0.5, "Gold": null})",
       [&](const CoinTimerSettings& settings) {
         // Null counts as not named, for a single value and for a whole tier alike.
         EXPECT_TRUE(settings.Enabled);
         EXPECT_EQ(settings.FromLevel, 4);
         EXPECT_FLOAT_EQ(settings.SpawnDelay, 0.5f);
         EXPECT_EQ(settings.Gold.Moves, authored.Gold.Moves);
       }},
  };
  for (const Case& test : cases) {
    // Fresh for each case, so that no document builds on the one before.
    const auto settings = std::make_shared<CoinTimerSettings>();
    CoinTimerSettingsSerializable(settings).DeserializeJson(JsonDocument::Parse(test.document).Root());
    SCOPED_TRACE(test.document);
    test.expect(*settings);
  }
  const auto settings = std::make_shared<CoinTimerSettings>();
  CoinTimerSettingsSerializable twin(settings);
  // Rewards are written as names, the same form that reading accepts.
  EXPECT_NE(twin.SerializeJson().find(R"("Silver":{"Moves":5,"Reward":"Hints","Amount":1})"),
            std::string::npos)
      << twin.SerializeJson();
  // Unlike a reward, a move count of the wrong type is not skipped but throws.
  EXPECT_THROW(twin.DeserializeJson(JsonDocument::Parse(R"({"Bronze": {"Moves": "six"}})").Root()),
               JsonError);
}

}  // namespace
}  // namespace Lexora
