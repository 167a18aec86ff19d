/*
 * Covers the popup that offers help when hints or lenses run out in a level, through coins, a
 * watched ad or a real purchase from the sale pages. Tests empty the wallet with StartWithNothing,
 * open the popup from the level's buttons and compare the exact balance. The sale is chosen when
 * the popup opens, so tests close and reopen it to see a change.
 */
#include "engine/scene/stage.h"
#include "engine/ui/scroll_view.h"
#include "monetisation/modules/extra_sale_settings.h"
#include "support/purchase_test.h"

namespace Lexora {
namespace {

using enum ResourceType;

class ResourcesPopup : public PurchaseTest {
 protected:
  void StartWithNothing(int coins = 0) {
    OpenLevel(12);
    // The wallet is changed after the level has opened, in the running game, so the amounts the
    // level began with do not matter.
    Wallet().Set(Coins, coins);
    Wallet().Set(Hints, 0);
    Wallet().Set(Lens, 0);
  }
  void Open(const std::string& button = "Hint") {
    Tap(button);
    ASSERT_TRUE(WaitForView("ResourcesUIView"));
    game->Wait(1);
  }
  void Close() {
    Tap("Close");
    ASSERT_TRUE(WaitForView("ResourcesUIView", false));
  }
  // Takes the first pager on the stage without a null check, so the popup must be open.
  static Pager& Strip() { return *Stage::Get().Root().GetInChildren<Pager>(); }
};

TEST_F(ResourcesPopup, SellsForCoinsAndLeadsToTheShopWhenTheyAreShort) {
  StartWithNothing(124);
  Open("Lens");
  EXPECT_FALSE(game->FindTappable("Coins"));
  Tap("Buy");
  ASSERT_TRUE(WaitForView("ResourcesUIView", false));
  // One lens costs 50: 124 leaves 74.
  EXPECT_EQ(Owned(), Goods({74, 0, 1}));
  EXPECT_TRUE(game->FindTappable("Coins"));

  Open();
  // 74 coins are too few, so the tap leads to the shop. The popup stays underneath, and after the
  // free coins the same button sells three hints, leaving 24.
  Tap("Buy");
  ASSERT_TRUE(WaitForView("ShopUIView"));
  Tap("Claim");
  Tap("Close");
  ASSERT_TRUE(WaitForView("ShopUIView", false));
  Tap("Buy");
  ASSERT_TRUE(WaitForView("ResourcesUIView", false));
  EXPECT_EQ(Owned(), Goods({24, 3, 1}));
}

TEST_F(ResourcesPopup, AnAdGivesOneAndClosesIt) {
  StartWithNothing();
  Get<IAdsService>().SetSkipAds(true);
  Open();
  Tap("Watch");
  ASSERT_TRUE(WaitForView("ResourcesUIView", false));
  EXPECT_EQ(Owned(), Goods({0, 1, 0}));
}

TEST_F(ResourcesPopup, TheSaleFollowsTheLargestPurchase) {
  StartWithNothing();
  Open();
  EXPECT_TRUE(Shows("x400"));
  Buy("coins4");
  // The smaller purchase afterwards must leave the stored top at 4.
  Buy("coins2");
  Close();
  EXPECT_EQ(Prefs().GetInt("TopCoins"), 4);

  Open();
  EXPECT_TRUE(Shows("x14000") && !Shows("x1100"));
  Tap("BuyBundle");
  Answer("Buy");
  // From an empty wallet, coins4, coins2 and the bundle together make 10700 coins.
  EXPECT_EQ(Owned(), Goods({5200 + 1100 + 4400, 60, 20}));
}

TEST_F(ResourcesPopup, TheSaleTurnsOnceUnlessTouched) {
  SetRemote({{"ExtraSaleSettings", R"({"SaleList": ["packs", "bundle_small", "bundle_flex"]})"}});
  StartWithNothing();
  Open();
  // The strip moves on by one page between checks and stays on the last of the three; it does not
  // return to the first.
  for (const int page : {0, 1, 2, 2, 2}) {
    EXPECT_EQ(Strip().CurrentPage(), page);
    game->Wait(3.4);
  }
  Close();

  Open();
  // A touch stops the turning for good, even if the purchase is declined: 8 seconds would
  // otherwise be enough for two pages.
  Tap("BuyPack");
  Answer("Decline");
  TakeErrors();
  game->Wait(8);
  EXPECT_EQ(Strip().CurrentPage(), 0);
}

TEST_F(ResourcesPopup, TheSaleSkipsWhatItCannotSell) {
  Prefs().SetInt("TopCoins", 40);
  StartWithNothing();
  ExtraSaleSettingsSerializable twin(game->Services().ResolveShared<ExtraSaleSettings>());
  // The order matters. Each document changes only the names it contains, so the second and third
  // still use the sale list of the first, and the fifth that of the fourth.
  const std::pair<const char*, int> cases[] = {
      {R"({"SaleList": ["packs_flex"]})", 0},
      {R"({"FlexPacks": [["coins1"], null]})", 0},
      {R"({"FlexPacks": [null, ["coins1"]], "Labels": [null, 9, 1, 1, 1]})", 1},
      {R"({"SaleList": [null, "sale", "bundle_gone", "packs"], "Packs": ["gone", "hints_10"]})", 0},
      {R"({"Packs": [null, "coins1", "coins2", "coins3", "coins4"]})", 1},
  };
  for (const auto& [document, pages] : cases) {
    twin.DeserializeJson(JsonDocument::Parse(document).Root());
    Open();
    EXPECT_EQ(Strip().PageCount(), pages) << document;
    Close();
  }
}

}  // namespace
}  // namespace Lexora
