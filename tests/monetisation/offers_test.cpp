/*
 * Checks which offer a placement yields, when it is withheld and what a purchase from it grants. A
 * test usually narrows the settings to one offer, starts the game and then either searches, which
 * opens and closes the popup, or keeps the popup open to buy from it. A search has lasting
 * effects: it moves the rarity sequence on and counts towards limits and cooldowns, so the order
 * of searches matters. Progress is stored and survives a restart, while changes made to the
 * settings object have to be repeated after one.
 */
#include "framework/system/game_start_settings.h"
#include "kit/views/i_ui_service.h"
#include "monetisation/api/i_offer_service.h"
#include "monetisation/api/offer_keys.h"
#include "monetisation/offers/condition_handlers.h"
#include "monetisation/offers/offer_settings_serializable.h"
#include "monetisation/offers/offer_view_model.h"
#include "monetisation/offers/restock_product.h"
#include "puzzle/api/i_game_generic_service.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "support/purchase_test.h"

namespace Lexora {
namespace {

using enum OfferType;
using enum Rarity;
using enum ResourceType;

// The accessors look their service up on every call, so a test that restarts the game does not
// keep hold of one from the previous run.
class Offers : public PurchaseTest {
 protected:
  IOfferService& Service() const { return Get<IOfferService>(); }
  OfferSettings& Settings() const { return Get<OfferSettings>(); }
  IProgressService& Progress() const { return Get<IProgressService>(); }
  // Empty while no offer popup is open; WaitForPopup and Search read the closed state from that.
  Ref<OfferViewModel> Popup() const { return Get<IUIService>().TryGetModel<OfferViewModel>(); }
  bool WaitForPopup(bool open = true) {
    return game->WaitUntil([&] { return static_cast<bool>(Popup()) == open; });
  }

