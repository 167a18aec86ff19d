#include <gmock/gmock.h>

#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "framework/progress/progress_keys.h"
#include "player_data/api/i_cloud_save_service.h"
#include "player_data/api/i_resources_service.h"
#include "player_data/api/progress_snapshot.h"
#include "support/faulty_disk.h"
#include "support/game_test.h"

#include "kit/themes/visual_theme_service.h"

namespace Lexora {
namespace {

using Json = nlohmann::json;

constexpr auto Popup = "CloudSaveRestoreUIView";
constexpr int Most = std::numeric_limits<int>::max(), Least = std::numeric_limits<int>::min();
constexpr auto OtherDevicesSave =
    R"({"UpdatedAtUnixMs":1000,"IntValues":{"CompletedLevelCount":11,"Resource_Coins":345,"TutorialProgress":9},)"
    R"("BoolValues":null,"StringValues":{"VisualProgress":"12","RemoteConfigNameKey":"theirs"}})";

class CloudSaveTest : public GameTest {
 protected:
  ICloudSaveService& Cloud() const { return Get<ICloudSaveService>(); }
  IResourcesService& Wallet() const { return Get<IResourcesService>(); }

  std::string CloudPath() const { return DataPath("cloud/corvane_progress"); }
  ProgressSnapshot Stored() const { return FromJsonText<ProgressSnapshot>(Files::Read(CloudPath()).value()); }

  void StartIntoTheQuestion() {
    game->Start();
    ASSERT_TRUE(WaitForView(Popup));
    game->Wait(1);
  }
  // Lets the saves that the game itself started run out.
  void StartAndSettle() {
    Start();
    game->Wait(0.5);
  }
  bool WaitForStartUp() {
    return game->WaitUntil([&] { return Wallet().Initialized(); }, 60);
  }
  CloudSaveOperationResult Await(const Task<CloudSaveOperationResult>& operation) {
    game->WaitUntil([&] { return operation.IsDone(); });
    return operation.Result();
  }
};

TEST_F(CloudSaveTest, AReinstallOffersTheCloudCopyAndRestoresIt) {
  StartAndSettle();
  SetLevelProgress(Get<IProgressService>(), 11);
  SetVisualProgress(Get<IProgressService>(), "12");
  Get<IVisualThemeService>().ChangeTheme(VisualThemeName::Dark).Forget();
  Wallet().Set(ResourceType::Coins, 300);
  Wallet().Add(ResourceType::Coins, 45, "Gift");
  game->Wait(0.5);
  for (const char* deviceBound : {"CloudSave", "AppMetrica", "RemoteConfigName"})
    EXPECT_EQ(ToJsonText(Stored()).find(deviceBound), std::string::npos) << deviceBound;
  EXPECT_TRUE(Stored().StringValues.contains("VersionKey"));

  Quit();
  Prefs().DeleteAll();
  StartIntoTheQuestion();
  EXPECT_TRUE(Shows("Level 12") && Shows("345"));
  // Coins never stored on this device are the initial ones, not none.
  EXPECT_TRUE(Shows("Level 1") && Shows("100"));
  EXPECT_FALSE(Wallet().Initialized());
  Tap("Accept");
  ASSERT_TRUE(WaitForStartUp());
  EXPECT_EQ(Wallet().GetAmount(ResourceType::Coins), 345);
  EXPECT_EQ(std::get<ImageThemeObject>(*VisualThemeService::GetThemeObject("Backdrop")).Sprite.Key(),
            "backgrounds/dark");

  Kill();
  Start();
  EXPECT_EQ(Prefs().GetInt("CompletedLevelCount"), 11);
}

TEST_F(CloudSaveTest, ADeclinedCopyIsNotOfferedAgain) {
  Files::Write(CloudPath(), OtherDevicesSave);
  StartIntoTheQuestion();
  Tap("Close");
  EXPECT_EQ(Prefs().GetString("CloudSaveSeenTimestampKey"), "1000");
  Quit();
  Start();
  EXPECT_EQ(Prefs().GetInt("CompletedLevelCount"), 0);
}

TEST_F(CloudSaveTest, ACopyWithANegativeCountRestoresAllButThatCount) {
  for (const char* count : {"Resource_Lens", "CompletedLevelCount"}) {
    SCOPED_TRACE(count);
    std::string save = OtherDevicesSave;
    save.replace(save.find("\"CompletedLevelCount\":11,"),
                 std::string_view("\"CompletedLevelCount\":11,").size(), fmt::format(R"("{}":-7,)", count));
    if (std::string_view(count) != "CompletedLevelCount")
      save.replace(save.find("\"TutorialProgress\""), 0, R"("CompletedLevelCount":11,)");
    Prefs().DeleteAll();
    Prefs().Flush();
    Files::Write(CloudPath(), save);
    StartIntoTheQuestion();
    Tap("Accept");
    ASSERT_TRUE(WaitForStartUp());
    EXPECT_EQ(Wallet().GetAmount(ResourceType::Coins), 345);
    EXPECT_GE(Wallet().GetAmount(ResourceType::Lens), 0);
    EXPECT_GE(GetLevelProgress(Get<IProgressService>()), 0);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(count)));
    Kill();
  }
}

