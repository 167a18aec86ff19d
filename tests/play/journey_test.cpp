#include <deque>
#include <nlohmann/json.hpp>

#include "drive/player.h"
#include "framework/progress/progress_keys.h"
#include "player_data/api/i_resources_service.h"
#include "support/event_play.h"
#include "support/game_test.h"

namespace Lexora {
namespace {

using Json = nlohmann::json;

// The wallet as its analytics tell it: each balance reported with the amount that moved it. Coins won
// on the board and the timed coins' rewards are added without a reason, which analytics never hear
// of: the wallet itself is watched for those, so that every reported balance is still the one before
// it, what grew in silence since, and its own amount.
class WalletHistory {
 public:
  explicit WalletHistory(const IResourcesService& wallet) {
    for (const auto& [type, name] : EnumMembers<ResourceType>) {
      const std::string asset(name);
      _balances[asset] = wallet.GetAmount(type);
      _bag += wallet.GetResourceData(type).Amount().Skip(1).Subscribe([this, asset](int amount) {
        Asset& watched = _assets[asset];
        watched.lastChange = amount - watched.amount;
        watched.sinceTold += watched.lastChange;
        watched.amount = amount;
      });
      _assets[asset].amount = wallet.GetAmount(type);
    }
    const auto told = [this, &wallet](ResourceType type, int balance, const std::string&) {
      Asset& watched = _assets[std::string(NameOf(type))];
      // A virtual grant announces a balance that the wallet reaches only when the amount follows, in silence.
      const bool real = balance == wallet.GetAmount(type);
      int silent = watched.sinceTold - (real ? watched.lastChange : 0);
      const int caughtUp = std::clamp(silent, 0, watched.ahead);
      watched.ahead -= caughtUp;
      silent -= caughtUp;
      if (!real) watched.ahead += balance - wallet.GetAmount(type);
      EXPECT_GE(silent, 0) << NameOf(type) << " shrank without a reason";
      watched.silentBefore.push_back(silent);
      silentGrants[std::string(NameOf(type))] += silent;
      watched.sinceTold = 0;
      watched.lastChange = 0;
    };
    _bag += wallet.OnResourceAdded().Subscribe(told);
    _bag += wallet.OnResourceUsed().Subscribe(told);
  }

  void Read(const std::vector<Sdk::Call>& calls) {
    for (const Sdk::Call& call : calls) {
      const Json args = Json::parse(call.args.Text());
      if (call.call == "ReportEvent" && args.value("name", "") == "CommonData")
        ReadCommonData(args["parameters"]);
      if (call.call == "TrackEvent") ReadAmount(args["parameters"]);
    }
  }

  // Every reported change agrees with the balance before it and the amount after it.
  void ExpectBalance(const IResourcesService& wallet) const {
    EXPECT_TRUE(_unmatched.empty()) << _unmatched.size() << " balances came without their amounts";
    for (const auto& [type, name] : EnumMembers<ResourceType>) {
      const Asset& watched = _assets.at(std::string(name));
      EXPECT_EQ(_balances.at(std::string(name)) + watched.sinceTold - watched.ahead, wallet.GetAmount(type))
          << name;
    }
  }

  // What grew without a reason, by resource.
  std::map<std::string, int> silentGrants;

  // Live-op name to the kinds of its reports: Start, Stage, End.
  std::map<std::string, std::set<std::string>> liveOps;
  // Resource and reason of every change, as "Coins PiggyBank".
  std::multiset<std::string> reasons;

 private:
  void ReadCommonData(const Json& parameters) {
    if (const auto found = parameters.find("LiveOps"); found != parameters.end()) {
      for (const auto& [name, kinds] : found->items()) {
        for (const auto& [kind, body] : kinds.items()) liveOps[name].insert(kind);
      }
    }
    const auto resources = parameters.find("Resources");
    if (resources == parameters.end()) return;
    for (const auto& [name, change] : resources->items()) {
      for (const auto& [operation, body] : change.items())
        _unmatched.push_back({name, operation == "Add" ? 1 : -1, body["Amount"].get<int>()});
    }
  }

  void ReadAmount(const Json& parameters) {
    const std::string event = parameters.value("adjust_event_name", "");
    if (event != "earn_asset" && event != "spend_asset") return;
    const std::string asset = parameters["asset"];
    const auto balance = std::ranges::find(_unmatched, asset, &Reported::resource);
    ASSERT_NE(balance, _unmatched.end()) << "An amount of " << asset << " came without its balance";
    const int amount = std::stoi(parameters["amount"].get<std::string>());
    std::deque<int>& silentBefore = _assets[asset].silentBefore;
    ASSERT_FALSE(silentBefore.empty()) << "The wallet announced no change of " << asset;
    const int silent = silentBefore.front();
    silentBefore.pop_front();
    EXPECT_EQ(balance->balance, _balances[asset] + silent + balance->sign * amount)
        << asset << " " << parameters["source"].get<std::string>();
    _balances[asset] = balance->balance;
    reasons.insert(asset + " " + parameters["source"].get<std::string>());
    _unmatched.erase(balance);
  }

