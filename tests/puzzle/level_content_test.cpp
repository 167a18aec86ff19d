/*
 * Checks level content from its JSON tree to the order in which its words are dealt. The tree
 * cases parse inline text and read back elements, buckets and counts, and the dealing cases
 * compare whole element streams. The shipped levels are dealt several times and have to stay
 * winnable by LevelRules. Files that cannot be dealt or won have to be refused with a reason, and
 * LevelChecker has to name the file and the fault. Tests that need files write them with
 * WriteAsset, which moves the asset root to the fixture's temporary folder, so a test reads either
 * the shipped assets or its own.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "drive/driver.h"
#include "engine/assets/assets.h"
#include "engine/core/files.h"
#include "level_checker/level_checker.h"
#include "puzzle/api/levels_table.h"
#include "puzzle/content/level_rules.h"
#include "support/engine_test.h"

namespace Lexora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LevelContentTest : public EngineTest {
 protected:
  // From here on the assets are those that the test writes.
  void WriteAsset(const std::string& key, const std::string& text) {
    AssetRoot::Get().path = _folder.Path();
    Files::Write(_folder.Path() + "/" + key, text);
  }

  static LogicalLevelData Parse(const std::string& tree) {
    LogicalLevelData level;
    DeserializeFromJson(level, tree);
    return level;
  }

  // "A": ["A1", "A2", "A3", "A4"], for each letter.
  static std::string Categories(const std::string& letters, const char* around = "{}") {
    // The second argument is itself a format string that wraps one entry: "{}" leaves the entry as
    // a member of the surrounding object, while "{{{}}}" puts it in braces of its own.
    std::string text;
    for (const char letter : letters) {
      if (!text.empty()) text += ", ";
      // The format comes in as a parameter, so fmt cannot check it at compile time and needs
      // runtime().
      text += fmt::format(fmt::runtime(around),
                          fmt::format(R"("{0}": ["{0}1", "{0}2", "{0}3", "{0}4"])", letter));
    }
    return text;
  }
  // Gives objects that can stand in an array of children: "N" becomes {"N": ["N1", "N2", "N3",
  // "N4"]}.
  static std::string SubCategories(const std::string& letters) { return Categories(letters, "{{{}}}"); }

 private:
  TempFolder _folder;
};

TEST_F(LevelContentTest, ReadsTheTreeDepthFirstAndWritesItBack) {
  const auto level = Parse(R"({"Animals": [{"big cats": ["lion", "puma"]}, "dog", 5, null], "Empty": []})");
  // The 5 is reported with its index among the children, 2, while the null after it is passed over
  // without an error.
  EXPECT_THAT(TakeErrors(), ElementsAre("Error parsing token at Animals[2]: 5"));
  EXPECT_EQ(AsElements(level), Ids({"Animals", "big cats", "lion", "puma", "dog", "Empty"}));
  EXPECT_EQ(std::tuple(level.FinalMatchesNumber, level.TotalMatchesNumber, level.ColumnCount),
            std::tuple(2, 2, 2));
  // A bucket holds just the direct words of its category, and a sub-category's bucket comes before
  // its parent's. A category without children still gets a bucket.
  EXPECT_EQ(AsBuckets(level),
            std::vector<CategoryBucket>({{"big cats", {"lion", "puma"}}, {"Animals", {"dog"}}, {"Empty"}}));
  EXPECT_THAT(GetSubCategoryLines(level), ElementsAre("big cats: [Animals = big cats, dog]"));

  LogicalLevelData copy = Parse(SerializeJson(level));
  EXPECT_EQ(AsLines(copy), AsLines(level));
  EXPECT_EQ(GetCategoriesWithoutIcons(copy), "big cats");
  // The sprite name IcoBigCats is matched to the id "big cats", spaces and case aside, so nothing
  // is left without an icon.
  EXPECT_EQ(GetCategoriesWithoutIcons(UpdateIcons(copy, {{"IcoBigCats", Sprite::Emoji("🦁")}})), "");
}

TEST_F(LevelContentTest, OnlyAFlatLevelMayHaveMoreCategoriesThanRows) {
  LogicalLevelData level = Parse("{" + Categories("ABCDEFG") + "}");
  EXPECT_THAT(TakeErrors(), ElementsAre("[LogicalLevelData] Invalid final categories: 7 > 6"));
  // Seven categories are one too many for a nested level. Calculated as flat, the level keeps six
  // rows and counts all seven matches.
  CalculateData(level, true);
  EXPECT_EQ(std::tuple(level.IsFlat, level.FinalMatchesNumber, level.TotalMatchesNumber),
            std::tuple(true, 6, 7));
}

TEST_F(LevelContentTest, DealsWholeBucketsFirstAndTheRestInTurns) {
  // With one sub-category, X alone is dealt whole although five are asked for. The other buckets
  // then give Step words a turn, taken from their ends: a3 a2, b2 b1, then the a1 that is left.
  // With a step of 1 they alternate until B runs out.
  SpawnLevelData spawn{.InitialSubCategories = 5,
                       .Step = 2,
                       .SubCategoriesCount = 1,
                       .Buckets = {{"X", {"x1", "x2"}}, {"A", {"a1", "a2", "a3"}}, {"B", {"b1", "b2"}}}};
  EXPECT_EQ(spawn.GetElementStream(false), Ids({"x2", "x1", "a3", "a2", "b2", "b1", "a1"}));
  spawn.Step = 1;
  EXPECT_EQ(spawn.GetElementStream(false), Ids({"x2", "x1", "a3", "b2", "a2", "b1", "a1"}));

  SpawnLevelData flat;
  flat.Rebuild(Parse("{" + Categories("ABCD") + "}"));
  // Cut into rows of four, this deal opens with A A B C and B C D D, so no row starts out solved.
  EXPECT_EQ(flat.GetElementStream(true), Ids({"A4", "A3", "B4", "C4", "B3", "C3", "D4", "D3",  //
                                              "A2", "A1", "B2", "C2", "B1", "C1", "D2", "D1"}));
}

TEST_F(LevelContentTest, NoShuffleSolvesARowOrSpoilsAShippedLevel) {
  const LevelsTable table(*Assets::LoadSettings<LevelsTableSettings>("levels"));
  for (const auto& level : table.Levels()) {
    const LogicalLevelData& content = level->LogicalLevelData;
    const auto parents = AsParentDictionary(content);
    // The reference is bound once, before the first deal, and shows the new stream after each
    // Initialize.
    const Ids& stream = level->SpawnLevelData.RuntimeStream;
    for (int deal = 0; deal < 3; ++deal) {
      level->SpawnLevelData.Initialize(content, std::nullopt);
      ASSERT_EQ(LevelRules::CountReachableMatches(content, stream), content.TotalMatchesNumber)
          << level->FullName();
      // The first rows times four entries are the opening board: row 1, column 2 is stream[6]. A
      // row with a single parent would be solved before the first move.
      for (int row = 0; row < content.FinalMatchesNumber; ++row) {
        std::set<std::string> categories;
        for (int column = 0; column < 4; ++column) categories.insert(parents.at(stream[row * 4 + column]));
        ASSERT_GT(categories.size(), 1u) << level->FullName();
      }
    }
  }
}

TEST_F(LevelContentTest, TheRowWidthDoesNotDependOnTheFirstBucket) {
  // T and S each have three words and a sub-category as fourth child, so their buckets hold three
  // words in a level four columns wide. A width taken from the first bucket would be 3. The five
  // matches are N, S, T, A and B.
  const auto level = Parse(R"({"T": ["t1", "t2", "t3", {"S": ["s1", "s2", "s3", )" + SubCategories("N") +
                           "]}], " + Categories("AB") + "}");
  SpawnLevelData spawn{.InitialSubCategories = 2, .Step = 2};
  spawn.Rebuild(level);
  ASSERT_EQ(spawn.Buckets.front().Elements.size(), 3u);
  spawn.Initialize(level, std::nullopt);
  EXPECT_EQ(LevelRules::CountReachableMatches(level, spawn.RuntimeStream), 5);
}

TEST_F(LevelContentTest, RefusesALevelThatCannotBeDealtOrWon) {
  // Two top categories give two rows, so eight cells face the 32 words of eight sub-categories. If
  // no four of a kind are among the first eight, nothing matches and nothing is refilled. The
  // total of 10 is eight sub-categories plus X and Y.
  const std::string stuck =
      R"("X": [)" + SubCategories("ABCD") + R"(], "Y": [)" + SubCategories("EFGH") + "]";
  // The deal text is spliced in beside the tree, so a case can spoil either one. The cases run
  // from bad numbers and shapes to levels that are well formed but get stuck, where the reason
  // tells how many matches were reached.
  const struct {
    std::string tree, deal, reason;
  } cases[] = {
      {Categories("AB"), R"("Step": 0)", "Step must be at least 1"},
      {Categories("A"), R"("Step": 2)", "2 to 6 rows, not 1"},
      {Categories("ABCDEFG"), R"("Step": 2)", "2 to 6 rows, not 7"},
      {R"("A": ["a"], "B": ["b"])", R"("Step": 2)", "2 to 4 columns, not 1"},
      {Categories("A") + R"(, "B": ["b1", "b2"])", R"("Step": 2)", "\"B\" has 2 children"},
      {Categories("A") + R"(, "B": ["b1", "b2", "b3", "A1"])", R"("Step": 2)", "\"A1\" appears twice"},
      {stuck, R"("IsFlat": true)", "a flat level cannot have the sub-category"},
      {stuck, R"("Step": 2)", "no match after 0 of 10"},
      {Categories("ABCDEFGHIJKLMNOP"), R"("IsFlat": true, "InitialSubCategories": 4)",
       "no match after 4 of 16"},
  };
  for (const auto& [tree, deal, reason] : cases) {
    // Doubled braces come out as single ones, so the tree is wrapped in an object here and the
    // cases leave its outer braces out.
    WriteAsset("bad.json", fmt::format(R"({{"Tree": {{{}}}, {}, "Words": {{}}}})", tree, deal));
    EXPECT_THAT([] { LevelFile::Load("bad.json"); },
                testing::ThrowsMessage<AssetError>(testing::AllOf(HasSubstr("bad.json"), HasSubstr(reason))));
  }
  // Takes whatever was logged during the loads without checking it, as the exceptions are what
  // this test is about.
  TakeErrors();
}

TEST_F(LevelContentTest, TheCheckerNamesTheFileAndTheReason) {
  const std::string good = R"({"Tree": {)" + Categories("AB") + R"(}, "Icons": {"A1": "🍎"}, "Words": {
      "A": ["A"], "A1": ["one"], "A2": ["two"], "A3": ["three"], "A4": ["four"],
      "B": ["B"], "B1": ["five"], "B2": ["six"], "B3": ["seven"], "B4": ["eight"]}})";
  // Each case swaps one piece of the good file for a faulty one. "Two" clashes with the "two" of
  // A2, so texts are compared without regard to case.
  const struct {
    std::string from, to, reason;
  } cases[] = {
      {R"(["two"])", R"([""])", "\"A2\" needs a text"},
      {R"("B": ["B"])", R"("B": ["B"], "C": ["C"])", "\"C\" has texts but is not in the tree"},
      {"six", "Two", "\"A2\" and \"B2\" read the same in en"},
      // Digits have no syllables to break at.
      {"six", "1234567890123456789012", "fits a tile only at size"},
      {R"(["B"])", "[\"" + std::string(40, 'W') + "\"]", "fits a panel's title only at size"},
      {"🍎", "\U0010FFFD", "no picture for \"A1\""},
  };
  for (const auto& [from, to, reason] : cases) {
    // Works on a copy, so that faults do not add up, and changes the first occurrence only. A
    // piece that is not in the file would make find return npos and replace throw.
    WriteAsset("level.json", std::string(good).replace(good.find(from), from.size(), to));
    LevelChecker checker;
    checker.CheckFile("level.json", {"en"});
    EXPECT_THAT(checker.Problems(), ElementsAre(testing::AllOf(HasSubstr("level.json"), HasSubstr(reason))));
  }

  // Both files go through one checker, because it has to remember the words of the first to
  // recognise them in the second. The later file gets the blame, once for each category.
  LevelChecker checker;
  for (const char* key : {"first.json", "second.json"}) {
    WriteAsset(key, good);
    checker.CheckFile(key, {"en"});
  }
  EXPECT_THAT(checker.Problems(),
              ElementsAre(HasSubstr("second.json: \"A\" has the same words as \"A\" in first"),
                          HasSubstr("second.json: \"B\"")));
}

TEST_F(LevelContentTest, TheCheckerWantsEveryQuestStageToMarkSomethingFromTheQuestsStartOn) {
  // The quest starts at level index 1. "early" and "flat" have the same content, so the silence
  // about "early", at index 0, comes from its position alone.
  WriteAsset("settings/live_ops.json", R"({"LiveOps": [{"Name": "WordQuest", "MinStartLevelIndex": 1}]})");
  WriteAsset("settings/word_quest.json", R"({"Stages": [{"Type": 2, "Value": 1}, {"Type": 6, "Value": 1}]})");
  const std::string sub = R"("T": ["t1", "t2", "t3", {"S": ["s1", "s2", "s3", "s4"]}])";
  const struct {
    const char* name;
    std::string tree;
    const char* deal;
  } levels[] = {
      {"early", Categories("ABCDEFG"), R"("IsFlat": true)"},
      {"flat", Categories("ABCDEFG"), R"("IsFlat": true)"},
      // Three matches: too few for a sub-category target.
      {"few", sub + ", " + Categories("A"), R"("Step": 2)"},
      {"deep", sub + ", " + Categories("AB"), R"("Step": 2)"},
  };
  // The checker is given bare names, so the files have to lie where FileOf places them.
  for (const auto& [name, tree, deal] : levels)
    WriteAsset(LevelsTableSettings::FileOf(name),
               fmt::format(R"({{"Tree": {{{}}}, {}, "Words": {{}}}})", tree, deal));

  LevelChecker checker;
  checker.CheckQuestTargets({"early", "flat", "few", "deep"});
  EXPECT_THAT(checker.Problems(),
              ElementsAre(HasSubstr("flat.json: a word quest stage of Image marks nothing"),
                          HasSubstr("few.json: a word quest stage of Image marks nothing"),
                          HasSubstr("few.json: the word quest needs a sub-category")));
}

}  // namespace
}  // namespace Lexora