// What no save of the game leaves in the cloud is refused as an unreadable copy is: the player is not
// asked, it is logged, and it is kept aside while a good copy takes its place.
TEST_F(CloudSaveTest, ACopyThatNoSaveWritesIsKeptAsideAndReplaced) {
  std::vector<std::pair<std::string, std::string>> cases = {
      {"no bytes", ""},
      {"null", "null"},
      {"cut short", "{"},
      {"a time before 1970",
       std::string(OtherDevicesSave).replace(std::string_view(OtherDevicesSave).find("1000"), 4, "-1000")},
  };
  for (const auto& [name, spoiled] : cases) {
    SCOPED_TRACE(name);
    Prefs().DeleteAll();
    Prefs().Flush();
    std::filesystem::remove_all(DataPath("cloud"));
    Files::Write(CloudPath(), spoiled);
    Start();
    game->Wait(1);
    EXPECT_FALSE(IsOpen(Popup));
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_TRUE(Await(Cloud().SaveAsync()).Success);
    EXPECT_EQ(Files::Read(CloudPath() + ".unreadable"),
              spoiled.empty() ? std::nullopt : std::optional(spoiled));
    // The next start reads the good copy, and saves log nothing.
    Quit();
    StartAndSettle();
    EXPECT_TRUE(Await(Cloud().SaveAsync()).Success);
    EXPECT_FALSE(Files::Exists(CloudPath() + ".unreadable2"));
    Kill();
  }
}

// A saved game that the platform cannot read may be there again later: it is kept in place.
TEST_F(CloudSaveTest, ACopyThatCannotBeReadIsNotReplaced) {
  std::filesystem::create_directories(CloudPath() + "/inside");
  Start();
  game->Wait(1);
  EXPECT_FALSE(Await(Cloud().SaveAsync()).Success);
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Failed to read saved game")));
  EXPECT_TRUE(Files::Exists(CloudPath() + "/inside"));
}

// A cloud copy at the device's level, then damage to the device's file while the game is closed.
class LostProgressTest : public CloudSaveTest {
 protected:
  struct Progress {
    int cycles = 0;
    int level = 0;

    bool operator==(const Progress&) const = default;
  };

