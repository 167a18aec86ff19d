#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "drive/player.h"
#include "engine/core/files.h"
#include "engine/platform/device.h"
#include "framework/progress/progress_keys.h"
#include "player_data/api/i_cloud_save_service.h"
#include "player_data/api/i_resources_service.h"
#include "puzzle/api/i_coin_core_system.h"
#include "puzzle/api/i_hint_core_system.h"
#include "support/engine_test.h"
#include "support/event_play.h"
#include "support/faulty_disk.h"
#include "support/game_test.h"

namespace Lexora {
namespace {

using Json = nlohmann::json;

constexpr int Shares = 4;
// The pay-out runs have many commits: CI kills at one in this many of each share's, and with
// LEXORA_KILL_SWEEP_ALL set at every one.
constexpr int SampledShares = 6;
constexpr int StartingCoins = 100, StartingHints = 5, LevelReward = 20, BoughtCoins = 1100;

// What each live-op has paid, by its name and the balance: the wallet announces every grant with its
// reason, and a live-op's reason is its name.
using Paid = std::map<std::string, std::map<ResourceType, int>>;

class LiveOpsPaid {
 public:
  explicit LiveOpsPaid(const IResourcesService& wallet) {
    _bag += wallet.OnResourceAddedDetailed().Subscribe(
        [this](ResourceType type, int amount, ResourceAcquireType, const std::string& reason) {
          if (std::ranges::count(LiveOpsNames(), reason) > 0) paid[reason][type] += amount;
        });
  }

  static int Total(const Paid& paid, ResourceType type) {
    int total = 0;
    for (const auto& [name, balances] : paid) {
      if (const auto found = balances.find(type); found != balances.end()) total += found->second;
    }
    return total;
  }

  // What was stored before a kill and what the relaunch paid.
  static Paid Sum(Paid paid, const Paid& more) {
    for (const auto& [name, balances] : more) {
      for (const auto& [type, amount] : balances) paid[name][type] += amount;
    }
    return paid;
  }

  Paid paid;

 private:
  DisposableBag _bag;
};

// What a kill would have left.
struct Remains {
  int commit;
  DateTime time;
  std::unique_ptr<TempFolder> data;
  // What the live-ops had paid in what was stored.
  Paid liveOpsPaid;
  // Levels whose timed coin was won by a swap stored before the kill, paid or not.
  std::set<std::string> coinsWon;
  // Killed while a timed coin was won but not yet paid, or a pre-coin's coin was on the board: a
  // kill that every sampled run makes.
  bool betweenEarnAndPay = false;
};

// The share picks every fourth commit, so that the shares run side by side.
class Sweep {
 protected:
  // Plays once, keeping the data folder as it was just before each commit of the share.
  // `liveOpsPaid`, if given, receives what the live-ops paid in the whole run.
  static std::vector<Remains> Record(int share, int level, const std::function<void(Driver&)>& play,
                                     const std::function<void()>& prepare = {}, Paid* liveOpsPaid = nullptr) {
    const TempFolder data;
    std::vector<Remains> kept;
    int commit = 0;
    Driver game({.dataDir = data.Path(), .echoLevel = LogLevel::Exception});
    game.SetLevelsWon(level - 1);
    if (prepare) prepare();
    const LiveOpsPaid paid(*game.Services().Resolve<IResourcesService>());
    Paid committed;
    std::set<std::string> coinsWon;
    bool wasBetween = false;
    Preferences::Get().SetBeforeCommit([&] {
      // What this commit stores, from the board as it now stands.
      const CoinsOnBoard coins = CoinsOn(game);
      const bool between = wasBetween;
      wasBetween = coins.timedWon || coins.placed;
      const std::set<std::string> stored = coinsWon;
      if (coins.timedWon) coinsWon.insert(game.Board().level);
      // The folder holds what the commits before this one stored.
      Paid storedPaid = std::exchange(committed, paid.paid);
      // Each share kills in that window.
      if (++commit % Shares != share && !between) return;
      kept.push_back({commit, Clock::UtcNow(), std::make_unique<TempFolder>(data.Path()),
                      std::move(storedPaid), stored, between});
    });
    play(game);
    game.GetRuntime().Quit();
    if (liveOpsPaid) *liveOpsPaid = paid.paid;
    EXPECT_GE(kept.size(), 4u);
    return kept;
  }

