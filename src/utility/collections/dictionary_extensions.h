#pragma once

#include <concepts>
#include <stdexcept>
#include <utility>
#include <vector>

#include "utility/namespaces.h"

namespace Corvane {

// For SerializableDictionary and the standard maps.
namespace DictionaryExtensions {

template <class Map>
using PairOf = std::pair<typename Map::key_type, typename Map::mapped_type>;

// The empty value when the key is absent.
template <class Map>
Map::mapped_type TryGetValue(const Map& map, const typename Map::key_type& key) {
  const auto found = map.find(key);
  return found == map.end() ? typename Map::mapped_type{} : found->second;
}

// Throws when the key is present.
template <class Map>
Map::mapped_type& Add(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
  const auto [entry, added] = map.emplace(key, std::move(value));
  if (!added) throw std::invalid_argument("An element with the same key already exists in the dictionary.");
  return entry->second;
}

template <class Map>
void AddIfNone(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
  map.emplace(key, std::move(value));
}

template <class Map>
Map::mapped_type GetAndRemove(Map& map, const typename Map::key_type& key) {
  auto value = TryGetValue(map, key);
  map.erase(key);
  return value;
}

// The first pair when the key is absent. Throws for an empty dictionary.
template <class Map>
PairOf<Map> GetValueOrFirst(const Map& map, const typename Map::key_type& key) {
  if (map.empty()) throw std::out_of_range("The dictionary is empty");
  const auto found = map.find(key);
  return *(found == map.end() ? map.begin() : found);
}

template <class Map>
Map::mapped_type& GetFirstOrAdd(Map& map, const typename Map::key_type& key, auto create) {
  return map.contains(key) ? map.at(key) : Add(map, key, create(key));
}

// The first pair whose value matches, or else the pair that `create` gives, once added.
template <class Map, std::predicate<typename Map::mapped_type> Test>
PairOf<Map> GetFirstOrAdd(Map& map, Test test, auto create) {
  for (const auto& pair : map) {
    if (test(pair.second)) return pair;
  }
  const PairOf<Map> pair = create();
  Add(map, pair.first, pair.second);
  return pair;
}

template <class Map>
void RemoveAll(Map& map, const std::vector<typename Map::key_type>& keys) {
  for (const auto& key : keys) map.erase(key);
}

template <class Map, std::predicate<typename Map::mapped_type> Condition>
void RemoveAll(Map& map, Condition condition) {
  std::vector<typename Map::key_type> keys;
  for (const auto& [key, value] : map) {
    if (condition(value)) keys.push_back(key);
  }
  RemoveAll(map, keys);
}

}  // namespace DictionaryExtensions

namespace QueueExtensions {

void EnqueueRange(auto& queue, const auto& items) {
  for (const auto& item : items) queue.push(item);
}

}  // namespace QueueExtensions
}  // namespace Corvane
