/*
 * Pins down the edge behaviour of the collection helpers: searches, grouping, list edits, the
 * random bag, dictionaries, grid views and enum stepping. Tables of cases hold small literal
 * inputs with their exact results, so that order, ties, duplicates and range ends are fixed along
 * with the values. Tests that involve chance either copy the shared generator's state or narrow
 * the range until one answer remains. Helpers that take a key function are mostly given the tens
 * digit as group and the units digit as extra value.
 */
#include <cmath>
#include <map>

#include "support/engine_test.h"
#include "utility/collections/box_randomizer.h"
#include "utility/collections/enum_utility.h"
#include "utility/collections/lazy_views.h"
#include "utility/collections/list_backed_dictionary.h"

namespace Lexora {
namespace {

using CollectionsTest = EngineTest;
using Ints = std::vector<int>;

// The values are -1, 0, 1 and 2. The negative member is declared first, yet the enum helpers order
// it last.
enum class Tier { Unset = -1, Low, Middle, High };
ENUM_NAMES(Tier, Unset, Low, Middle, High)

int Tens(int value) { return value / 10; }
int Units(int value) { return value % 10; }

TEST_F(CollectionsTest, PairSearchPrefersDifferentExtraValuesAndFallsBackOnTheFirstGroup) {
  using Found = std::optional<std::pair<int, int>>;
  // Within a group of equal tens, two different units are preferred: 11, 11 is passed over for 21,
  // 22. If no group offers that, the first group with a pair is used, so 31, 21, 21, 31 gives 31,
  // 31. Without a pair there is no result.
  const std::pair<Ints, Found> cases[] = {{{11, 21, 11, 22}, {{21, 22}}},
                                          {{31, 21, 21, 31}, {{31, 31}}},
                                          {{11, 11, 12}, {{11, 12}}},
                                          {{11, 21}, {}}};
  for (const auto& [source, pair] : cases) {
    EXPECT_EQ(EnumerableExtensions::FindPairByCallback(source, Tens, Units), pair);
  }
  // 22 completes the pair of the twenties before 12 can complete that of the tens.
  EXPECT_EQ(EnumerableExtensions::FindFirstPairByCallback(Ints{11, 21, 22, 12}, Tens), Found({21, 22}));
}

TEST_F(CollectionsTest, GroupsKeepTheOrderOfFirstAppearance) {
  using namespace EnumerableExtensions;
  const Ints source{51, 21, 22, 52, 23, 31};
  // The groups are {51, 52}, {21, 22, 23} and {31}, in that order. The first one suffices for 2
  // items, 3 items are found in the second, and none holds 4.
  EXPECT_EQ(FindItemsByCallback(source, Tens, 2), (Ints{51, 52}));
  EXPECT_EQ(FindItemsByCallback(source, Tens, 3), (Ints{21, 22, 23}));
  EXPECT_EQ(FindItemsByCallback(source, Tens, 4), std::nullopt);
  // Keys named in the order come first, and 9 matches nothing. The rest is gathered into groups by
  // first appearance, which is why 52 moves up next to 51. A key named twice is refused.
  EXPECT_EQ(SortByOrder(source, Ints{3, 9}, Tens), (Ints{31, 51, 52, 21, 22, 23}));
  EXPECT_THROW(SortByOrder(source, Ints{3, 3}, Tens), std::invalid_argument);
  // 51 and 52 tie with tens of 5, and the earlier item wins; the same goes for 21 among the
  // twenties.
  EXPECT_EQ(GetWithMax(source, Tens), 51);
  EXPECT_EQ(GetWithMin(source, Tens), 21);
}

TEST_F(CollectionsTest, ShuffleDrawsFromTheBackAndStaysInsideItsStretch) {
  // A copy of the generator's state, so that it draws the same numbers as the shared one without
  // advancing it.
  RandomGenerator twin = SharedRandom::Get();
  Ints expected{0, 1, 2, 3, 4, 5, 6, 7};
  Ints list = expected;
  // The stretch from 2 up to but not including 7 is shuffled from its end: positions 6, 5, 4 and 3
  // each swap with one between 2 and themselves. Items 0, 1 and 7 keep their places.
  for (int last = 6; last > 2; --last) std::swap(expected[twin.Range(2, last + 1)], expected[last]);
  EXPECT_EQ(ListExtensions::Shuffle(list, 2, 7), expected);
  // Equal next bits show that the shuffle drew exactly as many numbers as the loop above.
  EXPECT_EQ(SharedRandom::Get().NextBits(), twin.NextBits());
}

TEST_F(CollectionsTest, AccessOutsideAListThrowsAndChangesNothing) {
  using namespace ListExtensions;
  Ints list{1, 2}, empty;
  const std::function<void()> cases[] = {[&] { Pop(empty); },
                                         [&] { PopFront(empty); },
                                         [&] { GetRandomElement(empty); },
                                         [&] { RemoveFrom(list, 3); },
                                         [&] { RemoveLast(list, -1); },
                                         [&] { GetRangeFrom(list, -1); },
                                         [&] { Resize(list, -1); },
                                         [&] { Swap(list, 0, 2); },
                                         [&] { IndexOrLast(empty, 0); },
                                         [&] { BoxRandomizer(empty).GetRandomElement(); },
                                         [&] { EnumerableExtensions::Random(empty); },
                                         [&] { Array2D<int>(2, 2).At(0, 2); }};
  // The pointer difference prints the index of the failing case.
  for (const auto& call : cases) EXPECT_THROW(call(), std::out_of_range) << &call - cases;
  // The refused calls must check their arguments before touching the list.
  EXPECT_EQ(list, (Ints{1, 2}));
  // An index past the end falls back on the last item; the empty list above has none to offer and
  // throws.
  EXPECT_EQ(IndexOrLast(list, 5), 2);
}

TEST_F(CollectionsTest, BagResumesDealsFromTheBackAndDealsAReturnLast) {
  // The bag starts with 7 and 8 left over, and false keeps the refill unshuffled, so the sequence
  // can be predicted.
  BoxRandomizer<int> bag({1, 2, 3}, Ints{7, 8}, false);
  Ints drawn{bag.GetRandomElement()};
  bag.ReturnToPool(9);
  for (int i = 0; i < 5; ++i) drawn.push_back(bag.GetRandomElement());
  // 8 is dealt first from the back. The returned 9 goes beneath 7, and once both are out the bag
  // refills with 1, 2, 3 and deals 3, 2, 1. The next refill waits for the next draw, so the bag is
  // left empty.
  EXPECT_EQ(drawn, (Ints{8, 7, 9, 3, 2, 1}));
  EXPECT_TRUE(bag.CurrentElements().empty());
}

TEST_F(CollectionsTest, DictionaryKeepsItsOrderThroughJson) {
  using Table = SerializableDictionary<Tier, int>;
  // Keys may be names or numbers, and entries may come as a plain object or as a list. In the
  // second text key 2 is High again: its value 3 replaces 1, while High keeps its first place.
  for (const char* text :
       {R"({"High":3,"0":2})",
        R"({"_entries":[{"_key":"High","_value":1},{"_key":0,"_value":2},{"_key":2,"_value":3}]})"}) {
    const auto table = FromJsonText<Table>(text);
    EXPECT_EQ(ToJsonText(table), R"({"High":3,"Low":2})");
    EXPECT_EQ(DictionaryExtensions::GetValueOrFirst(table, Tier::Middle), std::pair(Tier::High, 3));
  }

  using References = SerializableReferencesDictionary<std::string, int>;
  // The repeated "a" takes the later value 3 but stays in front of "b". Lists of unequal length
  // are refused below.
  EXPECT_EQ(ToJsonText(FromJsonText<References>(R"({"_keys":["a","b","a"],"_values":[1,2,3]})")),
            R"({"_keys":["a","b"],"_values":[3,2]})");
  EXPECT_THROW(FromJsonText<References>(R"({"_keys":["a"],"_values":[]})"), JsonError);
}

TEST_F(CollectionsTest, GridViewsReadTheCellsAsTheyAreWalked) {
  Array2D<int> grid(3, 2);
  // The view is made before the cell is written and still shows the 5, as it reads the grid when
  // walked. It covers column 1 from row 1 on.
  const auto column = ArrayExtensions::GetColumn(grid, 1, 1);
  grid.At(2, 1) = 5;
  EXPECT_EQ(Ints(column.begin(), column.end()), (Ints{0, 5}));
  EXPECT_TRUE(ArrayExtensions::GetRow(grid, 9, 3).empty());
  // The identity function treats a cell that isn't zero as a match. The result is the row's index
  // in the whole grid, or -1 as for column 0, which holds only zeros.
  EXPECT_EQ(ArrayExtensions::FindRowIndex(grid, 1, std::identity(), 1), 2);
  EXPECT_EQ(ArrayExtensions::FindRowIndex(grid, 0, std::identity(), 1), -1);
  // Several cells hold 0 and would share one key, which is refused.
  EXPECT_THROW(ArrayExtensions::AsDictionary(grid, Units), std::invalid_argument);
}

TEST_F(CollectionsTest, EnumsStepThroughTheirMembersWithNegativesLast) {
  using namespace EnumExtensions;
  // The order is Low, Middle, High, Unset, and stepping past the end returns to Low.
  EXPECT_EQ(Next(Tier::High), Tier::Unset);
  EXPECT_EQ(Next(Tier::Unset), Tier::Low);
  // Unlike Next, Add stops at either end of the order, even for a step that would overflow an int.
  EXPECT_EQ(Add(Tier::Middle, -7), Tier::Low);
  EXPECT_EQ(Add(Tier::Middle, INT32_MAX), Tier::Unset);
  // A value that is no member counts as place -1, so three steps on is place 2, High.
  EXPECT_EQ(Add(Tier{40}, 3), Tier::High);
  // Names must match in case, while a number is accepted even if no member has it.
  EXPECT_EQ(EnumUtility::TryParse<Tier>("low"), std::nullopt);
  EXPECT_EQ(EnumUtility::Parse<Tier>("40"), Tier{40});
}

TEST_F(CollectionsTest, ListEditsLeaveWhatTheyPromise) {
  using namespace ListExtensions;
  const auto tenfold = [](int i) { return 10 * i; };
  const auto isTwo = [](int value) { return value == 2; };
  // Each edit starts from {1, 2, 3, 2}. AddAndFill takes the wanted size, not the number to add: 6
  // grows the list before the callback writes slots 4 and 5, and 2 cuts it without any call.
  // ForEachIndexed fixes its count at the start, so items appended during the walk aren't visited.
  // Swap with two equal indices does nothing, even outside the list. Interleaving takes one item
  // from each list in turn and skips those that have run out.
  const std::pair<std::function<void(Ints&)>, Ints> cases[] = {
      {[](Ints& list) { EXPECT_EQ(PopSafe(list) + PopFrontSafe(list, 7), 3); }, {2, 3}},
      {[](Ints& list) { RemoveLast(list, 3); }, {1}},
      {[](Ints& list) { list = GetRangeFrom(list, 4); }, {}},
      {[&](Ints& list) { EXPECT_EQ(FindAndRemove(list, isTwo), 2); }, {1, 3, 2}},
      {[&](Ints& list) { EXPECT_EQ(FindLastAndRemove(list, isTwo), std::pair(2, 3)); }, {1, 2, 3}},
      {[](Ints& list) { AddRange(list, 2, 9); }, {1, 2, 3, 2, 9, 9}},
      {[](Ints& list) { AddIfNone(list, 3); }, {1, 2, 3, 2}},
      {[](Ints& list) { ClearResize(list, 2, 9); }, {9, 9}},
      {[](Ints& list) { Fill(list, 9); }, {9, 9, 9, 9}},
      {[](Ints& list) { Fill(list, 2, 9); }, {9, 9, 3, 2}},
      {[](Ints& list) { EXPECT_THROW(Fill(list, 5, 9), std::out_of_range); }, {9, 9, 9, 9}},
      {[&](Ints& list) { ResizeAndFill(list, 2, tenfold); }, {0, 10}},
      {[](Ints& list) { AddAndFill(list, 6, [&](int i) { list[i] = i; }); }, {1, 2, 3, 2, 4, 5}},
      {[&](Ints& list) { AddAndFill(list, 2, tenfold); }, {1, 2}},
      {[](Ints& list) { Swap(list, 5, 5); }, {1, 2, 3, 2}},
      {[](Ints& list) { ForEachIndexed(list, [&](int, int i) { list.push_back(i); }); },
       {1, 2, 3, 2, 0, 1, 2, 3}},
      {[](Ints& list) { list = InterleaveLists<int>({list, {7}, {8, 9}}); }, {1, 7, 8, 2, 9, 3, 2}},
      {[](Ints& list) { list = EnumerableExtensions::RemoveItem(list, 2); }, {1, 3, 2}},
      {[](Ints& list) { ArrayUtility::AddOrCreate(list, 9); }, {1, 2, 3, 2, 9}}};
  for (const auto& entry : cases) {
    SCOPED_TRACE(&entry - cases);
    Ints list{1, 2, 3, 2};
    entry.first(list);
    EXPECT_EQ(list, entry.second);
  }

  // The packed list of flags hands out proxies in place of references.
  std::vector<bool> flags(3);
  // Sets the first flag, which the swap moves to the back. Popping it leaves no raised flag.
  Fill(flags, 1, true);
  Swap(flags, 0, 2);
  EXPECT_TRUE(Pop(flags));
  EXPECT_FALSE(Contains(flags, std::identity()));
}

TEST_F(CollectionsTest, SequenceSearchesFindTheFirstMatchOrNothing) {
  using namespace EnumerableExtensions;
  const Ints source{1, 2, 3, 4, 6};
  const auto isEven = [](int value) { return value % 2 == 0; };
  EXPECT_EQ(Take(source, isEven, 2), (Ints{2, 4}));
  EXPECT_TRUE(Empty(Take(source, isEven, 0)) && NonEmpty(source));
  EXPECT_EQ(Partition(source, isEven), std::pair(Ints{2, 4, 6}, Ints{1, 3}));
  EXPECT_EQ(TryGetFirst(source, isEven), 2);
  // An index past the end is an ordinary miss, but a negative one is an error.
  EXPECT_EQ(TryGetAt(source, 5), std::nullopt);
  EXPECT_THROW(TryGetAt(source, -1), std::out_of_range);
  // Comparisons with NaN are false, so no item ever becomes the greatest.
  EXPECT_EQ(GetWithMax(source, [](int) { return NAN; }), std::nullopt);

  const std::list<int> linked{2, 1, 2};
  EXPECT_EQ(First(linked, isEven, 1), linked.begin());
  EXPECT_EQ(First(linked, isEven, 9), linked.end());

  struct Special : Object {};
  const std::vector<std::shared_ptr<Object>> objects{nullptr, std::make_shared<Object>(),
                                                     std::make_shared<Special>()};
  // The null entry and the plain Object are passed over.
  EXPECT_EQ(TryGetFirstOfType<Special>(objects).Get(), objects[2].get());
  EXPECT_EQ(TryGetIndex(objects, objects[1]), 1);

  Ints seen;
  ForEach(Ints{7, 8}, [&](int value) { seen.push_back(value); });
  ForEach(Ints{7, 8}, [&](int value, int index) { seen.push_back(value * index); });
  ForEachIndexed(Ints{7, 8}, [&](int index) { seen.push_back(index); });
  // The three loops add 7, 8, then the products 7 * 0 and 8 * 1, and then the bare indices 0 and
  // 1.
  EXPECT_EQ(seen, (Ints{7, 8, 0, 8, 0, 1}));
}

TEST_F(CollectionsTest, LookUpsWithoutFailureWorkOnEveryKindOfDictionary) {
  using namespace DictionaryExtensions;
  // Takes the map by value as a template, so that three unrelated dictionary types meet the same
  // expectations.
  const auto check = [](auto map) {
    // An empty map has no first entry to fall back on.
    EXPECT_THROW(GetValueOrFirst(map, "a"), std::out_of_range);
    // The second round finds "a" present and must leave the 1 in place.
    for (const int value : {1, 2}) AddIfNone(map, "a", value);
    AddIfNone(map, "b", 3);
    EXPECT_EQ(GetValueOrFirst(map, "z"), std::pair(std::string("a"), 1));
    EXPECT_EQ(GetValueOrFirst(map, "b").second, 3);
    EXPECT_EQ(GetAndRemove(map, "b"), 3);
    EXPECT_EQ(TryGetValue(map, "b"), 0);
  };
  check(std::map<std::string, int>());
  check(SerializableDictionary<std::string, int>());
  check(ListBackedDictionary<std::string, int>());
}

TEST_F(CollectionsTest, DictionariesCreateOnlyWhatIsMissingAndFilterAsTheyAreWalked) {
  using namespace DictionaryExtensions;
  using Table = SerializableDictionary<int, int>;
  Table table{{1, 10}};
  const auto isLarge = [](int value) { return value > 25; };
  // Evaluated anew on each walk: empty now, it finds the entry added further down.
  auto large = FindAll(table, [&](const auto& pair) { return isLarge(pair.second); });
  EXPECT_EQ(std::ranges::distance(large), 0);

  EXPECT_EQ(GetFirstOrAdd(table, 1, [](int) { return -1; }), 10);
  EXPECT_EQ(GetFirstOrAdd(table, 2, [](int key) { return 10 * key; }), 20);
  // No value is large yet, so the factory is asked, but its key 2 is already taken and must not be
  // overwritten.
  EXPECT_THROW(GetFirstOrAdd(table, isLarge, [] { return std::pair(2, 30); }), std::invalid_argument);
  // The first round adds key 3. The second finds that entry and leaves key 4 unused.
  for (const int key : {3, 4})
    EXPECT_EQ(GetFirstOrAdd(table, isLarge, [=] { return std::pair(key, 30); }), std::pair(3, 30));
  EXPECT_EQ(std::ranges::distance(large), 1);

  RemoveAll(table, isLarge);
  // Key 9 isn't in the table and is ignored.
  RemoveAll(table, Ints{1, 9});
  EXPECT_EQ(table, (Table{{2, 20}}));
}

TEST_F(CollectionsTest, RandomMembersStayInsideTheirStretch) {
  for (int draw = 0; draw < 20; ++draw) {
    EXPECT_NE(EnumUtility::GetRandomValueFromSecond<Tier>(), Tier::Low);
    // The end of the range is excluded, so from 1 to 2 leaves Middle alone.
    EXPECT_EQ(EnumUtility::GetRandomValue<Tier>(1, 2), Tier::Middle);
  }
  EXPECT_THROW(EnumUtility::GetRandomValue<Tier>(4, 0), std::out_of_range);
  // A flag counts only if all its bits are set: 12 contains 8, but 4 doesn't contain 6 although
  // they share a bit. With no flags given the answer is false.
  EXPECT_TRUE(EnumExtensions::HasAnyFlags(Tier{12}, Tier{3}, Tier{8}));
  EXPECT_FALSE(EnumExtensions::HasAnyFlags(Tier{4}, Tier{6}) || EnumExtensions::HasAnyFlags(Tier{4}));
}

}  // namespace
}  // namespace Lexora