  // The copy holds `saved`; the file then holds `kept`, and `sql` spoils it.
  void SaveThenSpoil(Progress saved, Progress kept, const std::string& sql) {
    Prefs().DeleteAll();
    Prefs().Flush();
    std::filesystem::remove_all(CloudPath());
    // A bought pass and a piggy bank with coins in it, which the live-ops read at the start.
    const std::string started = FormatIso(options.clock - std::chrono::hours(1));
    Prefs().SetString(
        "LiveOpsWordPass",
        fmt::format(R"({{"Id":"season_2030_01","State":1,"StartedAt":"{}","IsPaid":true}})", started));
    Prefs().SetString(
        "LiveOpsPiggyBank",
        fmt::format(R"({{"Id":"default","State":1,"Value":240,"StartedAt":"{}","IsRunOnce":true}})",
                    started));
    StartAndSettle();
    SetIntProp(Get<IProgressService>(), ProgressIntProp::CyclesCompleted, saved.cycles);
    SetLevelProgress(Get<IProgressService>(), saved.level);
    // As a won level leaves it: the level shown last is the one won.
    SetVisualProgress(Get<IProgressService>(), std::to_string(saved.level));
    Wallet().Set(ResourceType::Coins, SavedCoins);
    Wallet().Set(ResourceType::Hints, SavedHints);
    Wallet().Set(ResourceType::Lens, SavedLenses);
    ASSERT_TRUE(Await(Cloud().SaveAsync()).Success);
    Quit();
    copy = Files::Read(CloudPath()).value();
    RunSql(
        DataPath("preferences.db"),
        fmt::format("REPLACE INTO preferences VALUES('CyclesCompleted', {}), ('CompletedLevelCount', {}); {}",
                    kept.cycles, kept.level, sql));
    // The next launch opens the file as it is now.
    Quit();
  }
  // The levels that the offer shows, in order.
  Strings ShownLevels() const {
    Strings levels;
    for (const ScreenItem& item : game->Items()) {
      if (item.text.starts_with("Level ")) levels.push_back(item.text);
    }
    std::ranges::sort(levels);
    return levels;
  }
  Progress Held() const {
    return {GetCyclesProgress(Get<IProgressService>()), GetLevelProgress(Get<IProgressService>())};
  }

  // The texts of one side of the offer, in order.
  Strings Side(const char* title) const {
    Strings texts;
    const std::vector<ScreenItem> items = game->Items();
    const auto first = std::ranges::find(items, title, &ScreenItem::text);
    for (auto item = first == items.end() ? first : first + 1; item != items.end(); ++item) {
      if (item->name != "Label" || item->text == "In the cloud") break;
      texts.push_back(item->text);
    }
    return texts;
  }
  ProgressSnapshot Copy() const { return FromJsonText<ProgressSnapshot>(copy); }

  static constexpr int SavedCoins = 195, SavedHints = 8, SavedLenses = 4;
  std::string copy;
};

// Whatever the times say, progress and balances that the damage took are offered back, and nothing is
// written over the copy before the player answers. Levels count within their cycle, and both sides of
// the offer show the level that the game would start. A version that the damage took is this one.
TEST_F(LostProgressTest, IsOfferedFromTheCloudBeforeAnythingIsSavedOverIt) {
  const auto set = [](const char* key, const std::string& value) {
    return fmt::format("UPDATE preferences SET value = {} WHERE key = '{}'", value, key);
  };
  const auto level = [&](const std::string& value) { return set("CompletedLevelCount", value); };
  struct Case {
    std::string name;
    Progress saved, kept;
    std::string sql;
    bool offered;
    // Offered: the level that the device's side shows. Otherwise where the game goes on.
    int deviceLevel = 1;
    Progress after;
  };
  std::vector<Case> cases = {
      {"a word", {0, 11}, {0, 11}, level("'abc'"), true},
      {"a fraction", {0, 11}, {0, 11}, level("3.7"), true},
      {"past any int", {0, 11}, {0, 11}, level("9999999999999"), true},
      {"bytes", {0, 11}, {0, 11}, level("x'00ff'"), true},
      {"no value", {0, 11}, {0, 11}, level("NULL"), true},
      {"the cycle below nothing", {1, 2}, {-5, 2}, "", true, 3},
      {"a later cycle kept", {0, 11}, {1, 2}, level("'abc'"), false, 0, {1, 0}},
      {"the cycle lost", {1, 2}, {1, 5}, set("CyclesCompleted", "'abc'"), true, 6},
      {"a copy no further than what is left", {0, 0}, {0, 0}, level("'abc'"), false},
      {"coins as a word", {0, 11}, {0, 11}, set("Resource_Coins", "'lots'"), true, 12},
      {"coins as bytes", {0, 11}, {0, 11}, set("Resource_Coins", "x'00'"), true, 12},
  };
  // Counts that no save writes: below nothing, or past the table.
  for (const int count : {-5, -1, Least, Most, 100, 1000})
    cases.push_back({fmt::format("the level {}", count), {0, 11}, {0, count}, "", true});
  for (const char* version : {"x'00'", "NULL", "''"})
    cases.push_back({fmt::format("the version {}", version),
                     {1, 2},
                     {1, 2},
                     set("VersionKey", version),
                     false,
                     0,
                     {1, 2}});
  for (const auto& [name, saved, kept, sql, offered, deviceLevel, after] : cases) {
    SCOPED_TRACE(name);
    SaveThenSpoil(saved, kept, sql);
    game->Start();
    if (!offered) {
      ASSERT_TRUE(WaitForStartUp());
      game->Wait(0.5);
      EXPECT_FALSE(IsOpen(Popup));
      EXPECT_EQ(Held(), after);
      EXPECT_TRUE(Await(Cloud().SaveAsync()).Success);
      TakeErrors();
      Kill();
      continue;
    }
    ASSERT_TRUE(WaitForView(Popup));
    game->Wait(1);
    Strings levels = {fmt::format("Level {}", deviceLevel), fmt::format("Level {}", saved.level + 1)};
    std::ranges::sort(levels);
    EXPECT_EQ(ShownLevels(), levels);
    EXPECT_TRUE(Await(Cloud().SaveAsync()).Skipped);
    EXPECT_EQ(Files::Read(CloudPath()), copy);
    Tap("Accept");
    ASSERT_TRUE(WaitForStartUp());
    EXPECT_EQ(Held(), saved);
    EXPECT_EQ(Wallet().GetAmount(ResourceType::Coins), SavedCoins);
    TakeErrors();
    Kill();
  }
}

