#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "drive/player.h"
#include "engine/assets/string_tables.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "framework/progress/progress_keys.h"
#include "liveops/api/live_ops_settings.h"
#include "platform_services/notifications/pending_notification_serializer.h"
#include "player_data/api/i_resources_service.h"
#include "player_data/remote/serialization_service.h"
#include "support/engine_test.h"
#include "support/faulty_disk.h"
#include "support/game_test.h"
#include "tutorials/api/coin_timer_keys.h"

namespace Lexora {
namespace {

constexpr int Shares = 4;
constexpr int Level = 16;
constexpr int Most = std::numeric_limits<int>::max(), Least = std::numeric_limits<int>::min();

// One spoiled form of a document.
struct Mutant {
  std::string where;
  std::string text;
};

// Values of the right type, which a parser lets through.
std::vector<Json> Extremes(const Json& value) {
  if (value.is_boolean()) return {!value.get<bool>()};
  if (value.is_number_float()) return {0, -1, 3e38, 1e-30};
  if (value.is_number()) return {0, -1, Most, Least};
  if (value.is_object()) return {Json::object()};
  if (value.is_array()) return {Json::array(), value.empty() ? Json{nullptr} : Json(size_t{300}, value[0])};
  if (value.is_string() && ParseIso(value.get<std::string>()))
    return {"", FormatIso(MinDateTime), FormatIso(MaxDateTime), "2030-02-30T25:61:00Z"};
  return {"", std::string(20'000, '9'), "{0}{}<b>%s/../\n"};
}

void MutateWithin(const Json& document, const Json::json_pointer& path, std::vector<Mutant>& mutants) {
  const Json& value = document[path];
  std::vector<Json> replacements = Extremes(value);
  replacements.push_back(nullptr);
  replacements.push_back(value.is_string() ? Json(7) : Json("seven"));
  for (const Json& replacement : replacements) {
    Json mutant = document;
    mutant[path] = replacement;
    mutants.push_back({fmt::format("{}={:.30}", path.to_string(), replacement.dump()), mutant.dump()});
  }
  if (value.is_array() && !value.empty()) MutateWithin(document, path / 0, mutants);
  if (!value.is_object()) return;
  for (const auto& member : value.items()) MutateWithin(document, path / member.key(), mutants);
}

// The first is the text cut short. The others are shuffled, so that a few rounds sample all kinds.
std::vector<Mutant> MutantsOf(const std::string& text) {
  std::vector<Mutant> mutants{{"cut", text.substr(0, text.size() / 2)}, {"empty", ""}, {"negative", "-1"}};
  const Json document = Json::parse(text, nullptr, false);
  if (document.is_structured()) {
    MutateWithin(document, Json::json_pointer(), mutants);
    mutants.push_back({"deep", std::string(100'000, '[') + std::string(100'000, ']')});
  } else {
    mutants.push_back({"not UTF-8", "\xff\xfe"});
    for (const Json& other : Extremes(text)) mutants.push_back({other.dump().substr(0, 30), other});
  }
  RandomGenerator random(text.size());
  for (int i = 1, count = static_cast<int>(mutants.size()); i < count; ++i)
    std::swap(mutants[i], mutants[random.Range(i, count)]);
  return mutants;
}

DriverOptions QuietOptions(const TempFolder& data) {
  return {.dataDir = data.Path(), .echoLevel = LogLevel::Exception};
}

template <class T>
const T& Nth(const std::vector<T>& list, int round) {
  return list[round % list.size()];
}

// Every round spoils a copy of the same install in another way. LEXORA_HOSTILE_ROUNDS asks for more.
class HostileDataTest : public testing::TestWithParam<int> {
 protected:
  // A paying player in the middle of a level.
  HostileDataTest() {
    Driver game(Options(_original));
    game.SetLevelsWon(Level - 2);
    Player player(game);
    player.WinLevel();
    player.GoOnUntil([&] { return game.FindTappable("Play").has_value(); });
    player.Buy("coins1");
    player.Tap("Hint");
    player.Tap("Lens");
    while (game.Board().stepsDone == 0) player.Move();

    coins = Coins(game);
    board = game.Board();
    const auto settings = game.Services().Resolve<ISerializationService>();
    for (const std::string& token : settings->TokenNames())
      tokens[token] = settings->GetSerializedConfig(token);
    // Home has run these on the way, so each has a record.
    for (const auto& data : game.Services().Resolve<LiveOps::LiveOpsSettings>()->LiveOps) {
      if (data->MinStartLevelIndex < Level) reachedLiveOps.push_back(data->Name());
    }
    game.GetRuntime().SetFocus(false);
    stored = Preferences::Get().All();
    // This player has not written these yet.
    for (const char* key : {"CyclesCompleted", "PrestigeLevel", "IsPrestige", "GiftProgress", "HintsCount"})
      stored.emplace(key, 0);
    stored.emplace("TimeStamp_Hints", "01/01/2030 10:00:00");
    stored.emplace("PreboostsLastPlayedLevel", Level - 2);
  }

  static DriverOptions Options(const TempFolder& data) { return QuietOptions(data); }
  static int Amount(const Driver& game, ResourceType type) {
    return game.Services().Resolve<IResourcesService>()->GetAmount(type);
  }
  static int Coins(const Driver& game) { return Amount(game, ResourceType::Coins); }
  static std::string ResourceKeyOf(ResourceType type) {
    return fmt::format("{}{}", ProgressKeys::ResourceKey, NameOf(type));
  }
  // What the home screen's live-ops paid on the way to the board, which a record in progress may owe:
  // the grants that analytics report with a live-op's name as their reason.
  static int LiveOpsCoins(const std::vector<Sdk::Call>& calls) {
    int paid = 0;
    for (const Sdk::Call& call : calls) {
      const Json args = Json::parse(call.args.Text());
      const Json& event = call.call == "TrackEvent" ? args["parameters"] : Json();
      if (event.is_object() && event.value("adjust_event_name", "") == "earn_asset" &&
          event.value("asset", "") == "Coins" &&
          std::ranges::count(LiveOpsNames(), event.value("source", "")) > 0)
        paid += std::stoi(event["amount"].get<std::string>());
    }
    return paid;
  }
  std::string Original(const std::string& file) const {
    return Files::Read(_original.Path() + "/" + file).value();
  }

  struct Spoiled {
    Strings what;
    // Each is part of an error that the log must hold.
    Strings refusals;
    bool keepsLevel = true;
    bool keepsCoins = true;
    // Coins, hints and lenses that a reward may add to.
    bool mayEarn = false;
    // The tiles of the unfinished level, as the player left them.
    bool keepsBoard = false;
    // Also opens every icon of the home strip.
    bool opensLiveOps = false;
    // Balances that the spoiled data itself makes negative, as a restored snapshot may.
    Strings debts;
  };

  void ForEachRound(int rounds, const std::function<Spoiled(int round)>& spoil) {
    if (const char* more = std::getenv("LEXORA_HOSTILE_ROUNDS")) rounds = std::atoi(more);
    for (int round = GetParam(); round < rounds; round += Shares) {
      const TempFolder data(_original.Path());
      Driver game(Options(data));
      const Spoiled spoiled = spoil(round);
      SCOPED_TRACE(fmt::format("Round {}: {}", round, testing::PrintToString(spoiled.what)));
      // A balance that was stored negative is no fault of the run.
      const Strings debts = game.TakeFaults();
      EXPECT_NO_THROW(Play(game, spoiled));
      Strings faults = game.TakeFaults();
      const auto keyOf = [](const std::string& fault) { return fault.substr(0, fault.find(' ')); };
      std::erase_if(faults, [&](const std::string& fault) {
        return std::ranges::count(debts, keyOf(fault), keyOf) > 0 ||
               std::ranges::count(spoiled.debts, keyOf(fault)) > 0;
      });
      EXPECT_EQ(faults, Strings());
    }
  }

  int coins = 0;
  BoardState board;
  std::map<std::string, std::string> tokens;
  PreferenceMap stored;
  Strings reachedLiveOps;

 private:
  void Play(Driver& game, const Spoiled& spoiled) const {
    Player player(game);
    player.ReachBoard();
    const std::vector<Sdk::Call> calls = game.StandIns().TakeCalls();
    if (spoiled.keepsLevel) EXPECT_EQ(game.Board().level, std::to_string(Level));
    if (spoiled.keepsCoins) EXPECT_EQ(Coins(game) - LiveOpsCoins(calls), coins);
    for (const ResourceType type : {ResourceType::Coins, ResourceType::Hints, ResourceType::Lens}) {
      if (spoiled.mayEarn)
        EXPECT_GE(Amount(game, type), std::get<int>(stored.at(ResourceKeyOf(type)))) << NameOf(type);
    }
    if (spoiled.keepsBoard) EXPECT_EQ(game.Board().rows, board.rows);
    std::string log = testing::PrintToString(Logger::Get().TakeErrors());
    for (const Sdk::Call& call : calls) log += call.sdk == "crash" ? call.args.Text() : "";
    for (const std::string& refusal : spoiled.refusals)
      EXPECT_NE(log.find(refusal), log.npos) << refusal << log;

    // What was let through may still break the screens that use it.
    if (game.FindTappable("Hint")) game.Tap("Hint");
    player.WinLevel();
    // The first levels lead straight into the next one, where there is no home to look at.
    const auto home = [&] { return game.FindTappable("Play").has_value(); };
    player.GoOnUntil([&] { return home() || player.IsBoardFree(); });
    const bool opensLiveOps = spoiled.opensLiveOps && home();
    for (const std::string& name : opensLiveOps ? LiveOpsNames() : Strings()) {
      if (!game.FindTappable(name)) continue;
      game.Tap(name);
      game.Wait(1);
      player.GoOnUntil(home);
    }
    player.Tap("Shop");
    game.Wait(1);
    game.GetRuntime().SetFocus(false);
    game.GetRuntime().SetFocus(true);
    player.ReachBoard();
  }

  TempFolder _original;
};

TEST_P(HostileDataTest, RemoteSettings) {
  // These are empty as shipped.
  tokens["LevelPatch"] =
      R"({"Entries": [{"Level": "16", "Remove": ["Poultry"]}, {"Level": "7", "Remove": ["Poultry"]}]})";
  tokens["LevelSequence"] = R"({"Entries": [{"SequenceId": "Seasons", "ChunkIds": ["Winter"]}]})";
  tokens["LevelSortTable"] = R"({"Order": [1, 0], "Names": ["2", "1"]})";
  tokens["PatchSettings"] = R"({"Patches": [{"version": 1, "deviceId": "local-device",
                                             "resources": {"Lens": 9}, "level": -1, "cycle": 0}]})";
  std::map<std::string, std::vector<Mutant>> mutants;
  for (const auto& [token, document] : tokens) mutants[token] = MutantsOf(document);