  // What the live-ops paid before the kill and in a relaunch played with `paidSince` watching it. A
  // live-op that the whole run paid pays the same across a kill, neither again nor less; one that it did
  // not may pay in a relaunch that opens home.
  static Paid ExpectLiveOpsPaid(const Remains& remains, const LiveOpsPaid& paidSince,
                                const Paid& uninterrupted) {
    Paid paid = LiveOpsPaid::Sum(remains.liveOpsPaid, paidSince.paid);
    for (const auto& [name, balances] : uninterrupted) {
      for (const auto& [type, amount] : balances)
        EXPECT_EQ(paid[name][type], amount) << name << " " << NameOf(type);
    }
    return paid;
  }

  // The coins of a relaunch: the level's reward and what was bought (`earned`), and what the live-ops paid.
  static Paid ExpectCoins(const Driver& game, const Remains& remains, const LiveOpsPaid& paidSince,
                          const Paid& uninterrupted, int earned) {
    Paid paid = ExpectLiveOpsPaid(remains, paidSince, uninterrupted);
    EXPECT_EQ(Owned(game, ResourceType::Coins),
              StartingCoins + earned + LiveOpsPaid::Total(paid, ResourceType::Coins));
    return paid;
  }

  static std::unique_ptr<Driver> Relaunch(const Remains& remains) {
    return std::make_unique<Driver>(DriverOptions{.dataDir = remains.data->Path(),
                                                  .seed = static_cast<uint64_t>(remains.commit),
                                                  .clock = remains.time + std::chrono::minutes(1),
                                                  .echoLevel = LogLevel::Exception});
  }

  // Wins the level unless that win was stored, and stops at the next.
  static void PlayPast(Driver& game, int level) {
    Player player(game);
    player.ReachBoard();
    if (game.Board().level == std::to_string(level)) player.PlayLevels(1);
    EXPECT_EQ(game.Board().level, std::to_string(level + 1));
    EXPECT_EQ(Logger::Get().TakeErrors(), Strings());
  }

  struct CoinsOnBoard {
    // The timed coin's row is complete.
    bool timedWon = false;
    // A coin without hint priority, which only a pre-coin places.
    bool placed = false;
  };

  static CoinsOnBoard CoinsOn(Driver& game) {
    CoinsOnBoard coins;
    const auto system = game.HasBoard() ? game.Services().TryResolve<ICoinCoreSystem>() : nullptr;
    const auto priority = game.HasBoard() ? game.Services().TryResolve<IHintCategoryProvider>() : nullptr;
    if (!system || !priority) return coins;
    const std::string timed = priority->PriorityWordId();
    for (const std::vector<BoardTile>& row : game.Board().rows) {
      for (const BoardTile& tile : row) {
        if (!system->IsWordOccupied(tile.id)) continue;
        if (tile.id != timed) {
          coins.placed = true;
          continue;
        }
        coins.timedWon = std::ranges::all_of(
            row, [&](const BoardTile& other) { return other.locked || other.parent == tile.parent; });
      }
    }
    return coins;
  }

  static std::map<std::string, int> Wallet(const Driver& game) {
    std::map<std::string, int> wallet;
    for (const auto& [type, name] : EnumMembers<ResourceType>) wallet[std::string(name)] = Owned(game, type);
    return wallet;
  }

  // A wallet less what the live-ops paid into it.
  static std::map<std::string, int> Without(std::map<std::string, int> wallet, const Paid& paid) {
    for (const auto& [type, name] : EnumMembers<ResourceType>)
      wallet[std::string(name)] -= LiveOpsPaid::Total(paid, type);
    return wallet;
  }

