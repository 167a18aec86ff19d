/*
 * Pins down the exact results of the small helpers for hashing, text, arithmetic, time,
 * collections, pooling, JSON and field access. The plain functions are run through tables of
 * inputs and expected values, so a new case is one more row. The stateful helpers are driven
 * through short sequences in which each check depends on the calls before it, so their order
 * matters. Time moves through the test clock, by Wait or Advance.
 */
#include "engine/platform/preferences.h"
#include "support/engine_test.h"
#include "utility/collections/list_backed_dictionary.h"
#include "utility/math/false_randomizers.h"
#include "utility/math/levels_pattern.h"
#include "utility/math/math_utility.h"
#include "utility/platform/preferences_utility.h"
#include "utility/pooling/pooled_scope.h"
#include "utility/reactive/reactive_containers.h"
#include "utility/text/string_extensions.h"
#include "utility/time/time_extensions.h"
#include "utility/tooling/json_extensions.h"
#include "utility/tooling/reflection_utility.h"

namespace Lexora {
namespace {

using namespace std::chrono_literals;
using ValueHelpersTest = EngineTest;
using Ints = std::vector<int>;

TEST_F(ValueHelpersTest, TheStableHashRunsOverUtf16UnitsAndWraps) {
  // The hash starts at 5381 and takes hash * 33 + unit: "я" is 177573 + 1103 = 178676. The apple
  // is two surrogate units, 55356 and 57166: 232929 * 33 + 57166 = 7743823. The last text
  // overflows 32 bits and comes out negative.
  const std::pair<const char*, int> cases[] = {
      {"", 5381}, {"abc", 193485963}, {"я", 178676}, {"🍎", 7743823}, {"Hello, World!", -1763540338}};
  for (const auto& [text, hash] : cases) EXPECT_EQ(HashUtility::GetStableHashCode(text), hash) << text;
}

TEST_F(ValueHelpersTest, TextHelpersKnowUnicode) {
  // In title case a hyphen starts a new word and an apostrophe does not; "USA" stays in capitals
  // while "éCOLE" is lowered. A separator that is not found leaves the second half empty, and a
  // missing suffix leaves the text as it was.
  const std::pair<std::string, const char*> cases[] = {
      {ToCamelCase("über  яблоко"), "ÜberЯблоко"},
      {ToCamelCaseWithSpaces("level  two "), "Level  Two "},
      {ToTitleCase("it's éCOLE-day in the USA"), "It's École-Day In The USA"},
      {SplitByCapitalLetters("LevelTwo3"), "Level Two 3"},
      {SplitByLastOccurrence("Config_B_2", '_').first, "Config_B"},
      {SplitByLastOccurrence("Config", '_').second, ""},
      {RemoveLastOccurence("Forest", "_Level"), "Forest"},
      {Escape("a.b c\n"), "a\\.b\\ c\\n"},
      {FormatPlural("coin{0}", 2), "coins"},
      {JoinList({"Tea", "Fox", "Owl"}), "Tea, Fox, Owl"},
      {JoinList({"چای", "روباه"}, "fa"), "چای، روباه"},
      {TextUtility::RemoveWhitespaces("a\u00a0b\u3000 c"), "abc"},
      {TextUtility::RemoveSpecialCharacters("é, ж-1!"), "é ж1"}};
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(ValueHelpersTest, CountersWrapAndSecondsRoundToEven) {
  using namespace MathUtility;
  // LoopValue takes value, low, high and step, with high left out: 5 + 3 = 8 in 0 to 6 gives 2.
  // Going below the low end does not wrap, so 2 - 1 stays 1, and an empty range just adds the
  // step. Half seconds go to the even neighbour, 90.5 to 90 and 91.5 to 92, and a span too long
  // for an int stops at INT32_MAX.
  const std::pair<int, int> cases[] = {{LoopClamp(5, 5), 0},
                                       {LoopClamp(-1, 5), -1},
                                       {LoopValue(5, 0, 6, 3), 2},
                                       {LoopValue(2, 2, 5, -1), 1},
                                       {LoopValue(7, 3, 3, 2), 9},
                                       {LoopValue(INT32_MAX, 5), INT32_MIN},
                                       {LoopValue(INT32_MIN, 0, -1, 0), 0},
                                       {LoopValueBack(0, 5), 4},
                                       {AddCeiled(5, 5), 5},
                                       {AddCeiled(3, 4, 6), 6},
                                       {ConvertToNumber({true, false, true}), 5},
                                       {CeiledMod(7, 3), 3},
                                       {CeiledMod(7, 0), 0},
                                       {RoundedSecondsInt(90'500ms), 90},
                                       {RoundedSecondsInt(91'500ms), 92},
                                       {RoundedSecondsInt(TimeSpan::max()), INT32_MAX}};
  // The entry must be taken by reference: its address minus the start of the array is the row
  // number printed on failure.
  for (const auto& entry : cases) EXPECT_EQ(entry.first, entry.second) << &entry - cases;
  // After the listed levels the pattern adds 3: 11 gives 14, and 17 is left out because the limit
  // itself does not count.
  EXPECT_EQ(LevelsPatternExtensions::GetLevels(LevelsPattern::Pattern_4_8_11_Plus3, 17),
            (Ints{4, 8, 11, 14}));
}

TEST_F(ValueHelpersTest, MidnightBelongsToTheNewDayAndTheFirstLaunchIsReportedOnce) {
  const auto first = PreferencesUtility::GetFirstLaunch();
  WallClock::Get().Advance(GetTimeTillMidnight());
  // At midnight exactly a whole day remains, not zero.
  EXPECT_EQ(GetTimeTillMidnight(), 24h);
  EXPECT_FALSE(IsTodayUTC(Clock::UtcNow() - 1ms));
  // The date is read again a day later, so it must come from what the first call stored.
  const auto second = PreferencesUtility::GetFirstLaunch();
  EXPECT_TRUE(first.isFirstLaunch && !second.isFirstLaunch);
  EXPECT_EQ(second.date, first.date);
}

TEST_F(ValueHelpersTest, WeightedPickersKeepTheirWeightsInEveryCycle) {
  // The picker's type is deduced so that the same lambda can also build one of that type with no
  // weight at all.
  const auto check = []<class Picker>(Picker picker) {
    for (int cycle = 0; cycle < 3; ++cycle) {
      Ints counts(3);
      // Five draws are one cycle, the sum of the weights 2 + 0 + 3, so the counts must match
      // exactly and not just on average.
      for (int draw = 0; draw < 5; ++draw) ++counts.at(picker.GetNextRandomIndex());
      EXPECT_EQ(counts, (Ints{2, 0, 3}));
    }
    EXPECT_THROW(Picker(Ints{0, 0}).GetNextRandomIndex(), std::out_of_range);
  };
  check(FalseRandomizerInt({2, 0, 3}));
  check(FalseRandomizerIntSimple({2, 0, 3}));
}

TEST_F(ValueHelpersTest, TheListBackedDictionaryAnswersWithTheLastRecordOfAKey) {
  auto table = FromJsonText<ListBackedDictionary<std::string, int>>(
      R"({"list":[{"Key":"A","Value":1},{"Key":"B","Value":2},{"Key":"A","Value":3},{"Key":"C","Value":4}]})");
  EXPECT_TRUE(table.Remove("B"));
  EXPECT_EQ(table.Item("A"), 3);
  // Takes out the last record of A, the 3. The earlier record stays in the list, which is why
  // Values still begins with 1 although the key is no longer found.
  EXPECT_TRUE(table.Remove("A"));
  EXPECT_FALSE(table.ContainsKey("A"));
  table.SetItem("C", 5);
  EXPECT_EQ(table.Values(), (Ints{1, 5}));
  EXPECT_THROW(table.Add("C", 6), std::invalid_argument);

  std::vector<decltype(table)::Pair> slots(3);
  // Two records are left and one slot remains from index 2, so the copy is refused. From index 1
  // they fit, and slots[2] receives the record of C.
  EXPECT_THROW(table.CopyTo(slots, 2), std::invalid_argument);
  table.CopyTo(slots, 1);
  EXPECT_TRUE(table.Contains(slots[2]) && table.Remove(slots[2]));
  table.Clear();
  EXPECT_EQ(table.Count(), 0);

  ListBackedDictionary<int, Ints> lists(std::map<int, Ints>{{1, {4}}});
  // Key 1 grows from {4} to {4, 5}. Key 2 does not exist yet, so its first 5 creates the list and
  // the second extends it.
  for (const int key : {1, 2, 2}) CollectionUtility::AddItem(lists, key, 5);
  EXPECT_EQ(lists.Values(), (std::vector<Ints>{{4, 5}, {5, 5}}));
}

TEST_F(ValueHelpersTest, AReactiveDictionaryAnnouncesAReplacementKeyByKey) {
  ReactiveDictionary<std::string, int> dictionary;
  dictionary.Add("old", 1);
  Strings seen;
  const Subscription added =
      dictionary.OnAdd().Subscribe([&](const std::string& key, int) { seen.push_back("+" + key); });
  const Subscription removed =
      dictionary.OnRemove().Subscribe([&](const std::string& key) { seen.push_back("-" + key); });
  // The old key goes first, then the new ones come in the order they were given, z before a.
  dictionary.Set(SerializableDictionary<std::string, int>{{"z", 1}, {"a", 2}});
  EXPECT_EQ(seen, (Strings{"-old", "+z", "+a"}));
}

TEST_F(ValueHelpersTest, AScopeHandsItsListBackEmptyWithItsStorage) {
  // The temporary scope ends with this statement and gives its list back, so the pointer serves
  // only to compare addresses.
  const Ints* borrowed = &*ListScope<int>::CreateFromEnumerable(Ints(50));
  // The first scope still holds the returned list when the second is made, so the second must get
  // another.
  const auto again = ListScope<int>::Create(), nested = ListScope<int>::Create();
  EXPECT_EQ(&*again, borrowed);
  EXPECT_NE(&*nested, borrowed);
  EXPECT_TRUE(again->empty() && again->capacity() >= 50);
  EXPECT_EQ(HashSetScope<int>::CreateFromEnumerable(Ints{1, 2, 1})->size(), 2u);

  {
    const auto stopwatch = StopwatchScope::Create();
    stopwatch->Start();
    Wait(1);
    EXPECT_NEAR(stopwatch->Elapsed(), 1, 0.05);
  }
  // The scope above has ended after a second of running, and that time must not show up here.
  EXPECT_EQ(StopwatchScope::Create()->Elapsed(), 0);
}

TEST_F(ValueHelpersTest, JsonHelpersKeepMemberOrder) {
  JsonDocument document = JsonDocument::Parse(R"([{"b":1,"a":2},5,{"b":[3]}])");
  // The later "b" replaces the value but keeps its first place, and the 5, not being an object, is
  // skipped.
  EXPECT_EQ(JsonExtensions::FlattenArrayToObject(document.Root()).Text(), R"({"b":[3],"a":2})");
  // The glm constructor takes w first, so the 4 is written last, as w.
  QuaternionConverter::WriteJson(document.Root(), glm::quat(4, 1, 2, 3));
  EXPECT_EQ(document.Text(), R"({"x":1.0,"y":2.0,"z":3.0,"w":4.0})");
  // The document now holds the quaternion, whose extra w is ignored here.
  EXPECT_EQ(Vector3Converter::ReadJson(document.Root()), glm::vec3(1, 2, 3));
  EXPECT_THROW(Vector2Converter::ReadJson(JsonDocument::Parse(R"({"x":1})").Root()), JsonError);
}

TEST_F(ValueHelpersTest, ListedFieldsAreReachedByNameAndType) {
  using namespace ReflectionUtility;
  class {
    Ints _items;

   public:
    FieldTable Fields() { return {{"_items", &_items}}; }
  } target;
  SetPrivateField(target, "_items", Ints{1});
  AddToPrivateField(target, "_items", 2);
  EXPECT_EQ(GetPrivateField<Ints>(target, "_items"), (Ints{1, 2}));
  // An unknown name gives a default value, whereas a known name with the wrong type throws.
  EXPECT_EQ(GetPrivateField<int>(target, "_other"), 0);
  EXPECT_THROW(GetPrivateField<int>(target, "_items"), std::bad_any_cast);
}

TEST_F(ValueHelpersTest, SessionTimeAddsUpOnlyFromAStampBeforeTheEnd) {
  // The first call finds no stamp, so its 50 s do not count. After that 30 s are added, a time 5 s
  // before the stamp adds nothing, and 12 s bring 30 to 42.
  for (const auto& [sinceStamp, total] : {std::pair(50s, 0.f), {30s, 30.f}, {-5s, 30.f}, {12s, 42.f}}) {
    PreferencesUtility::UpdateTimeSpanAtSessionStart("Stamp", "Total", Clock::UtcNow() + sinceStamp);
    EXPECT_EQ(Preferences::Get().GetFloat("Total"), total);
  }
}

}  // namespace
}  // namespace Lexora