  ForEachRound(24, [&](int round) {
    Spoiled spoiled;
    std::map<std::string, std::string> config;
    for (const auto& [token, all] : mutants) {
      const auto& [where, text] = Nth(all, round);
      config[token] = text;
      spoiled.what.push_back(token + " " + where);
      if (where == "cut") spoiled.refusals.push_back(token);
      // Moving the player is what these two are for.
      spoiled.keepsLevel &=
          !where.starts_with("/Patches/0/level") && token + where.substr(0, 6) != "LevelSortTable/Order";
    }
    Files::Write(Application::DataPath("remote_config.json"), ToJsonText(config));
    return spoiled;
  });
}

TEST_P(HostileDataTest, StoredRecords) {
  std::map<std::string, std::vector<PreferenceValue>> mutants;
  for (const auto& [key, value] : stored) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      for (const Mutant& mutant : MutantsOf(*text)) mutants[key].push_back(mutant.text);
      mutants[key].push_back(7);
    } else {
      mutants[key] = {"seven", -1, Most, Least, 0, 3e38f, -1.f, 1};
      std::rotate(mutants[key].begin(), mutants[key].begin() + key.size() % 8, mutants[key].end());
    }
  }

  ForEachRound(24, [&](int round) {
    // The keys that hold the level and the coins are spoiled in every third round only. A calendar
    // whose record is lost starts afresh, and so pays its first day again.
    const bool all = round % 3 == 2;
    Spoiled spoiled{.keepsLevel = !all, .keepsCoins = !all};
    // A restore from the cloud would mend everything before it is read.
    Files::Remove(Application::DataPath("cloud/corvane_progress"));
    for (const auto& [key, values] : mutants) {
      const bool isProgress =
          std::ranges::count(Strings{"CompletedLevelCount", "Resource_Coins", "CyclesCompleted",
                                     "PrestigeLevel", "IsPrestige", "LiveOpsDailyReward"},
                             key);
      if (isProgress && !all) continue;
      const PreferenceValue& value = Nth(values, round);
      Preferences::Get().Set(key, value);
      std::visit(
          [&](const auto& held) { spoiled.what.push_back(fmt::format("{}={}", key, held).substr(0, 90)); },
          value);
    }
    if (round == 0) spoiled.refusals = {ProgressKeys::LevelSaveData};
    return spoiled;
  });
}