  // The state of each live-op's run: which it is, how far it has come, and whether it runs.
  static std::map<std::string, std::string> LiveOpsRecords() {
    std::map<std::string, std::string> records;
    for (const auto& [key, value] : Preferences::Get().All()) {
      const auto* text = std::get_if<std::string>(&value);
      if (!key.starts_with("LiveOps") || !text) continue;
      const Json record = Json::parse(*text, nullptr, false);
      if (!record.is_object()) continue;
      records[key] = fmt::format("{} {} {} {}", record.value("Id", Json()).dump(), record.value("State", -1),
                                 record.value("Inner", -1), record.value("Value", -1));
    }
    return records;
  }

  static int Owned(const Driver& game, ResourceType resource) {
    return game.Services().Resolve<IResourcesService>()->GetAmount(resource);
  }
};

class KillSweepTest : public testing::TestWithParam<int>, protected Sweep {};

TEST_P(KillSweepTest, FirstLaunch) {
  Paid liveOpsPaid;
  const auto play = [](Driver& game) { Player(game).PlayLevels(1); };
  for (const Remains& remains : Record(GetParam(), 1, play, {}, &liveOpsPaid)) {
    SCOPED_TRACE(fmt::format("Killed at commit {}", remains.commit));
    const auto game = Relaunch(remains);
    const LiveOpsPaid paid(*game->Services().Resolve<IResourcesService>());
    PlayPast(*game, 1);
    ExpectCoins(*game, remains, paid, liveOpsPaid, LevelReward);
  }
}

TEST_P(KillSweepTest, HintCollapseWinAndPurchase) {
  constexpr int Level = 7;
  const auto play = [](Driver& game) {
    const LiveOpsPaid paid(*game.Services().Resolve<IResourcesService>());
    Player player(game);
    player.Tap("Hint");
    player.ReachBoard();
    ASSERT_GT(game.Board().stepsTotal, std::ssize(game.Board().rows)) << "Nothing collapses in this level";
    player.WinLevel();
    player.GoOnUntil([&] { return game.FindTappable("Play").has_value(); });
    player.Buy("coins2");
    player.ReachBoard();
    ASSERT_EQ(Owned(game, ResourceType::Coins),
              StartingCoins + LevelReward + BoughtCoins + LiveOpsPaid::Total(paid.paid, ResourceType::Coins));
  };

  Paid liveOpsPaid;
  const std::vector<Remains> kept = Record(GetParam(), Level, play, {}, &liveOpsPaid);
  // The daily calendar, at least, pays on the way.
  EXPECT_GT(LiveOpsPaid::Total(liveOpsPaid, ResourceType::Coins), 0);
  for (const Remains& remains : kept) {
    SCOPED_TRACE(fmt::format("Killed at commit {}", remains.commit));
    const bool paid =
        Files::Read(remains.data->Path() + "/store.json").value_or("").find("coins2") != std::string::npos;
    const auto game = Relaunch(remains);
    const LiveOpsPaid paidSince(*game->Services().Resolve<IResourcesService>());
    const Preferences& prefs = Preferences::Get();
    const bool hintGiven = !prefs.GetString(ProgressKeys::HintDataKey).empty() ||
                           prefs.GetInt(NameOf(ProgressIntProp::CompletedLevelCount)) == Level;
    PlayPast(*game, Level);
    const Paid liveOps =
        ExpectCoins(*game, remains, paidSince, liveOpsPaid, LevelReward + (paid ? BoughtCoins : 0));
    EXPECT_EQ(Owned(*game, ResourceType::Hints),
              StartingHints - hintGiven + LiveOpsPaid::Total(liveOps, ResourceType::Hints));
  }
}

// A run that holds one pay-out of a live-op or an event. It wins two levels, the pay-out coming at
// the start of the first or at home after it.
struct PayOut {
  // The run's own test name.
  const char* id;
  // Stored before the start, with `{now}` for the launch's time and `{yesterday}` a day before.
  // A value of digits only is stored as a number.
  std::map<std::string, std::string> records;
  // At home after the first win. Done again after a kill that came before its order was paid.
  std::function<void(Player&)> buy;
  // The product whose order in the store's account says it was paid.
  const char* product = "";
  // At home after every win: takes whatever is left on offer, so that it can be done again.
  std::function<void(Player&)> collect;
  // The timed coin's settings, which pay one hint on each level; off unless given, as its coins come at
  // random.
  const char* coinTimer = nullptr;
};

const PayOut PayOuts[] = {
    {"WeeksLastDayAndItsBox",
     {{"LiveOpsDailyReward", R"({"State":1,"Inner":6,"Value":6,"EarnedAt":"{yesterday}"})"}}},
    // Full, so that the wins before a purchase add nothing to it.
    {"FullPiggyBankBought",
     {{"LiveOpsPiggyBank",
       R"({"Id":"default","State":1,"Value":5000,"Inner":2,"IsRunOnce":true,"StartedAt":"{now}"})"}},
     [](Player& player) {
       player.Tap("PiggyBank");
       player.Tap("Buy");
       player.Pay();
     },
     "piggy_bank"},
    {"QuestStageBox", {{"LiveOpsWordQuest", R"({"Id":"default","State":1,"Value":8,"StartedAt":"{now}"})"}}},
    {"WinStreakChest",
     {{"LiveOpsWinStreak", R"({"Id":"streak_classic","State":1,"Value":2,"StartedAt":"{now}"})"}}},
    // Running already: a first pass would turn the units into their targets before it starts the event.
    {"PreBoostsSpent",
     {{"LiveOpsPreboosts", R"({"State":1,"HasSeen":true})"},
      {"Resource_PreHint", "1"},
      {"Resource_PreLens", "1"},
      {"Resource_PreCoin", "1"}}},
    // Five levels of the ladder reached, the last with a box on each track; two wins reach no more.
    {"WordPassBoughtAndBothTracksClaimed",
     {{"TutorialProgressWordPass", "1"},
      {"LiveOpsWordPass", R"({"Id":"season_2030_01","State":1,"Inner":5,"Value":0,"StartedAt":"{now}"})"}},
     BuyWordPass,
     "battle_pass",
     CollectWordPass},
    // One win short of the finish, the bots hours behind: the claim comes at home after the first win.
    {"RaceWonAndItsBoxClaimed",
     {{"TutorialProgressWordRace", "1"},
      {"LiveOpsWordRace", R"({"Id":"default","State":1,"Inner":0,"Value":4,"StartedAt":"{now}",
                             "RaceState":1,"RaceStartedAt":"{now}","LastLevelWinTime":"{now}"})"}}},
    // One hint a level: a single bronze coin that cannot run out of moves.
    {"TimedCoinWonOnEachLevel",
     {{"TutorialProgressCoinTimer", "1"}},
     {},
     "",
     {},
     R"({\"SilverCategoryCount\": 99, \"GoldCategoryCount\": 99, \"Bronze\": {\"Moves\": 99, \"Reward\": \"Hints\", \"Amount\": 1}})"},
};

// Each pay-out and share is a test of its own, so that the long every-commit runs spread over processes.
class PayOutKillSweepTest : public testing::TestWithParam<std::tuple<int, int>>, protected Sweep {};

TEST_P(PayOutKillSweepTest, IsPaidOnceAndLeavesItsLiveOpRunning) {
  constexpr int Level = 16;
  const auto [index, share] = GetParam();
  const PayOut& payOut = PayOuts[index];
  const DateTime now = DriverOptions().clock;
  const auto dated = [&](std::string text) {
    for (const auto& [mark, time] : {std::pair{"{now}", now}, {"{yesterday}", now - std::chrono::days(1)}}) {
      for (size_t at; (at = text.find(mark)) != text.npos;) text.replace(at, strlen(mark), FormatIso(time));
    }
    return text;
  };

  std::map<std::string, int> expected;
  std::map<std::string, std::string> records;
  Paid liveOpsPaid;
  const auto prepare = [&] {
    Files::Write(Application::DataPath("remote_config.json"),
                 fmt::format(R"({{"CoinTimer": "{}"}})",
                             payOut.coinTimer ? payOut.coinTimer : R"({\"Enabled\": false})"));
    const Preferences::Batch batch;
    for (const auto& [key, value] : payOut.records) {
      if (std::ranges::all_of(value, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        Preferences::Get().SetInt(key, std::stoi(value));
      } else {
        Preferences::Get().SetString(key, dated(value));
      }
    }
  };
  const auto play = [&](Driver& game) {
    Player player(game);
    player.WinLevel();
    if (payOut.buy) payOut.buy(player);
    if (payOut.collect) payOut.collect(player);
    player.PlayLevels(1);
    expected = Wallet(game);
    records = LiveOpsRecords();
  };
  const int sampled = std::getenv("LEXORA_KILL_SWEEP_ALL") ? 1 : SampledShares;
  int betweenEarnAndPay = 0;
  for (const Remains& remains : Record(share, Level, play, prepare, &liveOpsPaid)) {
    betweenEarnAndPay += remains.betweenEarnAndPay;
    if (remains.commit / Shares % sampled != 0 && !remains.betweenEarnAndPay) continue;
    SCOPED_TRACE(fmt::format("Killed at commit {}", remains.commit));
    bool paid = *payOut.product &&
                Files::Read(remains.data->Path() + "/store.json").value_or("").find(payOut.product) !=
                    std::string::npos;
    const auto game = Relaunch(remains);
    const LiveOpsPaid paidSince(*game->Services().Resolve<IResourcesService>());
    // A level of the run cut short and started again has no timed coin: one whose winning swap was not
    // stored is forfeit. One that was won is paid however the run was cut.
    const Preferences& prefs = Preferences::Get();
    const int won = prefs.GetInt(NameOf(ProgressIntProp::CompletedLevelCount)) - (Level - 1);
    const bool coinForfeited =
        payOut.coinTimer && won < 2 && prefs.GetInt("CoinTimerLastPlayedLevel", -1) == Level - 1 + won &&
        !remains.coinsWon.contains(std::to_string(Level + won)) &&
        prefs.GetInt(std::string(ProgressKeys::ResourceKey) + "Hints", StartingHints) ==
            StartingHints + won + LiveOpsPaid::Total(remains.liveOpsPaid, ResourceType::Hints);
    Player player(*game);
    player.ReachBoard();
    while (game->Board().level != std::to_string(Level + 2)) {
      player.WinLevel();
      // An order that was not paid can still be made.
      if (payOut.buy && !std::exchange(paid, true)) payOut.buy(player);
      if (payOut.collect) payOut.collect(player);
      player.ReachBoard();
    }
    EXPECT_EQ(Logger::Get().TakeErrors(), Strings());
    // What the live-ops paid is told by their grants, and a relaunch that opens home may pay more.
    std::map<std::string, int> wallet =
        Without(Wallet(*game), ExpectLiveOpsPaid(remains, paidSince, liveOpsPaid));
    const std::map<std::string, int> wanted = Without(expected, liveOpsPaid);
    // A pre-boost whose level start was cut short before its spend is kept for another level.
    for (const char* kept : {"PreHint", "PreLens", "PreCoin"}) {
      EXPECT_GE(wallet.at(kept), wanted.at(kept)) << kept;
      wallet[kept] = wanted.at(kept);
    }
    wallet["Hints"] += coinForfeited;
    EXPECT_EQ(wallet, wanted);
    EXPECT_EQ(LiveOpsRecords(), records);
  }
  // The coins on the board are also cut between the commit that earns them and the one that pays them.
  if (payOut.coinTimer || std::string_view(payOut.id) == "PreBoostsSpent") EXPECT_GT(betweenEarnAndPay, 0);
}

INSTANTIATE_TEST_SUITE_P(PayOuts, PayOutKillSweepTest,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(PayOuts))),
                                          testing::Range(0, Shares)),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& info) {
                           return fmt::format("{}_{}", PayOuts[std::get<0>(info.param)].id,
                                              std::get<1>(info.param));
                         });