  struct Reported {
    std::string resource;
    int sign;
    int balance;
  };
  // The wallet as it changes, between the changes it announces.
  struct Asset {
    int amount = 0;
    int lastChange = 0;
    int sinceTold = 0;
    // Announced by a virtual grant and not yet added.
    int ahead = 0;
    // For each announced change in turn, what grew in silence before it.
    std::deque<int> silentBefore;
  };
  std::map<std::string, int> _balances;
  std::map<std::string, Asset> _assets;
  std::vector<Reported> _unmatched;
  DisposableBag _bag;
};

// Races told apart by their start: the same track again after a loss, the next after a win.
class RaceWatch {
 public:
  void Read(const std::string& record) {
    const Json race = Json::parse(record, nullptr, false);
    if (!race.is_object() || !race.contains("RaceStartedAt")) return;
    const std::string started = race["RaceStartedAt"].dump();
    const int track = race.value("Inner", -1);
    if (started == _started) return;
    if (!_started.empty()) {
      lost += track == _track;
      won += track == _track + 1;
    }
    _started = started;
    _track = track;
  }

  int won = 0, lost = 0;

 private:
  std::string _started;
  int _track = -1;
};

using JourneyTest = GameTest;

TEST_F(JourneyTest, AFreshInstallPlaysThroughEveryLevelIntoPrestigeWithEveryEvent) {
  constexpr int Levels = 100, LevelsADay = 5;
  // Bought once it has filled past its first mark.
  constexpr int PiggyBankLevel = 30;
  // With a few levels of its ladder reached.
  constexpr int WordPassLevel = 40;
  Start();
  Player player(*game);
  player.AlwaysTap("Start");
  RaceWatch races;
  const IResourcesService& wallet = Get<IResourcesService>();
  WalletHistory history(wallet);
  for (int level = 1; level <= Levels; ++level) {
    ASSERT_EQ(player.WinLevel(), std::to_string(level));
    ASSERT_EQ(TakeErrors(), Strings()) << "Level " << level;
    if (level % LevelsADay == 0) WallClock::Get().Set(Clock::UtcNow() + std::chrono::days(1));
    if (level == PiggyBankLevel) {
      player.Tap("PiggyBank");
      player.Tap("Buy");
      player.Pay();
    }
    if (level == WordPassLevel) {
      BuyWordPass(player);
      CollectWordPass(player);
    }
    races.Read(Prefs().GetString("LiveOpsWordRace"));
    history.Read(game->StandIns().TakeCalls());
  }
  EXPECT_EQ(player.WinLevel(), "1");
  EXPECT_TRUE(GetIsPrestige(Get<IProgressService>()));
  history.Read(game->StandIns().TakeCalls());
  history.ExpectBalance(wallet);

  for (const char* liveOps : {"DailyReward", "PiggyBank", "WinStreak", "WordQuest"})
    EXPECT_TRUE(history.liveOps[liveOps].contains("Stage")) << liveOps << " never paid";
  EXPECT_TRUE(history.liveOps["PiggyBank"].contains("End"));
  for (const char* reason : {"Coins DailyReward", "Coins PiggyBank", "Coins WinStreak", "Coins WordQuest",
                             "Coins WordPass", "Coins WordRace"})
    EXPECT_TRUE(history.reasons.contains(reason)) << reason;
  // The board's coins and the timed coins' hints and lenses, which come without a reason.
  for (const char* silent : {"Coins", "Hints", "Lens"}) EXPECT_GT(history.silentGrants[silent], 0) << silent;
  EXPECT_TRUE(std::ranges::any_of(history.reasons, [](const std::string& reason) {
    return reason.ends_with("PreboostActivate");
  })) << "No pre-boost was spent";
  const Json pass = Json::parse(Prefs().GetString("LiveOpsWordPass"));
  EXPECT_TRUE(pass["IsPaid"].get<bool>());
  EXPECT_TRUE(
      std::ranges::any_of(pass["ClaimedPaid"], [](const Json& claimed) { return claimed.get<bool>(); }));
  EXPECT_GE(races.won, 1);
  EXPECT_GE(races.lost, 1);
  // Past the first week's box.
  EXPECT_GT(Json::parse(Prefs().GetString("LiveOpsDailyReward"))["Inner"].get<int>(), 7);
}

}  // namespace
}  // namespace Lexora