// The timed events' settings and records, which the rounds above reach only now and then. Each round
// spoils all of them at once; what cannot be read must be refused by name.
TEST_P(HostileDataTest, LiveOpsSettingsAndRecords) {
  std::map<std::string, std::vector<Mutant>> settings;
  std::map<std::string, std::vector<std::pair<std::string, PreferenceValue>>> records;
  // Every live-op that has settings of its own has its token.
  for (const auto& [token, document] : tokens) {
    if (token == "LiveOps" || token == "CoinTimer" || std::ranges::count(LiveOpsNames(), token) > 0)
      settings[token] = MutantsOf(document);
  }
  for (const auto& [key, value] : stored) {
    const bool timed = key.starts_with("LiveOps") || key.starts_with("CoinTimer") ||
                       key.ends_with(CoinTimerProgress::TutorialPostfix) || key.starts_with("Preboosts") ||
                       key == ProgressKeys::WordQuestCoreDataKey;
    if (!timed) continue;
    if (const auto* text = std::get_if<std::string>(&value)) {
      for (auto& [where, spoilt] : MutantsOf(*text)) records[key].emplace_back(where, spoilt);
    } else {
      records[key] = {{"text", "seven"}, {"-1", -1}, {"most", Most}, {"least", Least}, {"huge", 3e38f}};
    }
  }
  for (const std::string& name : reachedLiveOps) ASSERT_TRUE(records.contains("LiveOps" + name)) << name;
  // The quest's targets on this board, and the coin timer that the level had.
  for (const std::string key :
       {ProgressKeys::WordQuestCoreDataKey, CoinTimerProgress::LastPlayedLevelKey.Name()})
    ASSERT_TRUE(records.contains(key)) << key;
  // Cut, nested too deep, or anything but an object: none of these is a document of settings or a
  // record. A null record is no record at all.
  const auto unreadable = [](const std::string& where) {
    return where == "cut" || where == "negative" || where == "deep" ||
           (where.starts_with('=') && where != "={}" && where != "=null");
  };

  ForEachRound(24, [&](int round) {
    // The daily reward and the bank pay when their records say so; the level and its board stay.
    Spoiled spoiled{.keepsCoins = false, .mayEarn = true, .keepsBoard = true, .opensLiveOps = true};
    // A level's quest words, its coin timer and its pre-boosts are read only while their event runs,
    // so every third round spoils them alone.
    const bool levelDataAlone = round % 3 == 2;
    std::map<std::string, std::string> config;
    for (const auto& [token, all] : settings) {
      if (levelDataAlone) break;
      const auto& [where, text] = Nth(all, round);
      config[token] = text;
      spoiled.what.push_back(fmt::format("{} {:.60}", token, where));
      if (unreadable(where)) spoiled.refusals.push_back(token + " is ignored");
    }
    Files::Write(Application::DataPath("remote_config.json"), ToJsonText(config));
    for (const auto& [key, all] : records) {
      const bool levelData = !key.starts_with("LiveOps");
      if (levelData != levelDataAlone) continue;
      const auto& [where, value] = Nth(all, round + 1);
      Preferences::Get().Set(key, value);
      spoiled.what.push_back(fmt::format("{} {:.60}", key, where));
      if (unreadable(where) || where == "text") spoiled.refusals.push_back(levelData ? key : key.substr(7));
    }
    return spoiled;
  });
}