// A balance below nothing and a live-op's record that its live-op would refuse are damage as a lost level
// is: logged, offered back from the copy, and shown on both sides. A declined offer goes on from what is
// left, and is not made again.
TEST_F(LostProgressTest, ABalanceOrARecordThatDamageTookIsOfferedBack) {
  struct Case {
    std::string key, value;
    Strings device, cloud;
    bool declined = false;
  };
  const auto set = [](const std::string& key, const std::string& value) {
    return fmt::format("UPDATE preferences SET value = {} WHERE key = '{}'", value, key);
  };
  const Strings passLost = {"Level 12", "195", "Word Pass lost"},
                passKept = {"Level 12", "195", "Word Pass kept"};
  const std::vector<Case> cases = {
      {"Resource_Coins", "-5", {"Level 12", "0"}, {"Level 12", "195"}},
      {"Resource_Coins", "-1", {"Level 12", "0"}, {"Level 12", "195"}, true},
      {"Resource_Hints", "-120", {"Level 12", "195", "0"}, {"Level 12", "195", "8"}, true},
      {"Resource_Lens", "-1", {"Level 12", "195", "0"}, {"Level 12", "195", "4"}},
      {"LiveOpsWordPass", "'{'", passLost, passKept, true},
      {"LiveOpsWordPass", "x'00'", passLost, passKept},
      {"LiveOpsWordPass", R"(replace(value, '"State"', '"Stat"'))", passLost, passKept},
      {"LiveOpsPiggyBank",
       "replace(value, 'true', 'trux')",
       {"Level 12", "195", "Event progress lost"},
       {"Level 12", "195", "Event progress kept"}},
  };
  for (const auto& [key, value, device, cloud, declined] : cases) {
    SCOPED_TRACE(key + " " + value);
    SaveThenSpoil({0, 11}, {0, 11}, set(key, value));
    StartIntoTheQuestion();
    EXPECT_EQ(Side("This device"), device);
    EXPECT_EQ(Side("In the cloud"), cloud);
    EXPECT_TRUE(Await(Cloud().SaveAsync()).Skipped);
    EXPECT_EQ(Files::Read(CloudPath()), copy);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(key)));
    const ProgressSnapshot saved = Copy();
    Tap(declined ? "Decline" : "Accept");
    ASSERT_TRUE(WaitForStartUp());
    game->Wait(0.5);
    if (key.starts_with("Resource_")) {
      EXPECT_EQ(Prefs().GetInt(key), declined ? 0 : saved.IntValues.at(key));
    } else if (declined) {
      EXPECT_NE(Prefs().GetString(key), "{");
    } else {
      EXPECT_EQ(Prefs().GetString(key), saved.StringValues.at(key));
    }
    TakeErrors();
    if (declined) {
      Quit();
      Start();
      game->Wait(1);
      EXPECT_FALSE(IsOpen(Popup));
      EXPECT_EQ(TakeErrors(), Strings());
    }
    Kill();
  }
}

