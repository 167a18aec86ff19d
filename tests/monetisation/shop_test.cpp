/*
 * Drives the shop in a running game: opens it from the menu or over a level, presses its buttons
 * and checks what the player then owns. Press and Lists reach the elements through Screen, which
 * needs an open shop. The cases steer the shop from outside by moving the wall clock, cutting the
 * connection, or writing preferences and remote settings before the start. Owned amounts are
 * totals and not gains, coins first and hints second, counted from a start of 100, 5 and 3.
 */
#include "engine/platform/device.h"
#include "engine/scene/stage.h"
#include "engine/ui/scroll_view.h"
#include "kit/style.h"
#include "kit/views/i_ui_service.h"
#include "monetisation/api/shop_view.h"
#include "monetisation/shop/product_elements.h"
#include "monetisation/shop/shop_service.h"
#include "monetisation/shop/shop_templates.h"
#include "platform_services/api/i_localization_service.h"
#include "support/purchase_test.h"

namespace Lexora {
namespace {

using namespace std::chrono_literals;

class Shop : public PurchaseTest {
 protected:
  IShopService& Service() const { return Get<IShopService>(); }
  std::string DailyBundle() const { return Service().ActiveOffer().Value().Data->Name; }

  void Open() {
    Tap("Shop");
    game->Step(2);
    ASSERT_TRUE(IsOpen("ShopUIView"));
  }
  void StartInShop() {
    StartAtHome();
    Open();
  }
  // Both lookups are dereferenced as they come, so this may be called only while the shop is open.
  Node& Screen() const {
    return Get<IUIService>().TryGetView(*Get<IUIService>().TryGetModel<ShopUIViewModel>())->GetNode();
  }
  bool Lists(const std::string& element) const {
    // An element that was never built and one that is hidden both count as not listed.
    const Ref<Node> node = Screen().Find(element);
    return node && node->ActiveInHierarchy();
  }
  // Scrolls to the element and taps its first button of that name.
  void Press(const std::string& element, const std::string& button = "Buy") {
    const Node& node = *Screen().Find(element)->Find(button);
    // Several elements have a button named "Buy", so the tap goes to a position instead of a name.
    // The position is read after the scroll and one step, since before them it would be the old
    // place.
    Screen().GetInChildren<ScrollView>()->Reveal(node);
    game->Step();
    game->Tap(game->ToPixel(node.Position()));
  }
  void FinishAd() {
    // Waits for "Skip" to appear before waiting for it to go. The second wait alone would pass at
    // once if the ad had not come up yet.
    ASSERT_TRUE(game->WaitUntil([&] { return game->FindTappable("Skip").has_value(); }));
    ASSERT_TRUE(game->WaitUntil([&] { return !game->FindTappable("Skip"); }));
    Tap("Close");
    game->Step(3);
  }
};

TEST_F(Shop, IsATabOfTheMenuAndAScreenOverALevel) {
  StartInShop();
  EXPECT_TRUE(Mentions(TakeCalls("product_analytics"), R"("Shop":"Menu_Shop")"));
  // As a tab of the menu the shop has no "Close"; over a level, below, that button is the way
  // back.
  EXPECT_FALSE(game->FindTappable("Play") || game->FindTappable("Close"));
  Tap("Settings");
  Tap("Close");
  Tap("Home");
  EXPECT_FALSE(IsOpen("ShopUIView"));

  OpenLevel(4);
  for (const auto& [button, placement] : {std::pair("Coins", "Core_Coin"), std::pair("Shop", "Core_Shop")}) {
    Tap(button);
    game->Step(2);
    EXPECT_TRUE(Mentions(TakeCalls("product_analytics"), placement));
    EXPECT_FALSE(game->FindTappable("Hint") || game->FindTappable("Settings"));
    // The drag runs across the board under the shop. An unchanged row shows that the covered tiles
    // take no input.
    const Strings row = Row(1);
    game->Drag(game->ToPixel(Tile(row[0]).GetNode().Position()),
               game->ToPixel(Tile(row[3]).GetNode().Position()));
    game->Wait(1);
    EXPECT_EQ(Row(1), row);
    Tap("Close");
    EXPECT_FALSE(IsOpen("ShopUIView"));
  }
}

TEST_F(Shop, SellsPacksBundlesAndTheAdRemoval) {
  StartInShop();
  for (const char* element : {"coins1", "bundle_small", "no_ads", "bundle_daily_hints"}) {
    Press(element);
    Answer("Buy");
    game->Wait(3);
    // Of the four, only the coin pack can be bought again at once, so it alone stays in the list.
    EXPECT_EQ(Lists(element), element == std::string("coins1")) << element;
  }
  // Sums over the four purchases: 1750 coins, 32 hints and 4 of the third kind on top of the
  // starting goods.
  EXPECT_EQ(Owned(), Goods({1850, 37, 7}));
  EXPECT_TRUE(Shows("1850"));

  Tap("Home");
  Open();
  // Opening the shop anew brings the small bundle back and shows the next daily bundle, while the
  // ad removal is gone for good.
  EXPECT_TRUE(Lists("bundle_small") && Lists("bundle_daily_lenses"));
  EXPECT_FALSE(Lists("no_ads"));
}

TEST_F(Shop, ACoinPriceIsTakenTogetherWithItsGrant) {
  StartInShop();
  // The price is 225, so 224 is the largest balance that must be refused, and nothing may change.
  Wallet().Set(ResourceType::Coins, 224);
  Press("hints_10");
  EXPECT_EQ(Owned(), Goods({224, 5, 3}));

  Wallet().Add(ResourceType::Coins, 1);
  int commits = 0;
  // Counts the commits to storage. Payment and grant have to share a single one, or a run that
  // ended between two commits would keep one half without the other.
  Prefs().SetBeforeCommit([&] { ++commits; });
  Press("hints_10");
  EXPECT_EQ(commits, 1);
  Kill();
  StartAtHome();
  // Read after a new start, so these are the stored values: 225 - 225 = 0 coins and 5 + 10 = 15
  // hints.
  EXPECT_EQ(Owned(), Goods({0, 15, 3}));
}

TEST_F(Shop, AGiftIsClaimedOnceADayAndComesBackAtMidnight) {
  // Twenty seconds before midnight. Opening the shop and claiming use up a little of that, so the
  // countdown below stands between 10 and 19 seconds, and its last digit is left out of the check.
  WallClock::Get().Set(StartOfDay(Clock::UtcNow()) + 23h + 59min + 40s);
  StartInShop();
  Press("ShopFreeCoins", "Claim");
  EXPECT_EQ(Owned()[0], 125);
  EXPECT_TRUE(Service().HasTimeStampToday("ShopFreeCoins"));
  EXPECT_FALSE(game->FindTappable("Claim"));
  EXPECT_TRUE(Shows("00:00:1"));

  // Stamps the two ad gifts as used without playing an ad, because free items count as available
  // while one of the three is left.
  for (const char* key : {"ShopAdCoins", "ShopAdHints"}) Service().SetTimeStamp(key);
  EXPECT_FALSE(Service().AreFreeItemsAvailable().Value());
  game->Wait(21);
  EXPECT_TRUE(Service().AreFreeItemsAvailable().Value());
  EXPECT_TRUE(Screen().Find("Claim")->ActiveSelf());
  // Midnight only offers the gift again; the coins stay at 125 until it is claimed.
  EXPECT_EQ(Owned()[0], 125);
}

TEST_F(Shop, TheFreeButtonsShareOneSizeWithRoomAtTheirSidesAndTheTitleClearsTheCounter) {
  StartInShop();
  // Joins the children's rectangles from left to right and keeps the height of the first one, as
  // only the sides are compared. The node must have at least one child.
  const auto span = [](const Node& node) {
    Rect all = node.Children().front()->WorldRect();
    for (const auto& child : node.Children()) {
      const Rect r = child->WorldRect();
      all = {{std::min(all.min.x, r.min.x), all.min.y}, {std::max(all.max.x, r.max.x), all.max.y}};
    }
    return all;
  };
  ILocalizationService& localization = Get<ILocalizationService>();
  for (const LocaleModel& locale : localization.GetAvailableLocales()) {
    localization.SetSelectedLocale(locale);
    game->Step(3);
    std::vector<float> sizes;
    for (const Ref<Text>& label : Screen().GetAllInChildren<Text>()) {
      const Node& node = label->GetNode();
      if (node.Tag() != FreeLabelTag || !node.ActiveInHierarchy()) continue;
      sizes.push_back(label->Metrics().fontSize);
      if (node.Parent()->Parent()->Name() != "Watch") continue;
      // The video icon and the word, side by side.
      const Rect face = span(*node.Parent()), button = node.Parent()->Parent()->WorldRect();
      EXPECT_GE(std::min(face.min.x - button.min.x, button.max.x - face.max.x), Kit::Space::M - 0.5f)
          << locale.ShortName;
    }
    // Stops here if a label is missing, because sizes.front() below needs a filled list.
    ASSERT_EQ(sizes.size(), 3u) << locale.ShortName;
    for (const float size : sizes) EXPECT_NEAR(size, sizes.front(), 0.01f) << locale.ShortName;

    const Ref<Text> title = Screen().Find("Settings")->Parent()->GetInChildren<Text>();
    // Built from the measured size of the text, as the node's own rectangle need not end where the
    // words do.
    const Rect words = Rect::Around(title->GetNode().WorldRect().Center(), title->Metrics().size);
    const Rect counter = Stage::Get().Root().Find("Coins")->WorldRect();
    // One of the two differences is the gap, depending on which side the counter is on, and the
    // other is negative. Taking the larger covers both layouts.
    EXPECT_GE(std::max(words.min.x - counter.max.x, counter.min.x - words.max.x), Kit::Space::M)
        << locale.ShortName << ": " << title->GetText();
  }
}

TEST_F(Shop, AnAdPaysOnlyWhenWatchedAndEvenIfTheShopHasClosed) {
  StartInShop();
  Press("ShopAdHints", "Watch");
  Tap("Skip");
  game->Wait(3);
  EXPECT_EQ(Owned(), StartingGoods);

  Press("ShopAdHints", "Watch");
  // Closes the shop while the ad is still running, so the reward of two hints must not depend on
  // the view being alive.
  Get<IUIService>().TryCloseViewAsync<ShopUIViewModel>().Forget();
  FinishAd();
  EXPECT_EQ(Owned(), Goods({100, 7, 3}));
  EXPECT_TRUE(Service().HasTimeStampToday("ShopAdHints"));
}

TEST_F(Shop, OfflineOnlyWhatNeedsNoConnectionIsListed) {
  StartAtHome();
  Device::Get().online = false;
  Open();
  EXPECT_TRUE(Lists("ShopFreeCoins") && Lists("hints_10"));
  EXPECT_FALSE(Lists("ShopAdCoins") || Lists("coins1") || Lists("no_ads") || Shows("Bundles"));
}

// The bundles rotate as hints, lenses, mix, one place for each whole day, and the rest of the day
// stays on the stamp. Five days and three hours from hints is 5 mod 3 = 2 places, so mix with an
// age of 3 hours. A stamp in the future is left as it is, and an unknown name starts over at hints
// with a stamp of now.
TEST_F(Shop, TheDailyBundleFollowsTheWholeDaysSinceItsStamp) {
  const DateTime now = Clock::UtcNow();
  const struct {
    const char* saved;
    TimeSpan age;
    const char* expected;
    TimeSpan expectedAge;
  } cases[] = {
      {"bundle_daily_hints", 23h + 59min, "bundle_daily_hints", 23h + 59min},
      {"bundle_daily_hints", 5 * 24h + 3h, "bundle_daily_mix", 3h},
      {"bundle_daily_mix", 25h, "bundle_daily_hints", 1h},
      {"bundle_daily_lenses", -50h, "bundle_daily_lenses", -50h},
      {"retired", 3h, "bundle_daily_hints", 0h},
  };
  for (const auto& [saved, age, expected, expectedAge] : cases) {
    Prefs().Set("OfferData", ToJsonText(SaveOfferData{saved, now - age}));
    StartAtHome();
    const auto stored = FromJsonText<SaveOfferData>(Prefs().GetString("OfferData"));
    EXPECT_EQ(DailyBundle(), expected) << saved;
    EXPECT_EQ(stored.Key, expected);
    // The 30 seconds allow for time that passes between taking now and the start of the run.
    EXPECT_NEAR(TotalSeconds(now - stored.TimeStamp), TotalSeconds(expectedAge), 30) << saved;
    Quit();
  }
}

TEST_F(Shop, TheDailyBundleEndsByItsTimerOrOnOpeningAfterASleep) {
  StartAtHome();
  Service().RewindTimers();
  Open();
  EXPECT_TRUE(Lists("bundle_daily_hints"));
  game->Wait(22);
  EXPECT_FALSE(Lists("bundle_daily_hints"));
  EXPECT_EQ(DailyBundle(), "bundle_daily_lenses");

  Tap("Home");
  // 25 hours hold one whole day, so the bundle moves one place, from lenses to mix, when the shop
  // opens.
  WallClock::Get().Advance(25h);
  Open();
  EXPECT_TRUE(Lists("bundle_daily_mix"));
}

TEST_F(Shop, DrawsWhatFitsOfARemoteCatalogueAndGrantsAllOfIt) {
  const std::string coins = R"({"$type":"AddResourceProduct","ResourceType":1,"Amount":10})";
  // Doubled braces are literal ones for fmt, and {0} puts the same ten-coin product in five times.
  // The other two offers come without products and are therefore not listed.
  SetRemote({{"IapSettings", fmt::format(R"({{"Offers":[{{"Key":"coins1"}},{{"Key":"bundle_medium"}},
      {{"Key":"bundle_small","Products":[{0},{0},{0},{0},{0}]}}]}})",
                                         coins)}});
  StartInShop();
  EXPECT_FALSE(Lists("coins1") || Lists("bundle_medium"));
  Press("bundle_small");
  Answer("Buy");
  // 100 + 5 * 10: products that found no room on the element are granted too.
  EXPECT_EQ(Owned()[0], 150);
}