// The balance that a spoiled snapshot sets, which a restore then carries in as it stands.
Strings DebtsIn(const Mutant& snapshot) {
  constexpr std::string_view Prefix = "/IntValues/Resource_";
  const size_t at = snapshot.where.find(Prefix);
  if (at == std::string::npos) return {};
  const size_t start = at + std::string_view("/IntValues/").size();
  return {snapshot.where.substr(start, snapshot.where.find_first_of("=/ ", start) - start)};
}

TEST_P(HostileDataTest, CloudSnapshotNotificationsAndOrders) {
  constexpr auto CloudFile = "cloud/corvane_progress", NotificationsFile = "notifications.bin",
                 OrdersFile = "store.json";
  // Newer than the device's, so that the player is asked to restore it, and does.
  Json snapshot = Json::parse(Original(CloudFile));
  snapshot["UpdatedAtUnixMs"] = snapshot["UpdatedAtUnixMs"].get<int64_t>() + 60'000;
  const std::vector<Mutant> snapshots = MutantsOf(snapshot.dump()), orders = MutantsOf(Original(OrdersFile));
  const TempFolder scratch;
  const PendingNotification reminder{{{.id = 7, .title = "Title", .text = "Text"}}, MaxDateTime};
  PendingNotificationSerializer(scratch.Path() + "/queue").Serialize({reminder, reminder});
  const std::string queue = *Files::Read(scratch.Path() + "/queue");

  ForEachRound(16, [&](int round) {
    const Mutant &cloud = Nth(snapshots, round), &order = Nth(orders, round);
    RandomGenerator random(round);
    const auto at = static_cast<size_t>(random.Range(0, static_cast<int>(queue.size()) - 4));
    const std::string bytes =
        round % 3 == 0
            ? queue.substr(0, at)
            : std::string(queue).replace(at, 4, round % 3 == 1 ? "\xff\xff\xff\xff" : "\xff\xff\xff\x7f");
    Files::Write(Application::DataPath(CloudFile), cloud.text);
    Files::Write(Application::DataPath(OrdersFile), order.text);
    Files::Write(Application::DataPath(NotificationsFile), bytes);

    const auto touches = [](const Mutant& mutant, const char* key) {
      return mutant.where.find(key) != mutant.where.npos;
    };
    return Spoiled{
        .what = {"cloud " + cloud.where, "orders " + order.where, fmt::format("notifications at {}", at)},
        .refusals = round == 0 ? Strings{"[CloudSave]", "notifications file", OrdersFile} : Strings(),
        .keepsLevel = !touches(cloud, "CompletedLevelCount"),
        .keepsCoins = !touches(cloud, "Coins") && !touches(order, "Con"),
        .debts = DebtsIn(cloud)};
  });
}