  // Makes the type the only one at the placement "Test".
  void OnlyOffer(OfferType type, const std::string& conditions = "[]") {
    // The general conditions would filter this offer as well, so they go too. The type must exist
    // among the authored offers, because at() throws for a missing one.
    Settings().GenericConditions.clear();
    Settings().Placements["Test"] = {type};
    Settings().Offers.at(type).Conditions = FromJsonText<Conditions>(conditions);
  }
  // What a search shows; the popup is closed again.
  std::optional<OfferRuntimeData> Search(const std::string& placement = "Test") {
    // The popup is looked for without any wait, so ShowOffer has to open it within the call. The
    // data is copied before closing, and the task is expected to finish with true only once the
    // popup is closed.
    const Task<bool> search = Service().ShowOffer(placement);
    if (!Popup()) return std::nullopt;
    const OfferRuntimeData shown = Popup()->OfferData();
    Popup()->Close();
    EXPECT_TRUE(game->WaitUntil([&] { return search.IsDone(); }) && search.Result());
    return shown;
  }
  // The first tap presses the popup's button, the answer goes to the store's dialogue. The popup
  // closes by itself after a successful purchase. A failed ASSERT leaves just this helper, and the
  // test goes on.
  void BuyChoice(const std::string& button = "Buy") {
    Tap(button);
    Answer("Buy");
    ASSERT_TRUE(WaitForPopup(false));
  }
};

TEST_F(Offers, EveryAuthoredChoiceIsOnSaleAndNoneReachesANewPlayer) {
  StartAtHome();
  for (const auto& [type, offer] : Settings().Offers) {
    EXPECT_EQ(offer.Type, type);
    for (const auto& [rarity, keys] : offer.Products) {
      // "---" is the price text of a key that is not on sale.
      for (const std::string& key : keys) EXPECT_NE(Iap().GetPrice(key), "---") << key;
    }
  }
  // A level end offers nothing before level 15.
  for (const OfferType type : Settings().Placements.at("LevelComplete")) {
    // Each type at this placement needs a LevelCompleteCondition with a non-empty list, since the
    // smallest level is taken from it directly.
    EXPECT_GE(std::ranges::min(Settings().ConditionOf<LevelCompleteCondition>(type)->Levels), 15);
  }
}

TEST_F(Offers, TheStarterPackFollowsItsLevelHomeAndComesBeforeTheReward) {
  Prefs().SetInt("RateMe", 1);
  OpenLevel(16);
  Get<IAdsService>().SetSkipAds(true);
  game->PlayToWin();
  Tap("Continue");
  ASSERT_TRUE(WaitForPopup());
  game->Wait(4);
  // While the popup is open the level reward is still stored as pending, but the offer's own
  // pending mark is already used up. The Play button stays out of reach until the player has dealt
  // with the offer.
  EXPECT_TRUE(Prefs().HasKey("PendingLevelComplete"));
  EXPECT_FALSE(GetPendingOffer(Progress()) || game->FindTappable("Play"));
  EXPECT_TRUE(Mentions(TakeCalls("product_analytics"), R"("Offers":{"Starter":{"LevelComplete":"Level_)"));

  // The balance is read with the popup open, so the difference is the pack alone: 1000 coins, 15
  // hints and 5 lenses. Ads stay on, as this pack does not remove them.
  const Goods before = Owned();
  BuyChoice();
  game->Wait(6);
  EXPECT_EQ(Owned(), Goods({before[0] + 1000, before[1] + 15, before[2] + 5}));
  EXPECT_TRUE(Shows(std::to_string(Owned()[0])));
  EXPECT_TRUE(AdsEnabled());
  EXPECT_TRUE(game->FindTappable("Coins"));
}

TEST_F(Offers, AGiftWaitsForItsOfferAndTheFreeCoinsAskForOne) {
  OnlyOffer(Daily);
  StartAtHome();
  const Task<> gift =
      Get<IGameGenericService>().OpenBoxReward({{RewardType::Offer, 1}}, BoxColor::Red, "Test", {});
  Tap("Accept");
  ASSERT_TRUE(WaitForPopup());
  EXPECT_EQ(Popup()->Placement(), "Gift");
  // The task that opens the box does not finish until the player closes the offer, so its caller
  // can safely wait for the whole chain.
  EXPECT_FALSE(gift.IsDone());
  Tap("Close");
  ASSERT_TRUE(game->WaitUntil([&] { return gift.IsDone(); }));

  // Claiming the free coins in the shop is a second way to an offer, under its own placement name.
  // The final balance includes both the claimed coins and the third choice of the pack.
  Tap("Shop");
  Tap("Claim");
  ASSERT_TRUE(WaitForPopup());
  EXPECT_EQ(Popup()->Placement(), "FreeCoins");
  BuyChoice("Buy3");
  EXPECT_EQ(Owned(), Goods({1225, 20, 8}));
}

// A box comes from a live-op at whatever level the player has reached.
TEST_F(Offers, ABoxFindsItsAuthoredOfferAtAnyLevel) {
  // OnlyOffer is not used here, so the authored placement and conditions decide. The level is
  // changed after the start, and Daily has to come out early, midway and late.
  for (const int level : {3, 17, 58}) {
    StartAtHome();
    SetLevelProgress(Progress(), level);
    const Task<> gift =
        Get<IGameGenericService>().OpenBoxReward({{RewardType::Offer, 1}}, BoxColor::Blue, "Test", {});
    Tap("Accept");
    ASSERT_TRUE(WaitForPopup()) << level;
    EXPECT_EQ(Popup()->OfferData().Type, Daily);
    EXPECT_EQ(Popup()->Placement(), "Gift");
    Tap("Close");
    ASSERT_TRUE(game->WaitUntil([&] { return gift.IsDone(); }));
    Quit();
  }
}

TEST_F(Offers, RarityStepsRunBackwardsFromTheBestPurchaseAndSurviveARestart) {
  // A step counts down from the rarity of the best purchase. coins3 stands at Twenty: step 5 goes
  // past the end and stops at Five, 1 gives Ten, 0 gives Twenty and -1 gives Fifty.
  SetRemote({{"OfferSettings", R"({"RaritySequence": [5, 1, 0, -1]})"}});
  Prefs().SetInt("Rarity", 99);
  OnlyOffer(Mystery);
  StartAtHome();
  Buy("coins3");
  // The smaller purchase afterwards must not lower the starting point.
  Buy("coins1");
  EXPECT_EQ(Search()->Rarity, Five);
  EXPECT_EQ(Search()->Rarity, Ten);

  Kill();
  // The restart brings back the authored offers, so the narrowing is repeated. The position in the
  // sequence is stored: the next searches go on with Twenty and Fifty, then wrap around to Five.
  OnlyOffer(Mystery);
  StartAtHome();
  for (const Rarity expected : {Twenty, Fifty, Five}) EXPECT_EQ(Search()->Rarity, expected);
  // Starter is asked for at Fifty but answers with its choice at Five.
  EXPECT_EQ(Service().GetOffer(Starter, Fifty).second.Rarity, Five);
}

TEST_F(Offers, ARequestThatCannotBeShownStoresNothing) {
  Settings().RaritySequence.clear();
  OnlyOffer(Mystery);
  Settings().Offers.erase(Daily);
  StartAtHome();
  // With an empty sequence a search still finds an offer, at Five.
  EXPECT_EQ(Search()->Rarity, Five);

  int events = 0;
  // This popup opens before the subscriptions exist, so its opening is not counted, but its
  // closing is. While it is open, both further requests end at once without showing anything.
  Service().ShowOffer(Starter, Five, "Debug").Forget();
  const Subscription shown = Service().OnOfferShown().Subscribe([&] { ++events; });
  const Subscription closed = Service().OnOfferClosed().Subscribe([&] { events += 10; });
  SetPendingOffer(Progress(), true);
  ClearRaritySequence(Progress());
  EXPECT_FALSE(Service().ShowOffer("Test").Result());
  EXPECT_TRUE(Service().ShowOffer(Mystery, Five, "Debug").IsDone());
  Tap("Decline");
  ASSERT_TRUE(WaitForPopup(false));

  EXPECT_FALSE(Search("Nowhere") || Search("FreeCoins"));
  EXPECT_TRUE(Service().ShowOffer(Daily, Five, "Debug").IsDone());
  EXPECT_EQ(TakeErrors().size(), 3u);
  // An opening adds 1 and a closing 10, so 10 means one closing and no opening. The pending mark
  // and the cleared sequence are as the test left them, so refused requests wrote neither.
  EXPECT_EQ(events, 10);
  EXPECT_TRUE(GetPendingOffer(Progress()));
  EXPECT_FALSE(GetRaritySequence(Progress()));
}

TEST_F(Offers, ConditionsFollowThePlayer) {
  StartAtHome();
  struct Case {
    const char* condition;
    bool beforeNoAds;
    bool afterNoAds;
  };
  // PayerCondition passes for a player who has not paid, and NoAdsCondition for one whose ads are
  // removed. Buying the ad removal flips both, so the list with both passes in neither state: all
  // conditions must hold.
  const Case cases[] = {
      {R"([{"$type": "LevelCompleteCondition", "Levels": [2, 3]}])", true, true},
      {R"([{"$type": "LevelCompleteCondition", "Levels": [4]}])", false, false},
      {R"([{"$type": "PayerCondition"}])", true, false},
      {R"([{"$type": "NoAdsCondition"}])", false, true},
      {R"([{"$type": "PayerCondition"}, {"$type": "NoAdsCondition"}])", false, false},
  };
  // The purchase is not undone, so the unpaid pass has to run first.
  for (const bool bought : {false, true}) {
    if (bought) Buy("no_ads_default");
    for (const Case& test : cases) {
      OnlyOffer(Mystery, test.condition);
      EXPECT_EQ(Search().has_value(), bought ? test.afterNoAds : test.beforeNoAds) << test.condition;
    }
  }
}

TEST_F(Offers, SessionLimitsCountOnlySearchesAndStartAfreshAfterABreak) {
  OnlyOffer(Daily);
  OnlyOffer(Mystery, R"([{"$type": "AmountCondition", "OfferType": "Mystery"}])");
  // OnlyOffer resets the placement and the general conditions each time, so the shared placement
  // and the total limit are set after both calls.
  Settings().Placements["Test"] = {Mystery, Daily};
  Settings().GenericConditions = FromJsonText<Conditions>(R"([{"$type": "TotalAmountCondition"}])");
  StartAtHome();
  // A direct request does not use up the limits. The searches do: Mystery reaches its own limit
  // after one, Daily has none and comes next, and the third is refused by the total.
  Service().ShowOffer(Mystery, Five, "Button").Forget();
  Tap("Close");
  ASSERT_TRUE(WaitForPopup(false));
  EXPECT_EQ(Search()->Type, Mystery);
  EXPECT_EQ(Search()->Type, Daily);
  EXPECT_FALSE(Search());

  game->GetRuntime().SetFocus(false);
  // An hour in the background begins a new session without a restart. The step lets the game
  // handle the return before the next search.
  WallClock::Get().Advance(std::chrono::hours(1));
  game->GetRuntime().SetFocus(true);
  game->Step();
  EXPECT_EQ(Search()->Type, Mystery);
}

TEST_F(Offers, OnlyWinsEndACooldown) {
  OnlyOffer(Daily, R"([{"$type": "CooldownCondition", "OfferType": "Daily", "Cooldown": 1}])");
  OpenLevel(2);
  EXPECT_TRUE(Search());
  // Restarting the level is no win: it neither marks an offer as pending nor counts towards the
  // cooldown. With Cooldown 1 the first win is still too early and the second one frees the offer.
  Get<ILevelExecutionCoreSystem>().RestartLevel(false);
  game->Wait(2);
  EXPECT_FALSE(GetPendingOffer(Progress()));
  game->PlayToWin();
  Tap("Continue");
  game->Wait(2);
  EXPECT_FALSE(Search());
  game->PlayToWin();
  game->Wait(3);
  EXPECT_TRUE(Search());
}

TEST_F(Offers, ARestockSellsWhatRanOutInTheLevel) {
  OnlyOffer(Restock, R"([{"$type": "RestockCondition", "ResourcesMin": [
      {"Type": 77, "Min": 9}, {"Type": "Hints", "Min": 0}, {"Type": "Lens", "Min": 1}]}])");
  Settings().Placements["LevelComplete"] = {Restock};
  OpenLevel(6);
  // Hints at zero do not bring the offer. The lenses go from 3 to 2, still above the minimum of 1,
  // and the next one spent reaches it. The entry with type 77 does not stop the entries after it.
  Wallet().Set(Hints, 0);
  Wallet().Subtract(Lens, 1, "Test");
  EXPECT_FALSE(Search());
  Wallet().Subtract(Lens, 1, "Test");
  Get<ILevelExecutionCoreSystem>().ExitLevel(LevelEndReason::Quit);
  ASSERT_TRUE(WaitForPopup());
  game->Wait(2);
  EXPECT_TRUE(Shows("x15"));
  BuyChoice();
  // The pack adds 300 coins to the starting 100 and 15 lenses to the one left.
  EXPECT_EQ(Owned(), Goods({400, 0, 16}));