TEST_F(Shop, TheChoiceElementSellsForCoinsOrAnAdAndElseOpensTheShop) {
  OpenLevel(4);
  Ref<ChoiceShopElement> element;
  Node& holder = Stage::Get().CreatePersistentRoot("Holder");
  BuildChoiceShopElement(&element).OnLayer(Kit::Layer::AboveBars).Into(holder);
  // The element gets its services here, before Initialize makes use of it.
  holder.InjectTree(game->Services());
  element->Initialize(ProductData{
      .Type = ProductType::Soft, .Reward = {ResourceType::Hints, 3}, .Price = {ResourceType::Coins, 75}});
  int grants = 0;
  // The element owns the subscription, so the count stops when the element is destroyed.
  element->Own(element->OnResourceAdded().Subscribe([&] { ++grants; }));

  Tap("Buy");
  EXPECT_EQ(Owned(), Goods({25, 8, 3}));
  // Only 25 coins are left for a price of 75, so this tap opens the shop instead of buying.
  Tap("Buy");
  EXPECT_TRUE(Mentions(TakeCalls("product_analytics"), "Core_Popup"));
  Tap("Close");

  Tap("Watch");
  // Destroys the element during its ad. The one hint still arrives, 8 + 1 = 9, but grants stays at
  // 1 from the purchase because nobody is subscribed any more.
  holder.Destroy();
  FinishAd();
  EXPECT_EQ(Owned(), Goods({25, 9, 3}));
  EXPECT_EQ(grants, 1);
}

}  // namespace
}  // namespace Lexora