// Without a copy that holds the record, the live-op starts afresh, as it says.
TEST_F(LostProgressTest, ARecordThatNoCopyHoldsStartsAfresh) {
  SaveThenSpoil({0, 11}, {0, 11}, "UPDATE preferences SET value = '{' WHERE key = 'LiveOpsPiggyBank'");
  ProgressSnapshot without = Copy();
  without.StringValues.erase("LiveOpsPiggyBank");
  Files::Write(CloudPath(), ToJsonText(without));
  Start();
  game->Wait(1);
  EXPECT_FALSE(IsOpen(Popup));
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("LiveOpsPiggyBank"),
                                   testing::HasSubstr("PiggyBank: the stored record is unreadable")));
  EXPECT_NE(Prefs().GetString("LiveOpsPiggyBank"), "{");
  EXPECT_TRUE(Await(Cloud().SaveAsync()).Success);
  // The fresh record was stored: the next start finds no damage.
  Quit();
  Start();
  game->Wait(1);
  EXPECT_EQ(TakeErrors(), Strings());
}

// A record that damage took while the cloud could not be reached is still offered once it can, though
// its live-op has meanwhile started afresh; nothing is saved over the copy until then.
TEST_F(LostProgressTest, ARecordLostWhileTheCloudIsAwayIsOfferedWhenItIsBack) {
  SaveThenSpoil({0, 11}, {0, 11}, "UPDATE preferences SET value = '{' WHERE key = 'LiveOpsWordPass'");
  SetMode("saved_games", "fail");
  StartAndSettle();
  EXPECT_FALSE(IsOpen(Popup));
  EXPECT_NE(Prefs().GetString("LiveOpsWordPass"), "{");
  TakeErrors();
  Quit();
  SetMode("saved_games", "ok");
  StartIntoTheQuestion();
  EXPECT_EQ(Side("This device"), Strings({"Level 12", "195", "Word Pass lost"}));
  EXPECT_EQ(Files::Read(CloudPath()), copy);
  Tap("Accept");
  ASSERT_TRUE(WaitForStartUp());
  EXPECT_EQ(Prefs().GetString("LiveOpsWordPass"), Copy().StringValues.at("LiveOpsWordPass"));
  TakeErrors();
}