  // Beginning a level with no lenses at all does not bring the offer; they have to run out during
  // the level.
  Wallet().Set(Lens, 0);
  OpenLevel(6);
  EXPECT_FALSE(Search());
}

TEST_F(Offers, ARestockWithoutTheRightChoiceFallsBackOnCoinsThenOnTheFirst) {
  OnlyOffer(Restock, R"([{"$type": "RestockCondition", "ResourcesMin": [{"Type": "Lens", "Min": 9}]}])");
  OpenLevel(6);
  Wallet().Subtract(Lens, 3, "Test");
  // This refers to the live product, so removing choices changes what is sold. The removals add
  // up: without Lens the coins choice is sold, 100 to 950 coins, and without Coins the first
  // remaining one, which adds 300 coins and 30 hints.
  auto& choices = GetRewardsGeneric<RestockProduct>(Iap(), "restock_1").at(0)->Choices;
  for (const auto& [dropped, text, owned] :
       {std::tuple(Lens, "x850", Goods{950, 11, 0}), std::tuple(Coins, "x300", Goods{1250, 41, 0})}) {
    std::erase_if(choices, [&](const RestockProductData& choice) { return choice.Type == dropped; });
    Service().ShowOffer("Test").Forget();
    game->Wait(1);
    EXPECT_TRUE(Shows(text));
    BuyChoice();
    EXPECT_EQ(Owned(), owned);
  }
}