INSTANTIATE_TEST_SUITE_P(Shares, KillSweepTest, testing::Range(0, Shares), testing::PrintToStringParamName());

// Damage to a closed game whose player is at level 11 with 365 coins, 8 hints and 4 lenses, a bought word
// pass with its first rewards taken, a win streak at 4 and a piggy bank holding 240 coins, or at level 3
// of the second cycle with 300 in the piggy bank; and a cloud copy that holds the same.
struct SaveDamage {
  const char* id;
  std::function<void(const std::string& folder)> spoil;
  bool secondCycle = false;
};

std::function<void(const std::string&)> Spoiling(const char* key, const char* value) {
  return [=](const std::string& folder) {
    RunSql(folder + "/preferences.db",
           fmt::format("UPDATE preferences SET value = {} WHERE key = '{}'", value, key));
  };
}

// Spoils a member of the cloud copy's JSON, as `edit` does it.
std::function<void(const std::string&)> SpoilingTheCopy(std::function<void(Json&)> edit) {
  return [=](const std::string& folder) {
    const std::string path = folder + "/cloud/corvane_progress";
    Json copy = Json::parse(Files::Read(path).value());
    edit(copy);
    Files::Write(path, copy.dump());
  };
}

std::function<void(const std::string&)> Both(std::function<void(const std::string&)> first,
                                             std::function<void(const std::string&)> second) {
  return [=](const std::string& folder) {
    first(folder);
    second(folder);
  };
}