// Records that no run of a live-op leaves behind. Each is refused by its live-op's name, and the live-op
// runs again rather than wait for good.
class DamagedLiveOpsRecordTest : public testing::Test {
 protected:
  DamagedLiveOpsRecordTest() {
    Driver game(QuietOptions(_player));
    game.SetLevelsWon(15);
    Player(game).ReachBoard();
  }

  struct Damage {
    std::string name;
    PreferenceMap stored;
  };

  // Starts on the spoiled records, goes home, and answers the records as they are then.
  std::map<std::string, Json> Play(const Damage& damage, Strings& errors) const {
    const TempFolder data(_player.Path());
    // With a copy that holds the records, the game would offer it back.
    std::filesystem::remove_all(data.Path() + "/cloud");
    Driver game(QuietOptions(data));
    for (const auto& [key, value] : damage.stored) Preferences::Get().Set(key, value);
    Player player(game);
    player.ReachBoard();
    player.WinLevel();
    player.GoOnUntil([&] { return game.FindTappable("Play").has_value(); });
    game.Wait(10);
    player.GoOnUntil([&] { return game.FindTappable("Play").has_value(); });
    errors = Logger::Get().TakeErrors();
    std::map<std::string, Json> records;
    for (const std::string& name : LiveOpsNames()) {
      const std::string text = Preferences::Get().GetString("LiveOps" + name);
      EXPECT_LT(text.size(), 4096u) << name;
      records[name] = Json::parse(text, nullptr, false);
    }
    return records;
  }

  TempFolder _player;
};

