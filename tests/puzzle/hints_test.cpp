/*
 * Tests the two kinds of help on a puzzle board, hints that colour pairs of tiles and the lens
 * that names categories, together with the coins, colours and panel texts tied to them. The
 * fixture opens a known deal of level 4 and then fixes the balances, so a cost shows as a plain
 * difference. Several cases kill the game or reopen a level to see which help is restored from the
 * stored progress and which is dropped.
 */
#include "framework/progress/progress_keys.h"
#include "kit/views/i_ui_service.h"
#include "player_data/api/i_resources_service.h"
#include "puzzle/api/gameplay_settings.h"
#include "puzzle/api/i_coin_core_system.h"
#include "puzzle/api/i_game_generic_service.h"
#include "puzzle/api/i_hint_core_system.h"
#include "puzzle/board/category_colors.h"
#include "screens/api/core_hud_view_model.h"
#include "screens/api/resource_button.h"
#include "support/board_test.h"

namespace Lexora {
namespace {

class Hints : public BoardTest {
 protected:
  void SetUp() override {
    SaveBoard(4, Level4::Deal);
    OpenLevel(4);
    // Set after opening, so that each test counts from 20 hints and 5 lenses.
    Wallet().Set(ResourceType::Hints, 20);
    Wallet().Set(ResourceType::Lens, 5);
  }
  IResourcesService& Wallet() { return Get<IResourcesService>(); }
  IHintCoreSystem& System() { return Get<IHintCoreSystem>(); }
  // Locked tiles are left out, since they may carry a colour without a hint having been spent on
  // them.
  Strings Colored() {
    Tiles tiles = Grid().Grid().All();
    std::erase_if(tiles, [](const auto& tile) { return !tile->HasColor() || tile->IsLocked(); });
    return IdsOf(tiles);
  }
  bool IsGlowing(ResourceType type) {
    const auto glow = ResourceButton::Find(Get<IUIService>(), type)->GetNode().Find("Glow");
    return glow->ActiveSelf();
  }
};

TEST_F(Hints, ColourNewPairsAcrossRowsAndCostNothingWhenNoneIsLeft) {
  Tap("Hint");
  EXPECT_EQ(Colored(), Strings({"Eye", "Mouth"}));
  Tap("Hint");
  EXPECT_EQ(Colored(), Strings({"Eye", "Football", "Mouth", "Tennis"}));
  EXPECT_EQ(Tile("Eye").GetColor(), Tile("Mouth").GetColor());
  EXPECT_NE(Tile("Eye").GetColor(), Tile("Tennis").GetColor());

  // Twelve taps in all, but the 16 coloured tiles are 8 pairs, so 8 hints are paid, 20 - 8 = 12,
  // and the last four taps are free.
  for (int i = 0; i < 10; ++i) Tap("Hint");
  EXPECT_EQ(Colored().size(), 16);
  EXPECT_EQ(Wallet().GetAmount(ResourceType::Hints), 12);
  EXPECT_EQ(game->FindTappable("Hint")->text, "12");
}

TEST_F(Hints, AndTheLensSurviveAKillWithoutWhatNoLongerFits) {
  Tap("Hint");
  Tap("Lens");
  Kill();
  OpenLevel(4);
  EXPECT_EQ(Colored(), Strings({"Eye", "Mouth"}));
  EXPECT_TRUE(Shows("Face") && Shows("Sports"));
  // Restoring the lens does not charge for it again: 5 less the one tap is still 4.
  EXPECT_EQ(Wallet().GetAmount(ResourceType::Lens), 4);

  // Stored lists may name words the board no longer has, or repeat a category. After the next move
  // the lists read back without the unknown names and with the repeated category once.
  ProgressKeys::HintData.Set(Get<IProgressService>(), {"Gone", "Golf", "Knee", "Tennis"});
  ProgressKeys::LensData.Set(Get<IProgressService>(), {"Gone", "Sports", "Sports"});
  OpenLevel(4);
  Swap("Cucumber", "Ant");
  EXPECT_EQ(ProgressKeys::HintData.Get(Get<IProgressService>()), Strings({"Golf", "Tennis"}));
  EXPECT_EQ(ProgressKeys::LensData.Get(Get<IProgressService>()), Strings({"Sports"}));

  // Help belongs to one board: after it is cleaned, another level must open with no lens and end
  // up with no stored hints.
  CleanLevelSaveData(Get<IProgressService>());
  OpenLevel(5);
  EXPECT_FALSE(System().HasActiveLens());
  EXPECT_TRUE(Shows("Level 5") && game->FindTappable("Lens"));
  game->PlayToStep(1);
  EXPECT_EQ(ProgressKeys::HintData.Get(Get<IProgressService>()), Strings());
}

TEST_F(Hints, TheUpperPanelShowsACollapseOverTheLensOverTheTitle) {
  EXPECT_TRUE(Shows("Level 4") && Shows("0/5"));
  Tap("Lens");
  game->Wait(0.3);
  EXPECT_TRUE(Shows("Sports") && !Shows("Level 4"));
  EXPECT_FALSE(game->FindTappable("Lens"));

  // This completes a row, and its card covers the lens text without ending the lens.
  Swap("Mouth", "Football");
  EXPECT_FALSE(Shows("Sports"));
  // Dropping a tile on itself leaves the board as it is; the lens must be back afterwards.
  Swap("Bee", "Bee");
  EXPECT_TRUE(Shows("Sports"));

  const auto hud = Get<IUIService>().TryGetModel<CoreHudUIViewModel>();
  // An ad break hides lens and title alike, and switching that one state off again must not end
  // the lens beneath it.
  hud->SetUpperPanelState(UpperPanelState::AdBreak, true);
  EXPECT_FALSE(Shows("Sports") || Shows("Level 4"));
  hud->SetUpperPanelState(UpperPanelState::AdBreak, false);

  while (System().HasActiveLens()) game->PlayMove();
  game->Wait(1);
  EXPECT_TRUE(Shows("Level 4"));
}

TEST_F(Hints, ALensWithNothingToShowLeavesItsButtonAlive) {
  // With all tiles locked there is no category left to reveal. The tap still costs one lens, but
  // no lens stays active, so the title and the button remain.
  for (const Ref<DraggableWidget>& tile : Grid().Grid().All()) tile->SetLocked(true);
  Tap("Lens");
  EXPECT_EQ(Wallet().GetAmount(ResourceType::Lens), 4);
  EXPECT_TRUE(Shows("Level 4") && game->FindTappable("Lens"));
}

TEST_F(Hints, AreLockedOnTheFirstLevelUnderACaptionInThePlayersLanguage) {
  OpenLevel(1);
  EXPECT_FALSE(game->FindTappable("Hint") || game->FindTappable("Lens"));
  EXPECT_TRUE(Shows("Level 2"));
  // Selected while the level is open, so a caption already on screen has to follow the language.
  StringTables::Get().Select("ru");
  game->Wait(0.1);
  EXPECT_TRUE(Shows("Уровень 2"));
}

TEST_F(Hints, AnIdlePlayerIsNudgedTowardsTheHelpTheyHave) {
  Get<IGameGenericService>().GameplaySettings().HintsHighlightDelay = 2;
  // Using a hint starts the idle time afresh: no glow after 1.9 seconds, but glow by 2.1, with the
  // delay of 2 set above.
  Tap("Hint");
  game->Wait(1.9);
  EXPECT_FALSE(IsGlowing(ResourceType::Hints));
  game->Wait(0.2);
  EXPECT_TRUE(IsGlowing(ResourceType::Hints));

  // With no hints left the glow must move to the lens, and the next swap puts it out.
  Wallet().Set(ResourceType::Hints, 0);
  game->Wait(8.5);
  EXPECT_TRUE(IsGlowing(ResourceType::Lens) && !IsGlowing(ResourceType::Hints));
  Swap("Cucumber", "Ant");
  EXPECT_FALSE(IsGlowing(ResourceType::Lens));
}

TEST_F(Hints, ACoinLeadsThemAndIsPaidOnceWhenItsRowMatches) {
  ICoinCoreSystem& coins = Get<ICoinCoreSystem>();
  const int balance = Wallet().GetAmount(ResourceType::Coins);
  std::vector<Vec2> collected;
  const auto note = [&](const CoinCollectedInfo& info) { collected.push_back(info.CollectWorldPosition); };
  // The largest coin has false as its fourth argument and does not steer the help; the one worth 7
  // has true and puts its word and category first. The third coin is withdrawn at once, so its 100
  // must never be paid.
  coins.RegisterCoin("Golf", "Sports", 1000, false, note);
  coins.RegisterCoin("Broccoli", "Vegetables", 7, true, note);
  coins.Unregister(coins.RegisterCoin("Carrot", "Vegetables", 100, true, note));

  const HintPair pair = *System().TryGetHintPair();
  EXPECT_EQ(IdsOf({pair.first, pair.second}), Strings({"Broccoli", "Cucumber"}));
  EXPECT_EQ(System().GetLensTargets(), Strings({"Vegetables", "Face"}));

  Swap("Cucumber", "Ant");
  game->Wait(3);
  EXPECT_EQ(collected, std::vector{Tile("Aubergine").GetNode().Position()});
  // Just the 7 is added, and one position was noted, so the row pays once although its coin could
  // be seen by several tiles.
  EXPECT_EQ(Wallet().GetAmount(ResourceType::Coins), balance + 7);
  // That row was not matched, so its coin stays until the level is opened again.
  EXPECT_TRUE(coins.IsWordOccupied("Golf"));
  OpenLevel(4);
  EXPECT_FALSE(coins.IsWordOccupied("Golf"));
}

TEST_F(Hints, ALensRightAfterACollapseTakesThePlaceOfItsCard) {
  Swap("Mouth", "Football");
  // The lens comes after the collapse here, so it is not kept waiting behind the card as an
  // earlier lens would be.
  Tap("Lens");
  game->Wait(0.3);
  EXPECT_TRUE(Shows("Sports"));
}

TEST_F(Hints, AndPanelsKeepTheirColoursThroughAKill) {
  // Maps each coloured tile to the colour index of its category, which makes the colours
  // comparable across two runs.
  const auto colors = [this] {
    std::map<std::string, int> byId;
    for (const Ref<DraggableWidget>& tile : Grid().Grid().All()) {
      if (tile->HasColor()) byId[tile->Id()] = Grid().GetColor(Grid().ParentOf(tile->Id())).index;
    }
    return byId;
  };
  Swap("Cucumber", "Ant");
  Swap("Mouth", "Football");
  for (const char* name : {"Lens", "Hint", "Hint", "Hint"}) Tap(name);
  const auto before = colors();
  // Stops here if colours are missing, as two empty maps would also compare equal.
  ASSERT_EQ(before.size(), 10);

  // With another seed, colours drawn anew could differ, so equality shows that they were restored.
  ++options.seed;
  Kill();
  OpenLevel(4);
  EXPECT_EQ(colors(), before);
}

TEST_F(Hints, NeverShareAColourOnALevelWithMoreCategoriesThanColours) {
  // Four categories, three colours, starting at index 1. Colours are given out on first request,
  // not in list order: D gets 1, B gets 2, and A wraps round to 0. Releasing D frees 1 for C,
  // while A keeps the colour it has.
  CategoryColors colors({"A", "B", "C", "D"}, 3, 1);
  EXPECT_EQ(colors.Get("D").index, 1);
  EXPECT_EQ(colors.Get("B").index, 2);
  EXPECT_EQ(colors.Get("A").index, 0);
  colors.Release("D");
  EXPECT_EQ(colors.Get("A").index, 0);
  EXPECT_EQ(colors.Get("C").index, 1);
}

}  // namespace
}  // namespace Lexora