// A copy is read field by field: one field that no save writes leaves the rest to be offered, is logged,
// and is never written over the device's value.
TEST_F(LostProgressTest, ACopyWithOneBadFieldIsOfferedWithoutIt) {
  struct Case {
    std::string name;
    std::function<void(Json&)> spoil;
    bool offered = true;
  };
  const std::vector<Case> cases = {
      {"coins as a text", [](Json& copy) { copy["IntValues"]["Resource_Coins"] = "365"; }},
      {"coins past any int", [](Json& copy) { copy["IntValues"]["Resource_Coins"] = 4294967296; }},
      {"coins below nothing", [](Json& copy) { copy["IntValues"]["Resource_Coins"] = -3; }},
      {"hints a fraction", [](Json& copy) { copy["IntValues"]["Resource_Hints"] = 2.5; }},
      {"schema 2", [](Json& copy) { copy["SchemaVersion"] = 2; }},
      {"schema -1", [](Json& copy) { copy["SchemaVersion"] = -1; }},
      {"300 KiB", [](Json& copy) { copy["StringValues"]["Padding"] = std::string(300 * 1024, 'x'); }},
      {"the pass record cut short", [](Json& copy) { copy["StringValues"]["LiveOpsWordPass"] = "{"; }},
      {"the ints a text", [](Json& copy) { copy["IntValues"] = "lots"; }, false},
  };
  for (const auto& [name, spoil, offered] : cases) {
    SCOPED_TRACE(name);
    // The device holds other coins and hints than the copy, and has lost its level.
    SaveThenSpoil({0, 11}, {0, 11},
                  "UPDATE preferences SET value = 'abc' WHERE key = 'CompletedLevelCount';"
                  "UPDATE preferences SET value = 500 WHERE key IN ('Resource_Coins', 'Resource_Hints')");
    Json spoiled = Json::parse(copy);
    spoil(spoiled);
    Files::Write(CloudPath(), spoiled.dump());
    const std::string pass = Prefs().GetString("LiveOpsWordPass");
    game->Start();
    if (!offered) {
      ASSERT_TRUE(WaitForStartUp());
      EXPECT_FALSE(IsOpen(Popup));
      TakeErrors();
      Kill();
      continue;
    }
    ASSERT_TRUE(WaitForView(Popup));
    game->Wait(1);
    EXPECT_EQ(ShownLevels(), (Strings{"Level 1", "Level 12"}));
    Tap("Accept");
    ASSERT_TRUE(WaitForStartUp());
    EXPECT_EQ(Held(), (Progress{0, 11}));
    const bool coins = name.starts_with("coins"), hints = name.starts_with("hints");
    EXPECT_EQ(Wallet().GetAmount(ResourceType::Coins), coins ? 500 : SavedCoins);
    EXPECT_EQ(Wallet().GetAmount(ResourceType::Hints), hints ? 500 : SavedHints);
    EXPECT_EQ(Prefs().GetString("LiveOpsWordPass"),
              name.starts_with("the pass") ? pass : Copy().StringValues["LiveOpsWordPass"]);
    EXPECT_FALSE(Prefs().HasKey("Padding"));
    // The level that could not be read, and the copy's field.
    EXPECT_EQ(TakeErrors().size(), 3u);
    Kill();
  }
}

TEST_F(LostProgressTest, OnceDeclinedIsNotOfferedAgainAndTheCopyFollowsTheDevice) {
  SaveThenSpoil({0, 11}, {0, 11}, "UPDATE preferences SET value = 'abc' WHERE key = 'CompletedLevelCount'");
  StartIntoTheQuestion();
  Tap("Decline");
  ASSERT_TRUE(WaitForStartUp());
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("CompletedLevelCount")));
  // A kill before any save: the answer itself is what is kept.
  Kill();
  Start();
  game->Wait(1);
  EXPECT_FALSE(IsOpen(Popup));
  EXPECT_TRUE(Await(Cloud().SaveAsync()).Success);
  EXPECT_EQ(Stored().IntValues["CompletedLevelCount"], 0);
  EXPECT_EQ(TakeErrors(), Strings());
}

TEST_F(CloudSaveTest, TheDevicesOwnCopyIsNotOfferedAfterAKillLostItsTime) {
  StartAndSettle();
  SetLevelProgress(Get<IProgressService>(), 11);
  EXPECT_TRUE(Await(Cloud().SaveAsync()).Success);
  Quit();
  const ProgressSnapshot own = Stored();
  // What a kill between the save and storing its time leaves.
  Prefs().Set("CloudSaveSeenTimestampKey", std::string("0"));
  Prefs().Flush();
  Start();
  game->Wait(1);
  EXPECT_FALSE(IsOpen(Popup));
  EXPECT_GE(std::stoll(Prefs().GetString("CloudSaveSeenTimestampKey")), own.UpdatedAtUnixMs);

  Quit();
  ProgressSnapshot other = Stored();
  other.UpdatedAtUnixMs += 1000;
  other.IntValues["CompletedLevelCount"] = 12;
  Files::Write(CloudPath(), ToJsonText(other));
  StartIntoTheQuestion();
}

TEST_F(CloudSaveTest, PressesDuringAnAcceptAreIgnored) {
  Files::Write(CloudPath(), OtherDevicesSave);
  StartIntoTheQuestion();
  // Makes the accept wait for a sign-in that never answers, and then time out into being signed in.
  Cloud().Disable();
  SetMode("saved_games", "silent");
  Tap("Accept");
  Tap("Decline");
  game->Wait(1);
  EXPECT_FALSE(Wallet().Initialized());

  ASSERT_TRUE(WaitForStartUp());
  EXPECT_EQ(Prefs().GetInt("CompletedLevelCount"), 11);
  EXPECT_EQ(Prefs().GetString("RemoteConfigNameKey"), "default");
}