TEST_F(DamagedLiveOpsRecordTest, IsRefusedByNameAndTheLiveOpRunsAgain) {
  const std::string now = FormatIso(DriverOptions().clock), later = FormatIso(MaxDateTime);
  const Damage damages[] = {
      {"no state, a day earned and a run started in 9999, a race in no state, an unknown season, a record of "
       "megabytes",
       {{"LiveOpsPiggyBank",
         fmt::format(R"({{"Id":"default","Value":900,"IsRunOnce":true,"StartedAt":"{}"}})", now)},
        {"LiveOpsDailyReward", fmt::format(R"({{"State":1,"Inner":1,"Value":1,"EarnedAt":"{}"}})", later)},
        {"LiveOpsWinStreak", fmt::format(R"({{"Id":"streak_classic","State":0,"StartedAt":"{}"}})", later)},
        {"LiveOpsWordRace",
         fmt::format(R"({{"Id":"default","State":1,"RaceState":7,"StartedAt":"{}"}})", now)},
        {"LiveOpsWordPass", R"({"Id":"nowhere","State":1,"Inner":2,"Value":1})"},
        {"LiveOpsWordQuest",
         fmt::format(R"({{"Id":"{}","State":1,"StartedAt":"{}"}})", std::string(5'000'000, '7'), now)}}},
      {"an empty season, a race with three wins and no state of its own",
       {{"LiveOpsWordPass", R"({"Id":"","State":1})"},
        {"LiveOpsWordRace", fmt::format(R"({{"Id":"default","State":1,"Value":3,"StartedAt":"{}"}})", now)}}},
      {"a legacy end past the calendar",
       {{"VersionKey", "1.00.00"}, {"LiveOpsWinStreak", ""}, {"WinStreak_EndTime", "900000000000000"}}},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    Strings errors;
    const std::map<std::string, Json> records = Play(damage, errors);
    const std::string log = testing::PrintToString(errors);
    for (const auto& [key, value] : damage.stored) {
      if (!key.starts_with("LiveOps") && !key.starts_with("WinStreak")) continue;
      const std::string name = key.starts_with("LiveOps") ? key.substr(7) : "WinStreak";
      EXPECT_NE(log.find("] " + name + ":"), log.npos) << name << log.substr(0, 3000);
      const Json& record = records.at(name);
      if (!record.is_object()) {
        ADD_FAILURE() << name << " holds no record";
        continue;
      }
      EXPECT_EQ(record.value("State", -1), 1) << name << record.dump().substr(0, 300);
      // The runs start as the game goes on from the driver's clock.
      EXPECT_LT(record.value("StartedAt", ""), "2031") << name;
      EXPECT_LT(record.value("EarnedAt", ""), "2031") << name;
      if (name == "WordRace") EXPECT_LE(record.value("RaceState", 9), 2);
      if (name == "WordPass") EXPECT_TRUE(record.value("Id", "").starts_with("season_")) << record.dump();
    }
  }
}

// A veteran's preferences spoiled from outside, or a disk that takes nothing: the game plays on,
// says what happened, and what it wins is there at the next start.
class SavedFilesTest : public testing::Test {
 protected:
  SavedFilesTest() {
    Driver game(QuietOptions(_veteran));
    game.SetLevelsWon(10);
  }

  struct Run {
    std::string level;
    Strings toasts;
  };

  // Reaches the board, tells what the game says, and wins the level.
  static Run Play(Driver& game) {
    Player player(game);
    player.ReachBoard();
    Run run{.level = game.Board().level};
    player.WinLevel();
    player.GoOnUntil([&] { return game.FindTappable("Play").has_value(); });
    for (const Sdk::Call& call : game.StandIns().TakeCalls()) {
      if (call.sdk == "toast") run.toasts.push_back(call.args.Root()["message"].get<std::string>());
    }
    return run;
  }

  static std::string Level(const TempFolder& data) {
    Driver game(QuietOptions(data));
    Player(game).ReachBoard();
    return game.Board().level;
  }

  static std::string Text(const char* key) { return LocalizedString{"UI", key}.Resolve(); }
  static Strings Texts(const std::vector<const char*>& keys) {
    Strings texts;
    for (const char* key : keys) texts.push_back(Text(key));
    return texts;
  }

  TempFolder _veteran;
};

TEST_F(SavedFilesTest, ASpoiledFileIsSetAsideWithWhatItHeld) {
  const std::string file = "/preferences.db";
  const struct {
    const char* name;
    std::string sql;
    bool told;
  } cases[] = {
      {"the level as a text", "UPDATE preferences SET value = '10' WHERE key = 'CompletedLevelCount'", false},
      {"a trigger that refuses writes",
       "CREATE TRIGGER refuse BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'no'); END", true},
      {"coins as a word", "INSERT INTO preferences VALUES('Resource_Coins', 'lots')", true},
  };
  for (const auto& [name, sql, told] : cases) {
    SCOPED_TRACE(name);
    const TempFolder data(_veteran.Path());
    RunSql(data.Path() + file, sql);
    {
      Driver game(QuietOptions(data));
      const Run run = Play(game);
      EXPECT_EQ(run.level, "11");
      EXPECT_EQ(run.toasts, told ? Strings{Text("save_unreadable")} : Strings());
      EXPECT_EQ(Files::Exists(data.Path() + file + ".unreadable"), told);
    }
    EXPECT_EQ(Level(data), "12");
  }
}

