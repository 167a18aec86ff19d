/*
 * Exercises the resource wallet of a running game: balances, announcements, timed refills,
 * conversion rules and refused grants. Settings, stored balances and stamps are prepared before
 * the start, since the wallet takes them up there. One recorder turns five event streams into a
 * single list of strings, so a test can compare both the content and the order of what was
 * announced.
 */
#include <fmt/core.h>

#include <climits>

#include "engine/platform/device.h"
#include "player_data/api/i_resources_service.h"
#include "player_data/wallet/resources_settings.h"
#include "support/game_test.h"

namespace Lexora {
namespace {

using namespace std::chrono_literals;
using enum ResourceType;

// Lets a test decide by a flag whether the condition holds. The using-declaration keeps the base's
// other Handle overloads visible, which the override would otherwise hide.
struct SwitchedHandler : ResourceConversionConditionHandler<LiveOpsActiveCondition> {
  using BaseHandler::Handle;
  void Initialize(Container&) override {}
  bool Handle(const LiveOpsActiveCondition&) override { return active; }
  bool active = true;
};

class WalletTest : public GameTest {
 protected:
  IResourcesService& Wallet() const { return Get<IResourcesService>(); }
  ResourcesSettings& Settings() const { return *game->Services().ResolveShared<ResourcesSettings>(); }

  // Must run before the start, which applies the document. Type 2 is the lens, and the doubled
  // braces are literal ones for the formatter.
  void RefillLensesUpTo5Every(int seconds) const {
    SetRemote({{"ResourcesSettings",
                fmt::format(R"({{"Resources":[{{"ResourceType":2,"MaxAmount":5,"ReplenishTime":{}}}]}})",
                            seconds)}});
  }

  // Each announced change leaves two entries, the new balance with its reason and then the amount
  // with how it was acquired. Call it after the initial balances are set and the game has started.
  void RecordEvents() {
    const auto plain = [this](const char* kind) {
      // The kind is copied into the handler, which outlives the call that made it.
      return [=, this](ResourceType type, int balance, const std::string& reason) {
        events.push_back(fmt::format("{} {} ={} {}", kind, NameOf(type), balance, reason));
      };
    };
    const auto detailed = [this](ResourceType, int amount, ResourceAcquireType how, const std::string&) {
      events.push_back(fmt::format("{} {}", amount, NameOf(how)));
    };
    _subscriptions += Wallet().OnResourceAdded().Subscribe(plain("added"));
    _subscriptions += Wallet().OnResourceUsed().Subscribe(plain("used"));
    _subscriptions += Wallet().OnResourceAddedDetailed().Subscribe(detailed);
    _subscriptions += Wallet().OnResourceUsedDetailed().Subscribe(detailed);
    _subscriptions += Wallet().OnVirtualAdded().Subscribe([this] { events.push_back("virtual"); });
  }

  Strings events;

