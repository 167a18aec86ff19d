/*
 * Checks how remote documents and old saves change what a game starts with: level patches,
 * sequences, the sort table, gameplay settings, player patches and save migration. StartWith ends
 * a running game, sets one remote document and starts again, because the documents take effect at
 * start-up. Progress is kept between those starts, which lets a board saved under one content meet
 * another. The migration tests write old keys straight into Prefs before the first start and then
 * read the result through the services.
 */
#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/assets/string_tables.h"
#include "framework/progress/progress_keys.h"
#include "liveops/api/live_ops_runtime.h"
#include "player_data/api/i_resources_service.h"
#include "puzzle/api/gameplay_settings.h"
#include "puzzle/api/i_game_generic_service.h"
#include "puzzle/api/levels_table.h"
#include "support/game_test.h"

namespace Lexora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class LevelOverridesTest : public GameTest {
 protected:
  // Past the first level, so that start-up ends at the home screen.
  LevelOverridesTest() { Prefs().SetInt("CompletedLevelCount", 6); }

  IProgressService& Progress() { return Get<IProgressService>(); }
  // Looks in the table of the game that is running now, so fetch it again after StartWith and copy
  // what has to outlive a restart. The level must exist, as the result of Find is dereferenced.
  const LogicalLevelData& Content(const std::string& level) {
    return Get<LevelsTable>().Find(level)->LogicalLevelData;
  }
  Strings Order() {
    Strings names;
    for (const auto& level : Get<LevelsTable>().Levels()) names.push_back(level->GetLevelShortName());
    return names;
  }
  // The running game is ended before the remote values change, so the new document is met by a
  // fresh start.
  void StartWith(const std::string& token, const std::string& document) {
    if (game->IsStarted()) Quit();
    SetRemote({{token, document}});
    Start();
  }
  // A single id is no playable board, but these tests only ask whether the save is still there
  // after a start.
  void SaveBoard(const std::string& level) { SetLevelSaveData(Progress(), {"Hen"}, level, 0); }
};

TEST_F(LevelOverridesTest, APatchFlattensASubCategoryAndDropsOnlyABoardSavedUnderOtherContent) {
  Start();
  // Kept as a number, so that the authored count can be compared after the restart.
  const int matches = Content("7").TotalMatchesNumber;
  SaveBoard("7");
  StartWith("LevelPatch", R"({"Entries": [{"Level": "7", "Remove": ["Poultry", "Cutlery"]}]})");
  // Each removed sub-category takes one match with it. Its name becomes an ordinary word of its
  // parent and its own words, such as Hen, leave the level.
  EXPECT_EQ(Content("7").TotalMatchesNumber, matches - 2);
  EXPECT_THAT(GetLeafElements(Content("7")), testing::AllOf(Contains("Poultry"), Not(Contains("Hen"))));
  EXPECT_FALSE(HasLevelSaveData(Progress()));

  SaveBoard("7");
  // Level 7 gets the same patch with the names in another order, and a new entry touches only
  // level 6. The content of level 7 is unchanged, so its board is kept.
  StartWith("LevelPatch", R"({"Entries": [{"Level": "6", "Remove": ["Pencil case"]},
                                          {"Level": "7", "Remove": ["Cutlery", "Poultry"]}]})");
  EXPECT_TRUE(HasLevelSaveData(Progress()));
  // Without the patch the authored content returns, and the board saved under the patched one no
  // longer belongs to it.
  StartWith("LevelPatch", R"({"Entries": []})");
  EXPECT_FALSE(HasLevelSaveData(Progress()));
}

TEST_F(LevelOverridesTest, SkipsPatchesThatSpoilALevelAndNamelessOrRepeatedEntries) {
  // A sub-category that holds another one: removing it alone orphans the inner one's words.
  std::string nestedLevel, outer;
  for (const auto& level : Get<LevelsTable>().Levels()) {
    const auto parents = AsParentDictionary(level->LogicalLevelData);
    for (const std::string& id : GetSubCategoryElements(level->LogicalLevelData)) {
      // An empty grandparent means that the parent is a top category. What passes is a
      // sub-category inside another one, whose parent is then the name to remove.
      if (parents.at(parents.at(id)).empty()) continue;
      nestedLevel = level->GetLevelShortName();
      outer = parents.at(id);
    }
  }
  // Copied before the restart, to show afterwards that the skipped patches left nothing half done.
  const Ids six = AsElements(Content("6")), nested = AsElements(Content(nestedLevel));

  StartWith("LevelPatch", fmt::format(R"({{"Entries": [
      {{"Level": "6", "Remove": ["Tools"]}}, {{"Level": "{}", "Remove": ["{}"]}}, {{"Remove": ["Poultry"]}},
      {{"Level": "7", "Remove": ["Poultry"]}}, {{"Level": "7", "Remove": ["Cutlery"]}}]}})",
                                      nestedLevel, outer));
  // Five entries give two errors, so the nameless and the repeated one are passed over without a
  // word.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("6_Level: patch skipped"), HasSubstr("not in the level")));
  EXPECT_EQ(AsElements(Content("6")), six);
  EXPECT_EQ(AsElements(Content(nestedLevel)), nested);
  // Of the two entries for level 7 the first one counts: Poultry is gone and Cutlery is still a
  // sub-category.
  EXPECT_THAT(GetSubCategoryElements(Content("7")), ElementsAre("Cutlery"));
}

