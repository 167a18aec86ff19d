/*
 * Writes player progress through the typed helpers and keys, then compares it with what the shared
 * preferences store really holds, so both stored names and text formats are pinned. The fixture
 * owns one progress service over that single store. Other cases run the opposite way: they plant
 * raw values and read them back through the typed accessors.
 */
#include <climits>
#include <cmath>

#include "framework/progress/monetisation_keys.h"
#include "support/engine_test.h"

namespace Lexora {
namespace {

class ProgressTest : public EngineTest {
 protected:
  static Preferences& Prefs() { return Preferences::Get(); }
  ProgressService progress;
};

TEST_F(ProgressTest, OnlyKeysThatExistEnterTheCache) {
  Prefs().SetInt("Stored", 2);
  auto& bools = progress.BoolValuesDictionary();
  EXPECT_EQ(bools.TryGetValue("Absent"), std::nullopt);
  // A default handed out for a missing key must not be remembered, or the key would later look
  // stored.
  EXPECT_EQ(bools.TryGetValue("Absent", {.canUseDefault = true}), false);
  // The stored integer 2 reads as false, not true, yet the key exists and so is cached.
  EXPECT_EQ(bools.TryGetValue("Stored"), false);
  EXPECT_EQ(bools.GetCachedKeys(), Strings{"Stored"});

  progress.ClearProgress();
  EXPECT_TRUE(bools.GetCachedKeys().empty());
  EXPECT_TRUE(Prefs().All().empty());
}

TEST_F(ProgressTest, StoredKeysAndFormatsStayAsPlayersHaveThem) {
  SetLevelProgress(progress, 11);
  SetVisualProgress(progress, "12");
  SetAdsDisabled(progress, true);
  SetTutorialProgress(progress, "CoinTimer", 1);
  SetTutorialProgress(progress, 4);
  SetResourceCount(progress, "Coins", 120);
  SetOnceBatched(progress, "Max");
  SetLevelSaveData(progress, {"a", "b"}, "12", 3);
  ProgressKeys::LevelPatchHashes.Set(progress, {{"12", -7}});
  // Reading with nothing stored yields a fresh record for this level and type; 5 + 8 is written as
  // the plain number 13.
  SetWordQuestCoreData(progress, GetWordQuestCoreData(progress, "12", QuestType(5 + 8)));
  // The format has whole seconds: 09.9 is stored as 09, cut rather than rounded, so the value read
  // back differs from the one set.
  SetResourceTimeStamp(progress, "Hints", *ParseIso("2030-01-31T17:05:09.9Z"));
  SetTopSpend(progress, {4.99});
  SavePurchaseIds(progress, {"order"});
  SetIapShowProgress(progress, {9, 4});

  // The whole store is compared, so a renamed key, a changed format or an extra entry fails.
  const PreferenceMap expected = {
      {"CompletedLevelCount", 11},
      {"VisualProgress", "12"},
      {"DisableAds", 1},
      {"TutorialProgressCoinTimer", 1},
      {"TutorialProgress", 4},
      {"Resource_Coins", 120},
      {"AdOnceMax", 1},
      {"LevelSaveData", R"({"LevelName":"12","SubCategoriesDone":3,"Data":["a","b"]})"},
      {"LevelPatchHashes", R"({"12":-7})"},
      {"WordQuestCoreData",
       R"({"LevelName":"12","QuestType":13,"Progress":[{"Ids":null,"TotalPoints":0},{"Ids":null,"TotalPoints":0}]})"},
      {"TimeStamp_Hints", "01/31/2030 17:05:09"},
      {"TopSpend", R"({"Value":4.99,"IsoCode":null})"},
      {"PurchaseIds", R"(["order"])"},
      {"IapShowProgressData", "[9,4]"},
  };
  EXPECT_EQ(Prefs().All(), expected);
  EXPECT_EQ(GetResourceTimeStamp(progress, "Hints"), ParseIso("2030-01-31T17:05:09Z"));
}

TEST_F(ProgressTest, ClearingTheBoardKeepsItsKeyAndDropsTheHints) {
  SetLevelSaveData(progress, {"a"}, "12", 0);
  ProgressKeys::HintData.Set(progress, {"a"});
  ProgressKeys::LensData.Set(progress, {"b"});
  // The board's key stays while both hint keys vanish, so the presence of the key does not mean
  // that a board is saved.
  CleanLevelSaveData(progress);
  EXPECT_FALSE(HasLevelSaveData(progress));
  EXPECT_EQ(Prefs().All(), (PreferenceMap{{"LevelSaveData", ""}}));
}

TEST_F(ProgressTest, AnUnreadableValueCountsAsAbsent) {
  for (const std::string text : {"{broken", "null", "", "7", "13/45/2030 00:00:00"}) {
    SCOPED_TRACE(text);
    for (const auto* key : {"TotalSpend", "LevelSaveData", "HintData", "LevelPatchHashes", "Stamp"})
      progress.SetString(key, text);
    EXPECT_EQ(GetTotalSpend(progress).Value, 0);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(HasLevelSaveData(progress));
    EXPECT_TRUE(ProgressKeys::HintData.Get(progress).empty());
    EXPECT_TRUE(ProgressKeys::LevelPatchHashes.Get(progress).empty());
    EXPECT_EQ(GetTimeStampDefault(progress, "Stamp", MinDateTime), MinDateTime);
    // Drops what the other reads reported, so that the next round again counts the error of the
    // spend alone.
    TakeErrors();
  }
}

TEST_F(ProgressTest, RevenueIsRoundedDownAndSaturates) {
  // The steps add up on one key, so their order matters. 0.000249 counts as 248, because scaled by
  // a million it falls just short of 249 and the fraction is cut; 0.0012 adds 1200, giving 1448.
  // Not-a-number and infinity add nothing, and a huge amount stops at INT_MAX.
  const std::pair<double, int> steps[] = {{0.000249, 248},  {0.0012, 1448},   {NAN, 1448},
                                          {INFINITY, 1448}, {1e300, INT_MAX}, {1, INT_MAX}};
  for (const auto& [revenue, sum] : steps) {
    UpdateAdRevenueLayered(progress, revenue, "Meta");
    EXPECT_EQ(Prefs().All(), (PreferenceMap{{"AdRevenueMeta", sum}})) << revenue;
  }
}

}  // namespace
}  // namespace Lexora
