/*
 * Takes purchases through a simulated store, from the request and the player's answer to the
 * grant, the save and the confirmation. The rule behind most tests is that goods are granted once
 * and an order is confirmed only after they are saved, so an interrupted order can be granted at
 * the next start. Buy does request and answer in one go; tests that look at or change something in
 * between call BuyProduct and Answer themselves. TakeErrors and TakeCalls empty their logs, so an
 * exact comparison covers the time since the last take.
 */
#include <filesystem>
#include <set>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/scene/stage.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/progress/monetisation_keys.h"
#include "monetisation/purchases/iap_settings_serializable.h"
#include "support/purchase_test.h"

namespace Lexora {
namespace {

using Purchases = PurchaseTest;

// Coins, hints and lenses after one bundle_small, starting from 100, 5 and 3.
const std::vector<int> WithSmallBundle{1000, 17, 7};

TEST_F(Purchases, EveryOfferHasAPriceAndOnlyTheAdRemovalCanBeRestored) {
  StartAtHome();
  for (const IapOffer& offer : Iap().Settings().Products) {
    EXPECT_NE(Iap().GetPrice(offer.Key), "---") << offer.Key;
    EXPECT_FALSE(offer.Products.empty()) << offer.Key;
    // A product that is not consumable can be restored repeatedly, so it may hold nothing but ad
    // removal. With coins in it, each restore could hand them out again.
    const bool restorable = offer.ProductType != Sdk::StoreProductType::Consumable;
    EXPECT_EQ(offer.ProductsOf<DisableAdsProduct>().size(), restorable ? offer.Products.size() : 0)
        << offer.Key;
  }
}

// In Persian each price button writes the store's "$9.99" alike: the sign on the right, where the line is
// read from, held there by marks of direction. The no-ads popup says its word before the price.
TEST_F(Purchases, EveryPriceButtonWritesItsPriceAlikeInPersian) {
  SkipTutorials();
  Prefs().SetString("Locale", "Persian");
  Prefs().SetInt("CompletedLevelCount", 12);
  for (const char* name : {"PiggyBank", "WordPass"})
    Prefs().SetInt(std::string("TutorialProgress") + name, 1);
  // The piggy bank is stored as already running, with its start taken from the test's own clock,
  // so the event counts as current when the game starts.
  Prefs().SetString(
      "LiveOpsPiggyBank",
      fmt::format(R"({{"Id":"default","State":1,"Value":1000,"StartedAt":"{}"}})", FormatIso(options.clock)));
  // The season of now begins, with its popup.
  Prefs().DeleteKey("LiveOpsWordPass");
  SetRemote({{"LiveOps", OnlyLiveOps({{"PiggyBank", 4}, {"WordPass", 10}})},
             {"IapShowSettings", R"({"Levels":[3]})"}});
  Start();
  std::set<std::string> written;
  for (const IapOffer& offer : Iap().Settings().Products) {
    const std::string price = Iap().GetProductInfo(offer.Key).value().localizedPriceString;
    ASSERT_TRUE(price.starts_with("$")) << price;
    // The expected text puts a right-to-left mark on both sides of the sign, then the number:
    // "$9.99" becomes mark, "$", mark, "9.99". The sign is one byte, which is why substr(1)
    // removes exactly that, and the assertion above makes sure it is there.
    written.insert("\u200f$\u200f" + price.substr(1));
  }
  // Every label on a button named Buy, open or scrolled out of sight, but for a price in coins: a bare
  // count beside the coin.
  const auto priceButtons = [] {
    Strings texts;
    for (const Ref<ButtonControl>& button : Stage::Get().Root().GetAllInChildren<ButtonControl>()) {
      if (button->GetNode().Name() != "Buy" || !button->GetNode().ActiveInHierarchy()) continue;
      for (const Ref<Text>& text : button->GetNode().GetAllInChildren<Text>()) {
        // all_of is true for an empty text, so empty labels are left out together with the coin
        // counts.
        if (!std::ranges::all_of(text->GetText(), [](char c) { return c >= '0' && c <= '9'; }))
          texts.push_back(text->GetText());
      }
    }
    return texts;
  };
  const auto expectWritten = [&](const std::string& where, bool afterWord = false) {
    const Strings texts = priceButtons();
    // Without this check a view whose buttons were not found would pass, since the loop would have
    // nothing to compare.
    EXPECT_FALSE(texts.empty()) << where;
    for (std::string text : texts) {
      // Keeps what follows the last space. Without a space rfind gives npos, and adding 1 wraps to
      // 0, so the whole text is kept.
      if (afterWord) text = text.substr(text.rfind(' ') + 1);
      EXPECT_TRUE(written.contains(text)) << where << ": " << testing::PrintToString(text);
    }
  };

  // The labels are collected from the whole stage, so each view is closed before the next is
  // checked. Buttons of a view still open would be counted for the wrong place.
  ASSERT_TRUE(WaitForView("WordPassView"));
  Tap("GetPass");
  ASSERT_TRUE(WaitForView("WordPassClaimView"));
  expectWritten("word pass");
  Tap("Close");
  ASSERT_TRUE(WaitForView("WordPassClaimView", false));
  Tap("Close");
  ASSERT_TRUE(WaitForView("WordPassView", false));

  Tap("PiggyBank");
  ASSERT_TRUE(WaitForView("PiggyBankView"));
  expectWritten("piggy bank");
  Tap("Close");
  ASSERT_TRUE(WaitForView("PiggyBankView", false));

  Tap("OfferIap");
  game->Wait(1);
  expectWritten("offer");
  Tap("Close");
  game->Wait(1);

  Tap("Shop");
  ASSERT_TRUE(WaitForView("ShopUIView"));
  expectWritten("shop");
  Tap("Home");
  ASSERT_TRUE(WaitForView("ShopUIView", false));

  // Level 3 is the one listed in the remote settings above, so this request opens the popup.
  Iap().ShowOnLevel(3, [] {});
  ASSERT_TRUE(WaitForView("NoAdsPopupView"));
  expectWritten("no-ads popup", true);
}

TEST_F(Purchases, AnOrderIsStoredInOneCommitAndOnlyThenConfirmed) {
  StartAtHome();
  Strings events;
  DisposableBag bag;
  bag += Iap().OnPurchaseSuccessDetailed().Subscribe(
      [&](const Sdk::StoreProduct& product, const std::string& key, const PurchasePlacement& placement) {
        events.push_back(key + " " + product.transactionId + " " + placement.value_or("none"));
      });
  // Whoever hears of the success must already find the goods in the wallet.
  bag += Iap().OnPurchaseSuccess().Subscribe([&] { EXPECT_EQ(Owned(), WithSmallBundle); });
  // Runs just before the preferences are written. Goods and purchase count must both be in by
  // then, and a confirmation already among the store's calls would turn the entry into "late
  // commit".
  Prefs().SetBeforeCommit([&] {
    EXPECT_EQ(Owned(), WithSmallBundle);
    EXPECT_EQ(Prefs().GetInt("Purchases"), 1);
    events.push_back(Mentions(TakeCalls("store"), "ConfirmPurchase") ? "late commit" : "commit");
  });

  Iap().BuyProduct("bundle_small", "Here");
  EXPECT_TRUE(IsOpen("IapLoadingView"));
  Answer("Buy");
  // The hook is removed so that later saves do not run its expectations. The exact list that
  // follows also proves there was a single commit.
  Prefs().SetBeforeCommit({});

  EXPECT_EQ(events, Strings({"bundle_small local-1 Here", "commit"}));
  EXPECT_TRUE(Mentions(TakeCalls("store"), "ConfirmPurchase"));
  EXPECT_FALSE(IsOpen("IapLoadingView"));
  // The goods have to come back from storage after the kill, which shows the commit held them.
  Kill();
  StartAtHome();
  EXPECT_EQ(Owned(), WithSmallBundle);
  EXPECT_TRUE(Iap().IsPayer());
}

TEST_F(Purchases, AnOrderLeftPendingByAKillIsGrantedOnceAtTheNextStart) {
  StartAtHome();
  Iap().BuyProduct("bundle_small", "Here");
  // The store's dialogue must be up before the mode changes. The player then pays, but the game
  // hears nothing, so the balance does not move.
  game->Step(2);
  SetMode("store", "silent");
  Answer("Buy");
  EXPECT_EQ(Owned(), StartingGoods);

  // The first restart finds the open order and grants it. The second must leave the balance alone,
  // which shows the order was closed.
  for (int run = 0; run < 2; ++run) {
    Kill();
    StartAtHome();
    EXPECT_EQ(Owned(), WithSmallBundle);
  }
}

TEST_F(Purchases, AGrantThatCouldNotBeSavedIsNotConfirmed) {
  StartAtHome();
  // While this object lives, changes to the preferences are held back. It needs a name, as an
  // unnamed temporary would end on this line and the save would go through.
  const Preferences::Batch nothingReachesTheDisk;
  Buy("coins1");
  // An unsaved grant must leave the order open, so that the store can deliver it again later.
  EXPECT_FALSE(Mentions(TakeCalls("store"), "ConfirmPurchase"));
  EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(Purchases, AnOrderOfAnUnknownProductStaysUnconfirmed) {
  // The order has to be in the store's file before the start, because open orders are picked up
  // then. Its product is not in the catalogue, so it is reported and left open, and it must not
  // get in the way of a normal purchase.
  Files::Write(DataPath("store.json"), R"({"Orders":[{"TransactionId":"old","ProductId":"retired"}]})");
  StartAtHome();
  EXPECT_TRUE(Mentions(TakeErrors(), "retired"));
  EXPECT_FALSE(Mentions(TakeCalls("store"), "ConfirmPurchase"));
  Buy("bundle_small");
  EXPECT_EQ(Owned(), WithSmallBundle);
}

TEST_F(Purchases, AnOrderDeliveredTwiceIsGrantedOnce) {
  StartAtHome();
  SetMode("store", "twice");
  Buy("bundle_small");
  EXPECT_EQ(Owned(), WithSmallBundle);
  // The second delivery of the same order is refused as a validation failure and reported, and the
  // balance holds one bundle.
  EXPECT_EQ(TakeErrors(), Strings{"IAP OnProductPurchaseFailed bundle_small ValidationFailure"});
}

TEST_F(Purchases, EveryFailureIsReportedAndGrantsNothing) {
  StartAtHome();
  for (const auto& [reason, name] : EnumMembers<Sdk::PurchaseFailureReason>) {
    const bool cancelled = reason == Sdk::PurchaseFailureReason::UserCancelled;
    Iap().BuyProduct("coins1", std::nullopt);
    // Cancelling is the player's own answer. For the other reasons the dialogue is told to fail
    // and then asks which reason to return.
    Answer(cancelled ? "Decline" : "Fail");
    if (!cancelled) Answer(std::string(name));
    // Each reason, cancelling included, is logged under its name, sent to analytics and takes the
    // loading view away, so the player is not left waiting.
    EXPECT_EQ(TakeErrors(), Strings{"IAP OnProductPurchaseFailed coins1 " + NameOf(reason)});
    EXPECT_TRUE(Mentions(TakeCalls("product_analytics"), R"("reason":")" + NameOf(reason)));
    EXPECT_FALSE(IsOpen("IapLoadingView"));
  }
  EXPECT_EQ(Owned(), StartingGoods);
  EXPECT_FALSE(Iap().IsPayer());
}

TEST_F(Purchases, APurchaseThatCannotStartNeverBlocksTheGame) {
  StartAtHome();
  Iap().BuyProduct("nonsense", std::nullopt);
  EXPECT_EQ(TakeErrors(), Strings{"can't find offer with key [nonsense]!"});
  // After the disconnection the store is not ready any more.
  for (const char* mode : {"unavailable", "disconnected", "ok"}) {
    SetMode("store", mode);
    Iap().BuyProduct("coins1", std::nullopt);
    game->Step(3);
    // None of the modes may leave a loading view or a dialogue behind. In the last pass the
    // store's mode is back to normal, but no purchase begins.
    EXPECT_FALSE(IsOpen("IapLoadingView") || Shows("Test purchase")) << mode;
  }
  EXPECT_TRUE(Mentions(TakeErrors(), "IAP OnStoreDisconnected"));
}

TEST_F(Purchases, ARequestDuringAPurchaseDisturbsNothing) {
  StartAtHome();
  Strings reasons;
  const Subscription watch = Wallet().OnResourceAdded().Subscribe(
      [&](ResourceType, int, const std::string& reason) { reasons.push_back(reason); });
  Iap().BuyProduct("coins1", "First");
  // The second purchase and the restore are refused while the first is open, and its loading view
  // stays. The placement serves as the wallet's reason, so one "First" proves one grant: 400 coins
  // on top of 100.
  Iap().BuyProduct("coins2", "Second");
  Iap().RestoreProducts();
  EXPECT_TRUE(IsOpen("IapLoadingView"));
  Answer("Buy");
  EXPECT_EQ(reasons, Strings{"First"});
  EXPECT_EQ(Owned()[0], 500);
}

TEST_F(Purchases, AnItemThatFailsOrHasNoHandlerDoesNotCostTheOthers) {
  struct Broken : IIapProduct {
    std::string ProductId() const override { return "broken"; }
  };
  // Inherits from Broken but has no handler of its own. The single error expected below shows that
  // the base type's handler is not used for it.
  struct Unhandled : Broken {};
  struct BrokenHandler : BaseIapHandler<Broken> {
    void Initialize(Container&) override {}
    Task<> Handle(const Broken&, PurchasePlacement) override { throw std::runtime_error("no luck"); }
  };
  StartAtHome();
  Iap().RegisterHandler(std::make_shared<BrokenHandler>());
  IapProducts& items = Iap().Settings().Find("bundle_small")->Products;
  // The two go in after the first item, so the items behind them are reached only if the grant
  // goes on after an exception and after a missing handler.
  items.insert(items.begin() + 1, {std::make_shared<Broken>(), std::make_shared<Unhandled>()});
  Buy("bundle_small");
  EXPECT_EQ(Owned(), WithSmallBundle);
  EXPECT_EQ(TakeErrors(), Strings{"IAP Cannot grant broken: no luck"});
}

TEST_F(Purchases, RestoreOnANewInstallBringsBackTheAdRemovalButNoGoods) {
  StartAtHome();
  Buy("coins1");
  EXPECT_TRUE(AdsEnabled());
  Buy("no_ads_default");
  EXPECT_FALSE(AdsEnabled());
  // Imitates a new device: the local preferences and the cloud folder go, while the store keeps
  // its record of purchases. The folder is deleted after Quit, when the game no longer runs.
  Prefs().DeleteAll();
  Quit();
  std::filesystem::remove_all(DataPath("cloud"));

  StartAtHome();
  // The player counts as a payer straight away, but ads stay on until Restore is pressed.
  EXPECT_TRUE(Iap().IsPayer());
  EXPECT_TRUE(AdsEnabled());
  Tap("Settings");
  // The second press must change nothing: the purchase count ends at 1, and the coins from coins1
  // do not come back, as they were consumable.
  for (int press = 0; press < 2; ++press) {
    Tap("Restore");
    game->Wait(0.2);
  }
  EXPECT_TRUE(Shows("IAP Products Restored Successfully"));
  EXPECT_FALSE(AdsEnabled());
  EXPECT_EQ(Owned(), StartingGoods);
  EXPECT_EQ(Prefs().GetInt("Purchases"), 1);
}

TEST_F(Purchases, RevenueIsReportedAndSpendIsKeptPerCurrency) {
  // The stored sums are in euros and the purchases in dollars. Amounts of different currencies are
  // not added or compared, so both records begin anew: 4.99 and 1.99 make 6.98, and the top is
  // 4.99 although 50 is the larger number.
  Prefs().Set("TotalSpend", R"({"Value":50,"IsoCode":"EUR"})");
  Prefs().Set("TopSpend", R"({"Value":50,"IsoCode":"EUR"})");
  StartAtHome();
  Buy("coins2", "Here");
  Buy("coins1");
  const Strings calls = TakeCalls("product_analytics");
  // A purchase made without a placement is reported with null, and the price is sent in
  // millionths: 4.99 becomes 4990000.
  for (const char* expected : {R"("purchase_id":{"coins2":"Here"})", R"("purchase_id":{"coins1":null})",
                               R"({"priceMicros":4990000,"currency":"USD"})", R"("coins1":"Purchased")"}) {
    EXPECT_TRUE(Mentions(calls, expected)) << expected;
  }
  EXPECT_EQ(Prefs().GetString("TotalSpend"), R"({"Value":6.98,"IsoCode":"USD"})");
  EXPECT_EQ(Prefs().GetString("TopSpend"), R"({"Value":4.99,"IsoCode":"USD"})");
}

TEST_F(Purchases, TheRemoteCatalogueReplacesItemsAndTurnsThePayerRuleOn) {
  // The unknown key is passed over without spoiling the rest. The new item list replaces the old
  // one, so coins1 gives 7 lenses, 3 to 10, and no coins.
  SetRemote({{"IapSettings", R"({"Offers":[{"Key":"unknown"},{"Key":"coins1","Rarity":3,"Products":[
      {"$type":"AddResourceProduct","ResourceType":2,"Amount":7}]}]})"}});
  StartAtHome();
  EXPECT_EQ(Iap().GetOfferInfoById("coins1")->Rarity, Rarity::Five);
  Buy("coins1");
  EXPECT_EQ(Owned(), Goods({100, 5, 10}));
  // With the authored catalogue coins1 leaves ads on. Here the same purchase removes them.
  EXPECT_FALSE(AdsEnabled());
}

TEST(IapSettingsDocument, IsRefusedWholeWhenMalformed) {
  const auto catalogue = std::make_shared<IapProductsSettings>(
      IapProductsSettings{.DisableAdsForPayers = false,
                          .Products = {{.Key = "a", .Products = {std::make_shared<AddResourceProduct>()}}}});
  // The binder accepts a single type name, "Add". A document naming another type, such as
  // "Process", is refused instead of creating an object.
  IapSettingsSerializable twin(catalogue, AllowedTypesBinder().Allow<AddResourceProduct>("Add"));
  const std::string authored = twin.SerializeJson();

  for (const std::string offer : {
           "null",
           R"({"Key":"b","Products":null})",
           R"({"Key":"b","Products":[null]})",
           R"({"Key":"b","Products":[{"Amount":1}]})",
           R"({"Key":"b","Products":[{"$type":"Process"}]})",
           R"({"Key":"b","Products":[{"$type":"Add","ResourceType":99}]})",
           R"({"Key":"b","Products":[{"$type":"Add","Amount":-1}]})",
       }) {
    // Each document begins with an entry for the known key and continues with a broken one. The
    // unchanged text afterwards shows that nothing is applied until everything has been read.
    EXPECT_THROW(twin.DeserializeIapRemoteModel(R"({"Offers":[{"Key":"a"},)" + offer + "]}"), JsonError)
        << offer;
    EXPECT_EQ(twin.SerializeJson(), authored) << offer;
  }
  // The settings accept their own output and come out the same.
  twin.DeserializeIapRemoteModel(authored);
  EXPECT_EQ(twin.SerializeJson(), authored);
}

TEST_F(Purchases, TheNoAdsPopupComesOncePerListedLevelUntilItSells) {
  SetRemote({{"IapShowSettings", R"({"Levels":[3,7,9]})"}});
  StartAtHome();
  int answers = 0;
  // The popup is looked for directly after the call, so it has to open at once. Each request must
  // be answered exactly once: immediately when there is nothing to show, otherwise when the popup
  // closes.
  const auto shows = [&](int level) {
    Iap().ShowOnLevel(level, [&] { ++answers; });
    return IsOpen("NoAdsPopupView");
  };
  EXPECT_FALSE(shows(2));
  ASSERT_TRUE(shows(3));
  // Traced: level 2 answers at once, giving 1; level 3 answers on closing, giving 2.
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(Mentions(TakeCalls("product_analytics"), R"({"Shown":"{\n  \"Level\": \"Level_3\"\n}"})"));
  Tap("Close");
  ASSERT_TRUE(WaitForView("NoAdsPopupView", false));
  EXPECT_EQ(answers, 2);

  Quit();
  StartAtHome();
  // Level 3 was already shown, and that is remembered across the restart, so the caller is
  // answered at once, giving 3.
  EXPECT_FALSE(shows(3));
  ASSERT_TRUE(shows(7));
  Tap("Buy");
  EXPECT_TRUE(Shows("Buy $5.99"));
  // Declining leaves the popup open without answering, so Buy can be pressed again. The sale
  // closes it, giving 4, and level 9 then gets no popup although it is listed, giving 5.
  Answer("Decline");
  EXPECT_EQ(TakeErrors().size(), 1);
  Tap("Buy");
  Answer("Buy");
  ASSERT_TRUE(WaitForView("NoAdsPopupView", false));
  EXPECT_FALSE(shows(9));
  EXPECT_EQ(answers, 5);
}

}  // namespace
}  // namespace Lexora