TEST_F(LevelOverridesTest, ASequenceSleepsUntilItsChunkIsNamed) {
  Start();
  EXPECT_THAT(AsElements(Content("6")), Not(Contains("Walrus")));
  SaveBoard("6");

  // The unknown sequence is ignored and does not stop the one after it. The named chunks change
  // level 6, which costs it its saved board, and leave Hen in level 7.
  StartWith("LevelSequence", R"({"Entries": [{"SequenceId": "Unknown", "ChunkIds": ["Summer"]},
                                             {"SequenceId": "Seasons", "ChunkIds": ["Spring", "Winter"]}]})");
  EXPECT_THAT(AsElements(Content("6")), Contains("Walrus"));
  EXPECT_THAT(AsElements(Content("7")), Contains("Hen"));
  EXPECT_FALSE(HasLevelSaveData(Progress()));
  StringTables::Get().Select("de");
  // The new word has its translation too, in the string table of the level it was added to.
  EXPECT_EQ(StringTables::Get().Find("6_Level", "Walrus"), "Walross");
}

TEST_F(LevelOverridesTest, TheSortTableAppliesWholeOrNotAtAll) {
  const Strings authored = Order();
  StartWith("LevelSortTable", R"({"Order": [3, 1, 2], "Names": ["2", "3"]})");
  EXPECT_THAT(Order(), ElementsAre("2", "3"));
  // The stored progress of 6 lies outside a table of two levels, so play begins at its first
  // entry.
  EXPECT_EQ(Get<IGameGenericService>().GetCurrentLevel()->FullName(), "2_Level");

  // Either document is refused as a whole, so not even a part of the new order may show.
  for (const char* broken : {R"({"Order": [1, 0]})", R"({"Order": [2, 1], "Names": ["1", "3"]})"}) {
    StartWith("LevelSortTable", broken);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Keeping the authored order")));
    EXPECT_EQ(Order(), authored);
  }
}

TEST_F(LevelOverridesTest, RemoteGameplaySettingsKeepTheOptionalValuesTheyDoNotName) {
  // A copy, since the settings are read again after the restart. The document does not mention
  // this list, so it must come through unchanged.
  const std::vector<int> authored = Get<GameplaySettings>().SkipMenuRedirectOnLevelComplete;
  StartWith("GameplaySettings", R"({"HintsHighlightDelay": 12, "NoAdsOnQuit": false})");
  EXPECT_EQ(Get<GameplaySettings>().HintsHighlightDelay, 12);
  EXPECT_FALSE(Get<GameplaySettings>().NoAdsOnQuit);
  EXPECT_EQ(Get<GameplaySettings>().SkipMenuRedirectOnLevelComplete, authored);
}

TEST_F(LevelOverridesTest, APlayerPatchAppliesOncePerVersionAndIgnoresANegativeLevel) {
  // The entry of version 9 names no device and must never win: its level 70 shows up in none of
  // the results. The other id is in capitals, so it is compared without regard to case.
  const auto patch = [&](int version, int level, int coins) {
    StartWith("PatchSettings", fmt::format(R"({{"Patches": [{{"version": 9, "level": 70}},
        {{"version": {}, "deviceId": "LOCAL-DEVICE", "resources": {{"Coins": {}}}, "level": {}}}]}})",
                                           version, coins, level));
    return std::pair(GetLevelProgress(Progress()), Get<IResourcesService>().GetAmount(ResourceType::Coins));
  };
  EXPECT_EQ(patch(1, 41, 777), std::pair(41, 777));
  EXPECT_EQ(GetVisualProgress(Progress()), "42");
  // Version 1 has been applied already, so its new level and coins are ignored. Version 2 is new:
  // its coins are set, while its level of -1 leaves the progress at 41.
  EXPECT_EQ(patch(1, 20, 5), std::pair(41, 777));
  EXPECT_EQ(patch(2, -1, 5), std::pair(41, 5));
}

