#include <gmock/gmock.h>

#include <filesystem>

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

constexpr auto Popup = "CloudSaveRestoreUIView";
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
// asked, it is logged, and it is kept rather than written over.
TEST_F(CloudSaveTest, ACopyThatNoSaveWritesIsRefusedAndKept) {
  struct Case {
    std::string name;
    std::function<void(const std::string&)> spoil;
    const char* refusal;
  };
  std::vector<Case> cases = {
      {"no bytes", [](const std::string& path) { Files::Write(path, ""); }, "holds no bytes"},
      {"null", [](const std::string& path) { Files::Write(path, "null"); }, "[CloudSave]"},
      {"a time before 1970",
       [](const std::string& path) {
         std::string save = OtherDevicesSave;
         Files::Write(path, save.replace(save.find("1000"), 4, "-1000"));
       },
       "UpdatedAtUnixMs"},
      {"a folder", [](const std::string& path) { std::filesystem::create_directories(path + "/inside"); },
       "Failed to read saved game"},
  };
  for (const char* schema : {"999", "-1"}) {
    cases.push_back({fmt::format("schema {}", schema),
                     [schema](const std::string& path) {
                       Files::Write(path, fmt::format(R"({{"SchemaVersion":{},{})", schema,
                                                      std::string_view(OtherDevicesSave).substr(1)));
                     },
                     "SchemaVersion"});
  }
  for (const auto& [name, spoil, refusal] : cases) {
    SCOPED_TRACE(name);
    Prefs().DeleteAll();
    Prefs().Flush();
    std::filesystem::remove_all(CloudPath());
    spoil(CloudPath());
    const std::optional<std::string> spoiled = Files::Read(CloudPath());
    Start();
    game->Wait(1);
    EXPECT_FALSE(IsOpen(Popup));
    EXPECT_FALSE(Await(Cloud().SaveAsync()).Success);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(refusal)));
    EXPECT_EQ(Files::Read(CloudPath()), spoiled);
    Kill();
  }
}

// A cloud copy at the device's level, then damage to the device's file while the game is closed.
class LostProgressTest : public CloudSaveTest {
 protected:
  struct Progress {
    int cycles = 0;
    int level = 0;
  };

  // The copy holds `saved`; the file then holds `kept`, and `sql` spoils it.
  void SaveThenSpoil(Progress saved, Progress kept, const std::string& sql) {
    Prefs().DeleteAll();
    Prefs().Flush();
    std::filesystem::remove_all(CloudPath());
    StartAndSettle();
    SetIntProp(Get<IProgressService>(), ProgressIntProp::CyclesCompleted, saved.cycles);
    SetLevelProgress(Get<IProgressService>(), saved.level);
    SetVisualProgress(Get<IProgressService>(), std::to_string(saved.level + 1));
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
  int ShownTimes(const std::string& text) const {
    return static_cast<int>(std::ranges::count(game->Items(), text, &ScreenItem::text));
  }

  std::string copy;
};

// Whatever the times say, progress that the damage took is offered back, and nothing is written over
// the copy before the player answers. Levels count within their cycle.
TEST_F(LostProgressTest, IsOfferedFromTheCloudBeforeAnythingIsSavedOverIt) {
  const auto level = [](const char* value) {
    return fmt::format("UPDATE preferences SET value = {} WHERE key = 'CompletedLevelCount'", value);
  };
  const struct {
    const char* name;
    Progress saved, kept;
    std::string sql;
    bool offered;
  } cases[] = {
      {"a word", {0, 11}, {0, 11}, level("'abc'"), true},
      {"a fraction", {0, 11}, {0, 11}, level("3.7"), true},
      {"past any int", {0, 11}, {0, 11}, level("9999999999999"), true},
      {"bytes", {0, 11}, {0, 11}, level("x'00ff'"), true},
      {"no value", {0, 11}, {0, 11}, level("NULL"), true},
      {"a later cycle kept", {0, 11}, {1, 2}, level("'abc'"), false},
      {"the cycle lost",
       {1, 2},
       {1, 5},
       "UPDATE preferences SET value = 'abc' WHERE key = 'CyclesCompleted'",
       true},
      {"a copy no further than what is left", {0, 0}, {0, 0}, level("'abc'"), false},
  };
  for (const auto& [name, saved, kept, sql, offered] : cases) {
    SCOPED_TRACE(name);
    SaveThenSpoil(saved, kept, sql);
    game->Start();
    if (!offered) {
      ASSERT_TRUE(WaitForStartUp());
      game->Wait(0.5);
      EXPECT_FALSE(IsOpen(Popup));
      EXPECT_TRUE(Await(Cloud().SaveAsync()).Success);
      TakeErrors();
      Kill();
      continue;
    }
    ASSERT_TRUE(WaitForView(Popup));
    game->Wait(1);
    // The device's side shows where it would go on from, not the level it showed last.
    EXPECT_EQ(ShownTimes(fmt::format("Level {}", saved.level + 1)), 1);
    EXPECT_TRUE(Await(Cloud().SaveAsync()).Skipped);
    EXPECT_EQ(Files::Read(CloudPath()), copy);
    Tap("Accept");
    ASSERT_TRUE(WaitForStartUp());
    EXPECT_EQ(GetLevelProgress(Get<IProgressService>()), saved.level);
    EXPECT_EQ(GetCyclesProgress(Get<IProgressService>()), saved.cycles);
    TakeErrors();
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