TEST_F(SavedFilesTest, AFullDiskOrAReadOnlyFolderLetsThePlayerPlayAndSavesWhenItCan) {
  const struct {
    const char* name;
    bool FaultyDisk::* fault;
    const char* text;
  } cases[] = {{"a full disk", &FaultyDisk::full, "save_disk_full"},
               {"a read-only folder", &FaultyDisk::readOnly, "save_no_permission"}};
  for (const auto& [name, fault, text] : cases) {
    SCOPED_TRACE(name);
    const TempFolder data(_veteran.Path());
    {
      FaultyDisk disk;
      disk.*fault = true;
      Driver game(QuietOptions(data));
      const Run run = Play(game);
      EXPECT_EQ(run.level, "11");
      EXPECT_EQ(run.toasts, Strings{Text(text)});
      EXPECT_EQ(Logger::Get().TakeErrors().size(), 1u);

      disk.*fault = false;
      const Run after = Play(game);
      EXPECT_EQ(after.level, "12");
      EXPECT_EQ(after.toasts, Strings{Text("save_working")});
    }
    EXPECT_EQ(Level(data), "13");
  }
}

// Nothing can be set aside in a folder that cannot be written, so the player hears that it is kept in
// memory; once the folder can be written, the file goes aside and everything is saved.
TEST_F(SavedFilesTest, ASpoiledFileInAReadOnlyFolderIsKeptInMemoryUntilItCanBeSetAside) {
  const std::string file = "/preferences.db";
  const struct {
    const char* name;
    std::string sql;
    std::vector<const char*> told;
  } cases[] = {
      {"a trigger that refuses writes",
       "CREATE TRIGGER refuse BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'no'); END",
       {"save_damaged_read_only"}},
      // Read only when it is asked for, after the start has found that nothing can be written.
      {"coins as a word",
       "INSERT INTO preferences VALUES('Resource_Coins', 'lots')",
       {"save_no_permission", "save_damaged_read_only"}},
  };
  for (const auto& [name, sql, told] : cases) {
    SCOPED_TRACE(name);
    const TempFolder data(_veteran.Path());
    RunSql(data.Path() + file, sql);
    {
      FaultyDisk disk;
      disk.readOnly = true;
      Driver game(QuietOptions(data));
      const Run run = Play(game);
      EXPECT_EQ(run.level, "11");
      EXPECT_EQ(run.toasts, Texts(told));
      EXPECT_FALSE(Files::Exists(data.Path() + file + ".unreadable"));

      disk.readOnly = false;
      const Run after = Play(game);
      EXPECT_EQ(after.level, "12");
      EXPECT_EQ(after.toasts, (Strings{Text("save_unreadable"), Text("save_working")}));
      EXPECT_TRUE(Files::Exists(data.Path() + file + ".unreadable"));
    }
    EXPECT_EQ(Level(data), "13");
  }
}