const SaveDamage SaveDamages[] = {
    {"LevelAsBytes", Spoiling("CompletedLevelCount", "x'00ff'")},
    {"LevelBelowNothing", Spoiling("CompletedLevelCount", "-5")},
    {"LevelPastTheTable", Spoiling("CompletedLevelCount", "1000")},
    {"CycleBelowNothing", Spoiling("CyclesCompleted", "-5"), true},
    {"FileCutToItsFirstPage",
     [](const std::string& folder) { std::filesystem::resize_file(folder + "/preferences.db", 4096); }},
    {"FileCutAt6000",
     [](const std::string& folder) { std::filesystem::resize_file(folder + "/preferences.db", 6000); }, true},
    // A damaged file that keeps the level and the balances but not the live-ops' records.
    {"FileDamagedWithoutTheRecords",
     [](const std::string& folder) {
       RunSql(folder + "/preferences.db",
              "DELETE FROM preferences WHERE key LIKE 'LiveOps%'; INSERT INTO preferences VALUES('Spoilt', "
              "x'00')");
     },
     true},
    {"VersionAsBytes", Spoiling("VersionKey", "x'00'"), true},
    {"VersionEmpty", Spoiling("VersionKey", "''"), true},
    {"CoinsAsAWord", Spoiling("Resource_Coins", "'lots'")},
    {"CoinsAsBytes", Spoiling("Resource_Coins", "x'00'")},
    {"CoinsBelowNothing", Spoiling("Resource_Coins", "-5")},
    {"HintsWithTheSignFlipped", Spoiling("Resource_Hints", "-120")},
    {"PassCutShort", Spoiling("LiveOpsWordPass", "'{'")},
    {"PassAsBytes", Spoiling("LiveOpsWordPass", "x'00'")},
    {"PassWithoutItsState", Spoiling("LiveOpsWordPass", R"(replace(value, '"State":1,', ''))")},
    {"StreakWithAByteChanged", Spoiling("LiveOpsWinStreak", R"(replace(value, '"Value":4', '"Value":x'))")},
    {"PiggyBankCutShort", Spoiling("LiveOpsPiggyBank", "substr(value, 1, 20)")},
    {"CloudCopyCutShort",
     [](const std::string& folder) { Files::Write(folder + "/cloud/corvane_progress", "{"); }},
    {"LevelLostAndTheCopysCoinsAText",
     Both(Spoiling("CompletedLevelCount", "'abc'"),
          SpoilingTheCopy([](Json& copy) { copy["IntValues"]["Resource_Coins"] = "365"; }))},
    {"LevelLostAndTheCopysPassCutShort",
     Both(Spoiling("CompletedLevelCount", "'abc'"),
          SpoilingTheCopy([](Json& copy) { copy["StringValues"]["LiveOpsWordPass"] = "{"; }))},
};

