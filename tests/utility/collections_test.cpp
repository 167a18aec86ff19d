#include <map>

#include "support/engine_test.h"
#include "utility/collections/box_randomizer.h"
#include "utility/collections/enum_utility.h"
#include "utility/collections/lazy_views.h"

namespace Lexora {
namespace {

using CollectionsTest = EngineTest;
using Ints = std::vector<int>;

enum class Tier { Unset = -1, Low, Middle, High };
ENUM_NAMES(Tier, Unset, Low, Middle, High)

int Tens(int value) { return value / 10; }
int Units(int value) { return value % 10; }

TEST_F(CollectionsTest, PairSearchPrefersDifferentExtraValuesAndFallsBackOnTheFirstGroup) {
  using Found = std::optional<std::pair<int, int>>;
  const std::pair<Ints, Found> cases[] = {{{11, 21, 11, 22}, {{21, 22}}},
                                          {{31, 21, 21, 31}, {{31, 31}}},
                                          {{11, 11, 12}, {{11, 12}}},
                                          {{11, 21}, {}}};
  for (const auto& [source, pair] : cases) {
    EXPECT_EQ(EnumerableExtensions::FindPairByCallback(source, Tens, Units), pair);
  }
  EXPECT_EQ(EnumerableExtensions::FindFirstPairByCallback(Ints{11, 21, 22, 12}, Tens), Found({21, 22}));
}

TEST_F(CollectionsTest, GroupsKeepTheOrderOfFirstAppearance) {
  using namespace EnumerableExtensions;
  const Ints source{51, 21, 22, 52, 23, 31};
  EXPECT_EQ(FindItemsByCallback(source, Tens, 2), (Ints{51, 52}));
  EXPECT_EQ(FindItemsByCallback(source, Tens, 3), (Ints{21, 22, 23}));
  EXPECT_EQ(FindItemsByCallback(source, Tens, 4), std::nullopt);
  EXPECT_EQ(SortByOrder(source, Ints{3, 9}, Tens), (Ints{31, 51, 52, 21, 22, 23}));
  EXPECT_THROW(SortByOrder(source, Ints{3, 3}, Tens), std::invalid_argument);
  EXPECT_EQ(GetWithMax(source, Tens), 51);
  EXPECT_EQ(GetWithMin(source, Tens), 21);
}

TEST_F(CollectionsTest, ShuffleDrawsFromTheBackAndStaysInsideItsStretch) {
  RandomGenerator twin = SharedRandom::Get();
  Ints expected{0, 1, 2, 3, 4, 5, 6, 7};
  Ints list = expected;
  for (int last = 6; last > 2; --last) std::swap(expected[twin.Range(2, last + 1)], expected[last]);
  EXPECT_EQ(ListExtensions::Shuffle(list, 2, 7), expected);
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
  for (const auto& call : cases) EXPECT_THROW(call(), std::out_of_range) << &call - cases;
  EXPECT_EQ(list, (Ints{1, 2}));
  EXPECT_EQ(IndexOrLast(list, 5), 2);
}

TEST_F(CollectionsTest, BagResumesDealsFromTheBackAndDealsAReturnLast) {
  BoxRandomizer<int> bag({1, 2, 3}, Ints{7, 8}, false);
  Ints drawn{bag.GetRandomElement()};
  bag.ReturnToPool(9);
  for (int i = 0; i < 5; ++i) drawn.push_back(bag.GetRandomElement());
  EXPECT_EQ(drawn, (Ints{8, 7, 9, 3, 2, 1}));
  EXPECT_TRUE(bag.CurrentElements().empty());
}

TEST_F(CollectionsTest, DictionaryKeepsItsOrderThroughJson) {
  using Table = SerializableDictionary<Tier, int>;
  for (const char* text :
       {R"({"High":3,"0":2})",
        R"({"_entries":[{"_key":"High","_value":1},{"_key":0,"_value":2},{"_key":2,"_value":3}]})"}) {
    const auto table = FromJsonText<Table>(text);
    EXPECT_EQ(ToJsonText(table), R"({"High":3,"Low":2})");
    EXPECT_EQ(DictionaryExtensions::GetValueOrFirst(table, Tier::Middle), std::pair(Tier::High, 3));
  }

  using References = SerializableReferencesDictionary<std::string, int>;
  EXPECT_EQ(ToJsonText(FromJsonText<References>(R"({"_keys":["a","b","a"],"_values":[1,2,3]})")),
            R"({"_keys":["a","b"],"_values":[3,2]})");
  EXPECT_THROW(FromJsonText<References>(R"({"_keys":["a"],"_values":[]})"), JsonError);
}

TEST_F(CollectionsTest, GridViewsReadTheCellsAsTheyAreWalked) {
  Array2D<int> grid(3, 2);
  const auto column = ArrayExtensions::GetColumn(grid, 1, 1);
  grid.At(2, 1) = 5;
  EXPECT_EQ(Ints(column.begin(), column.end()), (Ints{0, 5}));
  EXPECT_TRUE(ArrayExtensions::GetRow(grid, 9, 3).empty());
  EXPECT_EQ(ArrayExtensions::FindRowIndex(grid, 1, std::identity(), 1), 2);
  EXPECT_EQ(ArrayExtensions::FindRowIndex(grid, 0, std::identity(), 1), -1);
  EXPECT_THROW(ArrayExtensions::AsDictionary(grid, Units), std::invalid_argument);
}

TEST_F(CollectionsTest, EnumsStepThroughTheirMembersWithNegativesLast) {
  using namespace EnumExtensions;
  EXPECT_EQ(Next(Tier::High), Tier::Unset);
  EXPECT_EQ(Next(Tier::Unset), Tier::Low);
  EXPECT_EQ(Add(Tier::Middle, -7), Tier::Low);
  EXPECT_EQ(Add(Tier::Middle, INT32_MAX), Tier::Unset);
  EXPECT_EQ(Add(Tier{40}, 3), Tier::High);
  EXPECT_EQ(EnumUtility::TryParse<Tier>("low"), std::nullopt);
  EXPECT_EQ(EnumUtility::Parse<Tier>("40"), Tier{40});
}

}  // namespace
}  // namespace Lexora
