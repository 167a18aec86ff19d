/*
 * Adds helpers to std::vector for removing, resizing, filling, shuffling and picking elements.
 * Removers of a single element go through PopAt, RemoveLast goes through RemoveFrom, and the
 * filling resizers go through Resize, so each group gets its range check from one place. Random
 * choices draw from Random::Range, and the order of the draws decides the result.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "utility/namespaces.h"

// A position or a count outside the list throws std::out_of_range.
namespace Corvane::ListExtensions {

// Keeps T out of deduction, so the list alone decides it: a vector of float accepts the literal 1
// as a value.
template <class T>
using Value = std::type_identity_t<T>;

inline void CheckRange(int64_t value, int64_t most = INT32_MAX) {
  if (value < 0 || value > most) throw std::out_of_range("Outside the list");
}

template <class T>
bool Empty(const std::vector<T>& list) {
  return list.empty();
}

template <class T>
bool Contains(const std::vector<T>& list, auto predicate) {
  return std::ranges::any_of(list, predicate);
}

template <class T>
T PopAt(std::vector<T>& list, int64_t index) {
  // A negative index becomes a huge unsigned one, so at() throws for it too. Pop relies on this
  // for an empty list, where it passes -1.
  T item = std::move(list.at(index));
  list.erase(list.begin() + index);
  return item;
}
template <class T>
T Pop(std::vector<T>& list) {
  return PopAt(list, std::ssize(list) - 1);
}
template <class T>
T PopSafe(std::vector<T>& list) {
  return list.empty() ? T{} : Pop(list);
}
template <class T>
T PopFront(std::vector<T>& list) {
  return PopAt(list, 0);
}
template <class T>
T PopFrontSafe(std::vector<T>& list, Value<T> defaultValue = {}) {
  return list.empty() ? defaultValue : PopFront(list);
}

template <class T>
std::vector<T> GetRangeFrom(const std::vector<T>& list, int from) {
  CheckRange(from, std::ssize(list));
  return {list.begin() + from, list.end()};
}
template <class T>
void RemoveFrom(std::vector<T>& list, int64_t from) {
  CheckRange(from, std::ssize(list));
  list.erase(list.begin() + from, list.end());
}
template <class T>
void RemoveLast(std::vector<T>& list, int count) {
  // Five elements and a count of 2 remove from position 3. A count above the size gives a negative
  // position, which RemoveFrom rejects.
  RemoveFrom(list, std::ssize(list) - count);
}

template <class T>
std::optional<T> FindAndRemove(std::vector<T>& list, auto predicate) {
  const auto found = std::ranges::find_if(list, predicate);
  return found == list.end() ? std::nullopt : std::optional(PopAt(list, found - list.begin()));
}
// With the position that the element had.
template <class T>
std::optional<std::pair<T, int>> FindLastAndRemove(std::vector<T>& list, auto condition) {
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
    if (condition(list[i])) return std::pair(PopAt(list, i), i);
  }
  return std::nullopt;
}

template <class T>
void AddRange(std::vector<T>& list, int count, Value<T> value = {}) {
  CheckRange(count);
  list.insert(list.end(), count, value);
}
template <class T>
void AddIfNone(std::vector<T>& list, Value<T> value) {
  if (std::ranges::find(list, value) == list.end()) list.push_back(std::move(value));
}

template <class T>
void Resize(std::vector<T>& list, int count, Value<T> value = {}) {
  CheckRange(count);
  list.resize(count, value);
}
template <class T>
void ClearResize(std::vector<T>& list, int count, Value<T> value = {}) {
  // Without this, Resize would keep what is there: [1, 2] resized to 3 with 0 gives [1, 2, 0],
  // here [0, 0, 0].
  list.clear();
  Resize(list, count, std::move(value));
}

template <class T>
void Fill(std::vector<T>& list, Value<T> value) {
  std::fill(list.begin(), list.end(), value);
}
// Never grows the list.
template <class T>
void Fill(std::vector<T>& list, int count, Value<T> value) {
  for (int i = 0; i < count; ++i) list.at(i) = value;
}

// `count` is the new length. `create` gets each new position and may return its element.
template <class T>
void AddAndFill(std::vector<T>& list, int count, auto create) {
  const int before = static_cast<int>(list.size());
  // The new positions exist before create runs, so a create that returns nothing can fill them
  // itself. Going from 2 to 5 calls it for 2, 3 and 4.
  Resize(list, count);
  for (int i = before; i < count; ++i) {
    if constexpr (std::is_void_v<decltype(create(i))>) {
      create(i);
    } else {
      list.at(i) = create(i);
    }
  }
}
template <class T>
void ResizeAndFill(std::vector<T>& list, int count, auto create) {
  list.clear();
  AddAndFill(list, count, create);
}

template <class T>
void Swap(std::vector<T>& list, int first, int second) {
  using std::swap;
  if (first != second) swap(list.at(first), list.at(second));
}

// Elements added on the way are not visited.
void ForEachIndexed(auto& list, auto action) {
  for (int i = 0, count = static_cast<int>(list.size()); i < count; ++i) action(list.at(i), i);
}

template <class T>
T GetRandomElement(const std::vector<T>& list) {
  // For an empty list at() throws, whatever was drawn.
  return list.at(Random::Range(0, static_cast<int>(list.size())));
}

// Shuffles [start, end). Not std::shuffle, whose draws differ between standard libraries.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list, int start, int end) {
  // Fills the range from its back: for [0, 3), a draw over [0, 3) goes to position 2, one over [0,
  // 2) to position 1, and the last element stays. The 64-bit sum cannot overflow at the largest
  // start.
  for (; int64_t{start} + 1 < end; --end) Swap(list, Random::Range(start, end), end - 1);
  return list;
}
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
  return Shuffle(list, 0, static_cast<int>(list.size()));
}

// The first element of each list, then the second of each, and so on.
template <class T>
std::vector<T> InterleaveLists(const std::vector<std::vector<T>>& lists) {
  size_t longest = 0;
  for (const auto& list : lists) longest = std::max(longest, list.size());
  std::vector<T> result;
  for (size_t i = 0; i < longest; ++i) {
    for (const auto& list : lists) {
      // Shorter lists drop out: [1, 2, 3], [4], [5, 6] give 1, 4, 5, 2, 6, 3.
      if (i < list.size()) result.push_back(list[i]);
    }
  }
  return result;
}

template <class T>
T IndexOrLast(const std::vector<T>& list, int index) {
  // Caps from above alone: of three elements, index 7 gives the one at 2. An empty list gives -1,
  // and like any negative index that throws.
  return list.at(std::min<int64_t>(index, std::ssize(list) - 1));
}

}  // namespace Corvane::ListExtensions