class DamagedSaveKillSweepTest : public testing::TestWithParam<int>, protected Sweep {
 protected:
  static constexpr int Coins = 365, Hints = 8, Lenses = 4, Streak = 4;

  static int PiggyCoins(bool secondCycle) { return secondCycle ? 300 : 240; }

  static void MakePlayer(const std::string& folder, bool secondCycle) {
    Driver game({.dataDir = folder, .echoLevel = LogLevel::Exception});
    game.SetLevelsWon(secondCycle ? 2 : 10);
    Preferences& prefs = Preferences::Get();
    if (secondCycle) prefs.SetInt(NameOf(ProgressIntProp::CyclesCompleted), 1);
    const std::string started =
        fmt::format(R"("StartedAt":"{}")", FormatIso(Clock::UtcNow() - std::chrono::hours(1)));
    const int piggy = PiggyCoins(secondCycle);
    prefs.SetString(
        "LiveOpsPiggyBank",
        fmt::format(R"({{"Id":"default","State":1,"Value":{},"LastSeenValue":{},{},"IsRunOnce":true}})",
                    piggy, piggy, started));
    prefs.SetString(
        "LiveOpsWinStreak",
        fmt::format(R"({{"Id":"streak_classic","State":1,"Inner":1,"Value":{},"LastSeenValue":{},{}}})",
                    Streak, Streak, started));
    prefs.SetString("LiveOpsWordPass", fmt::format(R"({{"Id":"season_2030_01","State":1,{},"IsPaid":true,)"
                                                   R"("ClaimedFree":[true],"ClaimedPaid":[true]}})",
                                                   started));
    for (const char* seen :
         {"TutorialProgressPiggyBank", "TutorialProgressWinStreak", "TutorialProgressWordPass"})
      prefs.SetInt(seen, 9);
    Player player(game);
    player.ReachBoard();
    const auto wallet = game.Services().Resolve<IResourcesService>();
    wallet->Set(ResourceType::Hints, Hints);
    wallet->Set(ResourceType::Lens, Lenses);
    wallet->Set(ResourceType::Coins, Coins);
    EXPECT_TRUE(SaveToTheCloud(game));
    Logger::Get().TakeErrors();
    game.GetRuntime().Quit();
  }

