#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <list>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "utility/collections/serializable_dictionary.h"

namespace Corvane {

template <class Range>
using ElementOf = std::ranges::range_value_t<Range>;

template <class T>
struct EnumerableHelper {
  // Throws for an empty sequence.
  static T Random(const auto& source, RandomGenerator& random = SharedRandom::Get()) {
    const int count = static_cast<int>(std::ranges::distance(source));
    if (count == 0) throw std::out_of_range("Nothing to pick from");
    return *std::ranges::next(std::ranges::begin(source), random.Range(0, count));
  }
};

namespace EnumerableExtensions {

template <class Range, class Callback>
using KeyOf = std::remove_cvref_t<std::invoke_result_t<Callback&, const ElementOf<Range>&>>;
// Groups keep the order in which their keys first occur.
template <class Range, class Callback>
using Groups = SerializableDictionary<KeyOf<Range, Callback>, std::vector<ElementOf<Range>>>;
template <class Range>
using OptionalPair = std::optional<std::pair<ElementOf<Range>, ElementOf<Range>>>;

bool Empty(const auto& source) { return std::ranges::distance(source) == 0; }
bool NonEmpty(const auto& source) { return !Empty(source); }

// The action takes the element and its index, or the index alone.
void ForEachIndexed(auto&& source, auto action) {
  for (int index = 0; auto&& element : source) {
    if constexpr (requires { action(element, index); }) {
      action(element, index++);
    } else {
      action(index++);
    }
  }
}

// The action takes the element, or the element and its index.
void ForEach(auto&& source, auto action) {
  if constexpr (requires { action(*std::ranges::begin(source), 0); }) {
    ForEachIndexed(source, action);
  } else {
    for (auto&& element : source) action(element);
  }
}

template <class Range>
ElementOf<Range> Random(const Range& source, RandomGenerator& random = SharedRandom::Get()) {
  return EnumerableHelper<ElementOf<Range>>::Random(source, random);
}

// The first `count` elements that match.
template <class Range>
std::vector<ElementOf<Range>> Take(const Range& source, auto predicate, int count) {
  std::vector<ElementOf<Range>> taken;
  for (const auto& element : source) {
    if (std::ssize(taken) >= count) break;
    if (predicate(element)) taken.push_back(element);
  }
  return taken;
}

// The matching elements, then the others.
template <class Range>
auto Partition(const Range& source, auto predicate) {
  std::pair<std::vector<ElementOf<Range>>, std::vector<ElementOf<Range>>> parts;
  for (const auto& element : source) (predicate(element) ? parts.first : parts.second).push_back(element);
  return parts;
}

// Elements whose key is in `order` come first, in that order; the others follow, gathered by key.
template <class Range, class Converter>
std::vector<ElementOf<Range>> SortByOrder(const Range& source, const auto& order, Converter converter) {
  Groups<Range, Converter> groups;
  for (const auto& key : order) {
    if (!groups.emplace(key, {}).second) throw std::invalid_argument("The order lists a value twice");
  }
  for (const auto& element : source) groups[std::invoke(converter, element)].push_back(element);
  std::vector<ElementOf<Range>> sorted;
  for (const auto& [key, group] : groups) sorted.insert(sorted.end(), group.begin(), group.end());
  return sorted;
}

// -1 without a match.
int FindIndex(const auto& source, auto predicate) {
  for (int index = 0; const auto& element : source) {
    if (predicate(element)) return index;
    ++index;
  }
  return -1;
}

// The first node whose value equals that of the first match at or after `from`; end() without one.
template <class T>
auto First(const std::list<T>& list, auto condition, int from = 0) {
  const auto match =
      std::find_if(std::ranges::next(list.begin(), std::max(from, 0), list.end()), list.end(), condition);
  return match == list.end() ? match : std::ranges::find(list, *match);
}

// For pointers and references, which compare by identity.
std::optional<int> TryGetIndex(const auto& source, const auto& item) {
  const int index = FindIndex(source, [&](const auto& element) { return element == item; });
  return index < 0 ? std::nullopt : std::optional(index);
}

template <class Range>
std::optional<ElementOf<Range>> TryGetFirst(const Range& source, auto predicate) {
  const auto found = std::ranges::find_if(source, predicate);
  return found == std::ranges::end(source) ? std::nullopt : std::optional<ElementOf<Range>>(*found);
}

template <class T>
Ref<T> TryGetFirstOfType(const auto& objects) {
  for (const Ref<Object> object : objects) {
    if (const Ref<T> found = object.As<T>()) return found;
  }
  return {};
}

// The first of equal extremes. NaN never wins.
template <class Range>
std::optional<ElementOf<Range>> GetWithMax(const Range& source, auto getValue) {
  std::optional<ElementOf<Range>> best;
  float bestValue = -std::numeric_limits<float>::infinity();
  for (const auto& element : source) {
    if (const float value = getValue(element); value > bestValue) {
      best = element;
      bestValue = value;
    }
  }
  return best;
}
auto GetWithMin(const auto& source, auto getValue) {
  return GetWithMax(source, [&](const auto& element) { return -static_cast<float>(getValue(element)); });
}

// Empty past the end; a negative index throws.
template <class T>
std::optional<T> TryGetAt(const std::vector<T>& list, int index) {
  return index < std::ssize(list) ? std::optional<T>(list.at(index)) : std::nullopt;
}

// A copy without the first equal element.
template <class T>
std::vector<T> RemoveItem(std::vector<T> list, const T& item) {
  if (const auto found = std::ranges::find(list, item); found != list.end()) list.erase(found);
  return list;
}

// The earliest element whose key repeats, after the first element with that key.
template <class Range, class Callback>
OptionalPair<Range> FindFirstPairByCallback(const Range& source, Callback callback) {
  SerializableDictionary<KeyOf<Range, Callback>, ElementOf<Range>> firsts;
  for (const auto& element : source) {
    const auto [first, added] = firsts.emplace(std::invoke(callback, element), element);
    if (!added) return std::pair(first->second, element);
  }
  return std::nullopt;
}

// Two elements with equal keys; a pair whose extra values differ is preferred.
template <class Range, class Callback>
OptionalPair<Range> FindPairByCallback(const Range& source, Callback callback, auto extraCondition) {
  Groups<Range, Callback> groups;
  for (const auto& element : source) {
    auto& group = groups[std::invoke(callback, element)];
    for (const auto& earlier : group) {
      if (std::invoke(extraCondition, earlier) != std::invoke(extraCondition, element))
        return std::pair(earlier, element);
    }
    group.push_back(element);
  }
  for (const auto& [key, group] : groups) {
    if (group.size() > 1) return std::pair(group[0], group[1]);
  }
  return std::nullopt;
}

// The first group of at least `count` elements with equal keys.
template <class Range, class Callback>
std::optional<std::vector<ElementOf<Range>>> FindItemsByCallback(const Range& source, Callback callback,
                                                                 int count) {
  Groups<Range, Callback> groups;
  for (const auto& element : source) groups[std::invoke(callback, element)].push_back(element);
  for (auto& [key, group] : groups) {
    if (std::ssize(group) >= count) return std::move(group);
  }
  return std::nullopt;
}

}  // namespace EnumerableExtensions
}  // namespace Corvane