TEST_F(CloudSaveTest, ACopyThatWasNeverOfferedIsNotReplaced) {
  Files::Write(CloudPath(), OtherDevicesSave);
  SetMode("saved_games", "fail");
  StartAndSettle();
  EXPECT_TRUE(Await(Cloud().SaveAsync()).Skipped);
  SetMode("saved_games", "ok");
  EXPECT_TRUE(Await(Cloud().SaveAsync()).Skipped);
  Cloud().Disable();
  EXPECT_TRUE(Await(Cloud().EnableAsync()).Success);
  EXPECT_TRUE(Await(Cloud().SaveAsync()).Skipped);
  EXPECT_EQ(Files::Read(CloudPath()), OtherDevicesSave);

  Quit();
  StartIntoTheQuestion();
}

TEST_F(CloudSaveTest, SavingResumesOnceTheCloudHasBeenRead) {
  SetMode("saved_games", "fail");
  StartAndSettle();
  SetMode("saved_games", "ok");
  const auto save = Cloud().SaveAsync();
  EXPECT_EQ(Await(Cloud().SaveAsync()).Message, "Cloud save already in progress.");
  EXPECT_TRUE(Await(save).Success);
  EXPECT_EQ(Prefs().GetString("CloudSaveSeenTimestampKey"), std::to_string(Stored().UpdatedAtUnixMs));

  EXPECT_TRUE(Await(Cloud().DeleteAsync()).Success);
  EXPECT_EQ(Await(Cloud().RestoreAsync()).Message, "Cloud snapshot not found.");
  EXPECT_TRUE(Await(Cloud().SaveAsync()).Success);
}

TEST_F(CloudSaveTest, ASaveAskedForInsideABatchHoldsTheWholeBatch) {
  StartAndSettle();
  {
    const Preferences::Batch batch;
    Wallet().Add(ResourceType::Coins, 20, "LevelReward");
    SetLevelProgress(Get<IProgressService>(), 7);
  }
  game->Wait(0.5);
  EXPECT_EQ(Stored().IntValues["CompletedLevelCount"], 7);
}

TEST_F(CloudSaveTest, ARefusedSignInIsNotAskedForAgain) {
  SetMode("saved_games", "signed_out");
  game->Start();
  Tap("Decline");
  ASSERT_TRUE(WaitForStartUp());
  Quit();
  SetMode("saved_games", "signed_out");
  Start();

  EXPECT_EQ(Await(Cloud().SaveAsync()).Message, "Cloud provider is null.");
  for (const auto& result : {Await(Cloud().RestoreAsync()), Await(Cloud().DeleteAsync())}) {
    EXPECT_FALSE(result.Success || result.Skipped);
  }
  EXPECT_EQ(TakeErrors().size(), 2u);

  const auto enabling = Cloud().EnableAsync();
  Tap("Accept");
  EXPECT_TRUE(Await(enabling).Success);
}

TEST_F(CloudSaveTest, ACloudThatFallsSilentAfterTheSignInHoldsNothingUpAndKeepsItsCopy) {
  Files::Write(CloudPath(), OtherDevicesSave);
  game->Start();
  ASSERT_TRUE(game->WaitUntil([&] { return Cloud().IsEnabled(); }));
  SetMode("saved_games", "silent");
  ASSERT_TRUE(WaitForStartUp());
  EXPECT_EQ(TakeErrors(), Strings{"[CloudSave] The operation timed out"});
  SetMode("saved_games", "ok");
  EXPECT_TRUE(Await(Cloud().SaveAsync()).Skipped);
  EXPECT_EQ(Files::Read(CloudPath()), OtherDevicesSave);
}

TEST_F(CloudSaveTest, NothingIsSavedAfterTheRelease) {
  StartAndSettle();
  Cloud().Release();
  EXPECT_TRUE(Await(Cloud().SaveAsync()).Skipped);
}

}  // namespace
}  // namespace Lexora