  // Saves that the game started itself may refuse one for a while.
  static bool SaveToTheCloud(Driver& game) {
    const auto cloud = game.Services().Resolve<ICloudSaveService>();
    for (int tries = 0; tries < 20; ++tries) {
      const auto save = cloud->SaveAsync();
      game.WaitUntil([&] { return save.IsDone(); });
      if (save.Result().Success) return true;
      game.Wait(0.5);
    }
    return false;
  }

  static Json Record(const std::string& text) {
    const Json record = Json::parse(text, nullptr, false);
    return record.is_object() ? record : Json::object();
  }

  // What the player holds of their pass, streak and piggy bank in `values` (the preferences or the copy).
  static std::string Records(const std::function<std::string(const char*)>& values) {
    const Json pass = Record(values("LiveOpsWordPass")), streak = Record(values("LiveOpsWinStreak")),
               piggy = Record(values("LiveOpsPiggyBank"));
    const Json claimed = pass.value("ClaimedFree", Json::array());
    return fmt::format("pass paid {} first {}, streak {}, piggy bank {}", pass.value("IsPaid", false),
                       !claimed.empty() && claimed[0] == true, streak.value("Value", -1),
                       piggy.value("Value", -1));
  }

  // Where the player was before the damage: the offer, if one is made, is accepted on the way.
  static void ExpectTheOldProgress(Driver& game, const SaveDamage& damage) {
    Player(game).ReachBoard();
    EXPECT_EQ(game.Board().level, damage.secondCycle ? "3" : "11");
    EXPECT_EQ(Preferences::Get().GetInt(NameOf(ProgressIntProp::CyclesCompleted)), damage.secondCycle);
    // The live-ops at home may have paid more.
    EXPECT_GE(Owned(game, ResourceType::Coins), Coins);
    EXPECT_GE(Owned(game, ResourceType::Hints), Hints);
    EXPECT_GE(Owned(game, ResourceType::Lens), Lenses);
    const std::string held = fmt::format("pass paid true first true, streak {}, piggy bank {}", Streak,
                                         PiggyCoins(damage.secondCycle));
    EXPECT_EQ(Records([](const char* key) { return Preferences::Get().GetString(key); }), held);
    if (std::string_view(damage.id) == "CloudCopyCutShort") {
      EXPECT_TRUE(SaveToTheCloud(game));
      EXPECT_EQ(Files::Read(Application::DataPath("cloud/corvane_progress.unreadable")), "{");
      EXPECT_FALSE(Files::Exists(Application::DataPath("cloud/corvane_progress.unreadable2")));
    }
    // Nothing less was written over the copy.
    const std::string text = Files::Read(Application::DataPath("cloud/corvane_progress")).value_or("");
    const Json copy = Json::parse(text, nullptr, false);
    ASSERT_TRUE(copy.is_object() && copy["IntValues"].is_object()) << text;
    EXPECT_EQ(copy["IntValues"].value("CompletedLevelCount", -1), damage.secondCycle ? 2 : 10) << text;
    if (copy["IntValues"]["Resource_Coins"].is_number())
      EXPECT_GE(copy["IntValues"].value("Resource_Coins", -1), Coins) << text;
    EXPECT_GE(copy["IntValues"].value("Resource_Hints", -1), Hints) << text;
    if (copy["StringValues"].value("LiveOpsWordPass", "") != "{") {
      EXPECT_EQ(Records([&](const char* key) { return copy["StringValues"].value(key, ""); }), held);
    }
    Logger::Get().TakeErrors();
  }
};