// Each document here would hold the start for minutes at a cost of the square of its size.
TEST_F(SavedFilesTest, DataLargerThanAnyHonestIsRefusedInOneLineAndTheRestKept) {
  const auto timers = [](int count) {
    return Json{{"AdsSettings",
                 {{"TimerData", Json(static_cast<size_t>(count), {{"FromLevel", 3}, {"Seconds", 60}})}}}};
  };
  const auto orders = [](int count, bool open) {
    Json list = Json::array();
    for (int i = 1; i <= count; ++i)
      list.push_back({{"TransactionId", fmt::format("local-{}", i)},
                      {"ProductId", "coins1"},
                      {"Confirmed", false},
                      {"Consumed", !open}});
    return Json{{"Orders", list}}.dump();
  };
  const auto snapshot = [](int keys) {
    std::string values;
    for (int i = 0; i < keys; ++i) values += fmt::format(R"({}"Junk{}": {})", i ? ", " : "", i, i);
    return fmt::format(R"({{"SchemaVersion": 1, "UpdatedAtUnixMs": 4102444800000, "IntValues": {{{}}}}})",
                       values);
  };
  std::string authored;
  {
    Driver game(QuietOptions(_veteran));
    Player(game).ReachBoard();
    authored = game.Services().Resolve<ISerializationService>()->GetSerializedConfig("AdsSettings");
  }
  const struct {
    const char* name;
    std::string file;
    std::string text;
    // The one line that the log must hold, or none.
    std::string refusal;
    size_t timers;
  } cases[] = {
      {"a server file of a million timers", "remote_config.json", timers(1'000'000).dump(),
       "remote_config.json", 0},
      {"a token just too long", "remote_config.json", timers(3'000).dump(), "AdsSettings is ignored", 0},
      {"a long token that fits", "remote_config.json", timers(2'000).dump(), "", 2'000},
      {"a name of 50 MB", "remote_config.json",
       Json{{"AdsAnalyticsSettings", {{"BatchType", std::string(50'000'000, 'x')}}}}.dump(),
       "remote_config.json", 0},
      {"a name of 60 kB", "remote_config.json",
       Json{{"AdsAnalyticsSettings", {{"BatchType", std::string(60'000, 'x')}}}}.dump(), "BatchType", 0},
      {"100,000 orders", "store.json", orders(100'000, false), "store.json is set aside", 0},
      {"5,000 open orders of one product", "store.json", orders(5'000, true), "store.json holds 4999", 0},
      {"a saved game of 200,000 keys", "cloud/corvane_progress", snapshot(200'000), "saved game is refused",
       0},
  };
  for (const auto& [name, file, text, refusal, count] : cases) {
    SCOPED_TRACE(name);
    const TempFolder data(_veteran.Path());
    Files::Write(data.Path() + "/" + file, text);
    Driver game(QuietOptions(data));
    Player(game).ReachBoard();
    EXPECT_EQ(game.Board().level, "11");
    const Strings errors = Logger::Get().TakeErrors();
    if (refusal.empty()) {
      EXPECT_EQ(errors, Strings());
    } else {
      ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors).substr(0, 2000);
      EXPECT_NE(errors[0].find(refusal), std::string::npos) << errors[0].substr(0, 300);
      EXPECT_LT(errors[0].size(), 1000u);
    }
    const std::string settings =
        game.Services().Resolve<ISerializationService>()->GetSerializedConfig("AdsSettings");
    if (count == 0) {
      EXPECT_EQ(settings, authored);
    } else {
      EXPECT_EQ(Json::parse(settings)["TimerData"].size(), count);
    }
  }
}

// The last amount in a document, so that a calendar's boxes are reached after its days.
Json* LastAmount(Json& value) {
  Json* last = nullptr;
  if (value.is_object() && value.contains("Amount")) last = &value["Amount"];
  if (value.is_structured()) {
    for (auto& [name, item] : value.items()) {
      if (Json* inner = LastAmount(item)) last = inner;
    }
  }
  return last;
}

// A remote reward that would take what the player holds, or give more than anything sells, is refused
// with its document, and the rewards stay as authored.
TEST_F(SavedFilesTest, ARemoteRewardOutOfRangeIsRefusedWithItsDocument) {
  // The live-ops' documents that hold rewards, and the timed coin's.
  Strings tokens;
  std::map<std::string, std::string> authored;
  {
    Driver game(QuietOptions(_veteran));
    Player(game).ReachBoard();
    const auto settings = game.Services().Resolve<ISerializationService>();
    for (const std::string& token : settings->TokenNames()) {
      Json document = Json::parse(settings->GetSerializedConfig(token), nullptr, false);
      if ((token != "CoinTimer" && std::ranges::count(LiveOpsNames(), token) == 0) || !LastAmount(document))
        continue;
      tokens.push_back(token);
      authored[token] = settings->GetSerializedConfig(token);
    }
  }
  ASSERT_GE(tokens.size(), 5u);
  for (const int amount : {Least, LiveOpsReward::MostAmount + 1}) {
    SCOPED_TRACE(amount);
    const TempFolder data(_veteran.Path());
    std::map<std::string, std::string> config;
    for (const std::string& token : tokens) {
      Json document = Json::parse(authored[token]);
      Json* last = LastAmount(document);
      ASSERT_TRUE(last) << token;
      *last = amount;
      config[token] = document.dump();
    }
    Files::Write(data.Path() + "/remote_config.json", ToJsonText(config));
    Driver game(QuietOptions(data));
    Player(game).ReachBoard();
    const std::string log = testing::PrintToString(Logger::Get().TakeErrors());
    for (const std::string& token : tokens) {
      EXPECT_NE(log.find(token + " is ignored"), log.npos) << token << log.substr(0, 2000);
      EXPECT_EQ(game.Services().Resolve<ISerializationService>()->GetSerializedConfig(token),
                authored[token]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shares, HostileDataTest, testing::Range(0, Shares),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Lexora