 private:
  // Declared after the list of events and so destroyed before it, as the handlers write to that
  // list.
  DisposableBag _subscriptions;
};

TEST_F(WalletTest, AnnouncesOnlyChangesWithAReasonAndSurvivesAKill) {
  Start();
  RecordEvents();
  Wallet().Set(Coins, 10);
  Wallet().Add(Coins, 1);
  Wallet().Add(Coins, 4, "Gift", ResourceAcquireType::Rewarded);
  // A virtual grant announces without changing the balance. The second reports 15 + 5 = 20, yet
  // spending 12 leaves 3, counted from 15. Changes without a reason, such as the added 1, stay out
  // of the balance events.
  Wallet().AddVirtual(Coins, 5);
  Wallet().AddVirtual(Coins, 5, "Shown");
  Wallet().Subtract(Coins, 12, "Shop");
  EXPECT_EQ(events, (Strings{"added Coins =15 Gift", "4 Rewarded", "virtual", "added Coins =20 Shown",
                             "5 Free", "virtual", "used Coins =3 Shop", "12 Free"}));

  Kill();
  Start();
  EXPECT_EQ(Wallet().GetAmount(Coins), 3);
}

TEST_F(WalletTest, CatchesUpOnTheTimeAway) {
  // The stamp marks when the running unit began, with launch at 10:00 and units of ten minutes.
  // From 09:35 two units are complete, so 2 becomes 4 and the next is due at 10:05, five minutes
  // on. Long absences stop at the cap of 5 with nothing pending. A stamp in the future or an
  // unreadable one grants nothing and starts a full unit.
  const struct {
    std::string stamp;
    int balance;
    std::optional<std::chrono::seconds> nextIn;
  } cases[] = {{"01/01/2030 09:35:00", 4, 5min},
               {"01/01/2030 07:00:00", 5, {}},
               {"01/01/0001 00:00:00", 5, {}},
               {"01/02/2030 10:00:00", 2, 10min},
               {"unreadable", 2, 10min}};
  const DateTime launch = Clock::UtcNow();
  RefillLensesUpTo5Every(600);
  for (const auto& [stamp, balance, nextIn] : cases) {
    SCOPED_TRACE(stamp);
    // Time moves on while a round runs, so each must begin from the same moment.
    WallClock::Get().Set(launch);
    Prefs().SetInt("Resource_Lens", 2);
    Prefs().SetString("TimeStamp_Lens", stamp);
    Prefs().SetInt("CloudSaveEnabledKey", 0);
    Start();
    EXPECT_EQ(Wallet().GetAmount(Lens), balance);
    const DateTime next = Wallet().GetResourceData(Lens).NextReplenishDate().Value();
    // A full balance has MinDateTime as its next date. The two seconds of tolerance cover the time
    // the start takes.
    EXPECT_NEAR(TotalSeconds(next - (nextIn ? launch + *nextIn : MinDateTime)), 0, 2);
    Quit();
  }
}

TEST_F(WalletTest, RefillsSilentlyWhileRunningAndOnFocus) {
  RefillLensesUpTo5Every(2);
  Start();
  Wallet().Set(Lens, 5);
  RecordEvents();
  Wallet().Subtract(Lens, 2);
  game->Wait(1);
  Wallet().Subtract(Lens, 2);
  // 2.2 seconds after the first spending one unit of two seconds is complete, so 5 - 2 - 2 + 1 =
  // 2. Had the second spending restarted it, the balance would still be 1.
  game->Wait(1.2);
  EXPECT_EQ(Wallet().GetAmount(Lens), 2) << "a second spending does not restart the unit";

  WallClock::Get().Advance(4s);
  // The jump of four seconds is worth two units, credited when focus returns.
  Device::Get().focusChanged.OnNext(true);
  EXPECT_EQ(Wallet().GetAmount(Lens), 4);

  // Goes past the cap of 5: the 7 is neither cut back nor refilled further.
  Wallet().Add(Lens, 3);
  game->Wait(3);
  EXPECT_EQ(Wallet().GetAmount(Lens), 7);
  EXPECT_EQ(events, Strings());
}

TEST_F(WalletTest, ConvertsGrantsWhileARuleApplies) {
  const auto handler = std::make_shared<SwitchedHandler>();
  Settings().ConversionConditionHandlers = {handler};
  // Each unit becomes three hints. With the last field true the rule applies while the handler
  // answers false, so the first grant below stays as it is and the second turns 2 into 6, taking
  // hints from 10 to 16.
  Settings().ConversionRules = {{PreHint, Hints, 3, std::make_shared<LiveOpsActiveCondition>(), true}};
  Start();
  Wallet().Set(Hints, 10);
  RecordEvents();

  Wallet().Add(PreHint, 2, "Gift");
  handler->active = false;
  Wallet().Add(PreHint, 2, "Gift");
  Wallet().Subtract(PreHint, 1, "Use");
  EXPECT_EQ(events, (Strings{"added PreHint =2 Gift", "2 Free", "added Hints =16 Gift", "6 Free",
                             "used PreHint =1 Use", "1 Free"}));

  const LiveOpsReward box{
      RewardType::Box, 0, BoxColor::Red, {{RewardType::Coin, 1}, {RewardType::PreHint, 2}}};
  EXPECT_EQ(
      Wallet().Resolve(box),
      (LiveOpsReward{RewardType::Box, 0, BoxColor::Red, {{RewardType::Coin, 1}, {RewardType::Hint, 6}}}));
  EXPECT_EQ(Wallet().GetRewardSprite(box.Rewards[1]), Wallet().GetFlyingSprite(Hints));

  // Three times INT_MAX does not fit, so the converted grant stops at the limit instead of
  // wrapping.
  Wallet().Add(PreHint, INT_MAX);
  EXPECT_EQ(Wallet().GetAmount(Hints), INT_MAX);
  // Spending is not converted. Taking away INT_MIN from 1 means adding 2^31, which also stops at
  // INT_MAX.
  Wallet().Subtract(PreHint, INT_MIN);
  EXPECT_EQ(Wallet().GetAmount(PreHint), INT_MAX);
}

TEST_F(WalletTest, SkipsRewardsThatNameNothing) {
  Start();
  // A box of a colour that has no art is refused as it is read.
  EXPECT_THROW(FromJsonText<LiveOpsReward>(R"({"Type":"Box","BoxColor":9})"), JsonError);
  // An entry without a type counts as coins. The unknown type, the empty box and the other entry
  // that yields nothing disappear, and only the 10 coins remain.
  const auto box = FromJsonText<LiveOpsReward>(
      R"({"Type":"Box","BoxColor":0,"Rewards":[{"Amount":10},{"Type":42},{"Type":4},{"Type":3,"Rewards":null}]})");
  std::vector<LiveOpsReward> flat;
  EXPECT_TRUE(Wallet().Resolve(box).AddFlattenedTo(flat));
  EXPECT_EQ(flat, (std::vector<LiveOpsReward>{{RewardType::Coin, 10}}));
  Wallet().Add(ResourceType(42), 1, "Gift");
  EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(WalletTest, NoGrantTakesAnythingAway) {
  Start();
  RecordEvents();
  Wallet().Set(Coins, 125);
  // A negative grant is refused with one error and no event, whatever its reason or acquire type;
  // spending has its own call.
  Wallet().Add(Coins, INT_MIN, "WordPass", ResourceAcquireType::IAP);
  Wallet().AddVirtual(Coins, -5, "Shown");
  EXPECT_EQ(Wallet().GetAmount(Coins), 125);
  EXPECT_EQ(events, Strings());
  EXPECT_EQ(TakeErrors().size(), 2u);
  // Nor does a reward read from a document: it names what it gives, up to a bound.
  for (const char* amount : {"-1", "-2147483648", "1000001"}) {
    EXPECT_THROW(
        FromJsonText<LiveOpsReward>(fmt::format(R"({{"Type":"Box","Rewards":[{{"Amount":{}}}]}})", amount)),
        JsonError)
        << amount;
  }
}

}  // namespace
}  // namespace Lexora