// A kill at each commit of the first start after the damage, up to the first board, leaves the
// progress as it was or the offer to restore it.
TEST_P(DamagedSaveKillSweepTest, LeavesTheProgressOrTheOfferOfIt) {
  const SaveDamage& damage = SaveDamages[GetParam()];
  const TempFolder data;
  MakePlayer(data.Path(), damage.secondCycle);
  damage.spoil(data.Path());

  std::vector<Remains> kept;
  {
    Driver game({.dataDir = data.Path(), .echoLevel = LogLevel::Exception});
    bool starting = true;
    Preferences::Get().SetBeforeCommit([&] {
      if (starting)
        kept.push_back(
            {static_cast<int>(kept.size()) + 1, Clock::UtcNow(), std::make_unique<TempFolder>(data.Path())});
    });
    ExpectTheOldProgress(game, damage);
    starting = false;
    game.GetRuntime().Quit();
  }
  EXPECT_GE(kept.size(), 2u);
  for (const Remains& remains : kept) {
    SCOPED_TRACE(fmt::format("Killed at commit {}", remains.commit));
    const auto game = Relaunch(remains);
    ExpectTheOldProgress(*game, damage);
  }
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSaveKillSweepTest,
                         testing::Range(0, static_cast<int>(std::size(SaveDamages))),
                         [](const testing::TestParamInfo<int>& info) { return SaveDamages[info.param].id; });

}  // namespace
}  // namespace Lexora