TEST_F(Offers, APopupDrawsWhatFitsAndGrantsEverything) {
  Get<GameStartSettings>().Debug = false;
  // The pack gets its first item twice, and the offer lists a key that is not on sale. Neither may
  // stop the popup from opening or the known pack from being sold.
  IapProducts& items = Get<IapProductsSettings>().Find("daily_1")->Products;
  items.push_back(items[0]);
  Settings().Offers.at(Daily).Products[Five] = {"daily_1", "withdrawn"};
  StartAtHome();
  Service().ShowOffer(Daily, Five, "Debug").Forget();
  game->Wait(1);
  EXPECT_FALSE(game->FindTappable("Buy2") || game->FindTappable("Buy3") ||
               game->FindTappable("SwitchRarity"));
  Tap("Buy");
  Answer("Decline");
  TakeErrors();
  // Neither the declined purchase nor buying another product closes the popup. Of the final 900
  // coins, 100 are the starting ones, 400 come from coins1 and 400 from the pack.
  Buy("coins1");
  game->Wait(1);
  ASSERT_TRUE(Popup());
  BuyChoice();
  EXPECT_EQ(Owned(), Goods({900, 8, 4}));
}

TEST_F(Offers, TheDebugSwitchCyclesWhatIsSold) {
  Get<GameStartSettings>().Debug = true;
  StartAtHome();
  Service().ShowOffer(Exclusive, Fifty, "Debug").Forget();
  // Switching changes the product behind the button, not just the picture, so the purchase grants
  // the contents of the rarity now shown.
  Tap("SwitchRarity");
  BuyChoice();
  EXPECT_EQ(Owned(), Goods({1300, 23, 9}));
}

TEST_F(Offers, RemoteSettingsReachTheConditions) {
  // The twin writes into the same settings object the game uses. StarterLevels and RestockMin are
  // replaced inside the offers' conditions, and the names left out keep their authored values.
  ProjectOfferSettingsSerializable twin(game->Services().ResolveShared<OfferSettings>());
  twin.DeserializeJson(
      JsonDocument::Parse(R"({"StarterLevels": [7], "RestockMin": [{"Type": 2, "Min": 4}]})").Root());
  EXPECT_EQ(
      twin.SerializeJson(),
      R"({"ButtonOfferRarity":3,"RaritySequence":[0],"StarterLevels":[7],"MysteryLevels":[28,52,76,94],)"
      R"("RestockCooldown":1,"RestockMin":[{"Type":2,"Min":4}]})");
}

}  // namespace
}  // namespace Lexora