TEST_F(LevelOverridesTest, StartsUnpatchedWhenTheIdentifiersNeverCome) {
  // The identifiers never arrive, so the start has to finish without them. The patch for this
  // device is not applied and no id is stored.
  SetMode("identity", "silent");
  StartWith("PatchSettings", R"({"Patches": [{"version": 1, "deviceId": "local-device", "level": 70}]})");
  EXPECT_EQ(GetLevelProgress(Progress()), 6);
  EXPECT_FALSE(Prefs().HasKey("AppMetricaDeviceId"));
}

// The first two fields describe the old save, the others what has to be found after the start.
struct Migration {
  const char* version;
  const char* savedLevel;
  int level;
  int cycles;
  bool keepsBoard;

  // GoogleTest finds this by argument-dependent lookup and uses it to print the parameter.
  friend void PrintTo(const Migration& test, std::ostream* out) {
    *out << test.version << "_" << test.savedLevel;
  }
};

class SaveMigrationTest : public LevelOverridesTest, public testing::WithParamInterface<Migration> {};

TEST_P(SaveMigrationTest, BringsAnOldSaveUpToDate) {
  const Migration& expected = GetParam();
  // Written before Start, so that the game meets them as the save of an older version. The level
  // count of 6 comes from the fixture.
  Prefs().SetString("VersionKey", expected.version);
  Prefs().SetInt("CyclesCompleted", 2);
  Prefs().SetInt("HintsCount", 17);
  SaveBoard(expected.savedLevel);
  Start();

  EXPECT_EQ(GetLevelProgress(Progress()), expected.level);
  EXPECT_EQ(GetCyclesProgress(Progress()), expected.cycles);
  EXPECT_EQ(HasLevelSaveData(Progress()), expected.keepsBoard);
  // Compares two yes-or-no answers: the 17 hints must survive in the case that ends at level 42
  // and in no other.
  EXPECT_EQ(Get<IResourcesService>().GetAmount(ResourceType::Hints) == 17, expected.level == 42);
  EXPECT_EQ(GetVersion(Progress()), Game::Version());
}

// The two oldest versions are moved to level 42 or 150 with their cycles cleared. From 0.04.08 a
// board of level 15 is dropped and one of level 16 kept, while 1.01.01 keeps its level, its cycles
// and even a board of level 15.
INSTANTIATE_TEST_SUITE_P(Versions, SaveMigrationTest,
                         testing::Values(Migration{"0.01.00", "3", 42, 0, false},
                                         Migration{"0.04.08", "15", 150, 0, false},
                                         Migration{"0.04.08", "16", 150, 0, true},
                                         Migration{"1.01.01", "15", 6, 2, true}));

TEST_F(LevelOverridesTest, AWinStreakOfAnOldVersionKeepsItsRunInItsRecord) {
  // Below the win streak's start level, so that nothing but the migration writes its record.
  Prefs().SetInt("CompletedLevelCount", 3);
  Prefs().SetString("VersionKey", "1.00.00");
  Prefs().SetString("LiveOpsWinStreak", R"({"Id": "streak_classic", "State": 2})");
  Prefs().SetString("LiveOpsWordPass", R"({"State": 0})");
  // A day-long run with an hour to go.
  const int64_t end = ToUnixMilliseconds(Clock::UtcNow()) / 1000 + 3600;
  Prefs().SetString("WinStreak_EndTime", std::to_string(end));
  Prefs().SetString("WinStreak_VariantIndex", "-3");
  Start();

  const auto winStreak = LiveOps::GetLiveOpsValue<LiveOps::LiveOpsRuntime>(Progress(), "WinStreak");
  ASSERT_TRUE(winStreak);
  EXPECT_EQ(winStreak->State, LiveOps::State::Active);
  EXPECT_EQ(winStreak->Id, "streak_long");
  // The start is worked out backwards from the end: with one hour of 24 left, the run began 23
  // hours ago.
  EXPECT_EQ(ToUnixMilliseconds(winStreak->StartedAt), (end - 86400) * 1000);
  EXPECT_EQ(LiveOps::GetLiveOpsValue<LiveOps::LiveOpsRuntime>(Progress(), "WordPass")->State,
            LiveOps::State::NotStarted);
  // The old keys are removed once their content is in the record.
  EXPECT_FALSE(Prefs().HasKey("WinStreak_EndTime"));
  EXPECT_FALSE(Prefs().HasKey("WinStreak_VariantIndex"));
}

}  // namespace
}  // namespace Lexora
