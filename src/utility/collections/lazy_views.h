#pragma once

#include <ranges>

#include "utility/collections/array_2d.h"
#include "utility/collections/dictionary_extensions.h"
#include "utility/collections/enumerable_extensions.h"

// Views read their source while they are walked, and must not outlive it. They live apart from the
// other collection helpers because <ranges> is slow to compile.
namespace Corvane {

inline auto IndexRange(int from, int end) { return std::views::iota(from, std::max(from, end)); }

namespace ArrayExtensions {

template <class T>
auto GetRow(const Array2D<T>& array, int row, int from = 0) {
  return IndexRange(from, array.Columns()) |
         std::views::transform([&array, row](int column) { return array.At(row, column); });
}

template <class T>
auto GetColumn(const Array2D<T>& array, int column, int from = 0) {
  return IndexRange(from, array.Rows()) |
         std::views::transform([&array, column](int row) { return array.At(row, column); });
}

// -1 without a match.
template <class T>
int FindRowIndex(const Array2D<T>& array, int column, auto predicate, int from = 0) {
  const int index = EnumerableExtensions::FindIndex(GetColumn(array, column, from), predicate);
  return index < 0 ? -1 : from + index;
}

template <class T>
auto AsStream(const Array2D<T>& array) {
  return std::views::all(array.Cells());
}

// Leaves out null cells. Throws when two cells give one key.
template <class T>
auto AsDictionary(const Array2D<T>& array, auto selector) {
  SerializableDictionary<EnumerableExtensions::KeyOf<std::vector<T>, decltype(selector)>, T> dictionary;
  for (const T& cell : array.Cells()) {
    if constexpr (requires { *cell; }) {
      if (!cell) continue;
    }
    DictionaryExtensions::Add(dictionary, std::invoke(selector, cell), cell);
  }
  return dictionary;
}

}  // namespace ArrayExtensions

namespace ArrayUtility {

template <class T>
void AddOrCreate(std::vector<T>& array, std::type_identity_t<T> item) {
  array.push_back(std::move(item));
}

}  // namespace ArrayUtility

namespace DictionaryExtensions {

// Every walk filters anew: a filter view that was kept would remember where its first walk began.
auto FindAll(const auto& map, auto predicate) {
  const auto matches = [predicate](const auto* source) { return *source | std::views::filter(predicate); };
  return std::views::single(&map) | std::views::transform(matches) | std::views::join;
}

}  // namespace DictionaryExtensions

namespace Utility {

// New objects on every walk.
template <class T>
auto CreateEnumerable(int count) {
  return IndexRange(0, count) | std::views::transform([](int) { return T(); });
}

template <class T>
std::vector<T> CreateEnumerable(const std::optional<std::vector<T>>& items) {
  return items.value_or(std::vector<T>());
}

}  // namespace Utility
}  // namespace Corvane
