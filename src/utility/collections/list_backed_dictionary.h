/*
 * Finds the records of a list through an index from key to list position. The first call that
 * needs the index builds it; Add and Remove then keep it in step with the list, and loading
 * discards it. The free functions below use these members to supply defaults, first entries and
 * fallbacks.
 */
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/json.h"

namespace Corvane {

// A dictionary whose stored list is its working state. A loaded list may repeat a key: the last
// record answers for it, and the earlier ones are still counted and walked.
template <class K, class V>
class ListBackedDictionary {
 public:
  struct SerializableKeyValuePair {
    K Key{};
    V Value{};

    void SetValue(V value) { Value = std::move(value); }
    void Bind(Engine::JsonFields& field) {
      field("Key", Key);
      field("Value", Value);
    }
  };
  using Pair = SerializableKeyValuePair;
  using mapped_type = V;

  ListBackedDictionary() = default;
  template <class Map>
    requires requires { typename Map::mapped_type; }
  // Goes through Add, so a source that repeats a key throws.
  explicit ListBackedDictionary(const Map& source) {
    for (const auto& [key, value] : source) Add(key, value);
  }

  int Count() const { return static_cast<int>(_list.size()); }
  bool IsReadOnly() const { return false; }
  auto begin() const { return _list.begin(); }
  auto end() const { return _list.end(); }
  std::vector<K> Keys() const { return Column(&Pair::Key); }
  std::vector<V> Values() const { return Column(&Pair::Value); }

  bool ContainsKey(const K& key) const { return KeyPositions().contains(key); }
  // Throws when the key is absent.
  V& Item(const K& key) { return _list[KeyPositions().at(key)].Value; }
  std::optional<V> TryGetValue(const K& key) const {
    return ContainsKey(key) ? std::optional(_list[KeyPositions().at(key)].Value) : std::nullopt;
  }

  void SetItem(const K& key, V value) {
    // Item needs a record to write to, so an empty one goes in first.
    if (!ContainsKey(key)) Add(key, {});
    Item(key) = std::move(value);
  }
  void Add(const K& key, V value) {
    // The size before the push is the position the new record will take. A key that is present
    // throws before the list changes.
    if (!KeyPositions().emplace(key, _list.size()).second) {
      throw std::invalid_argument("An element with the same key already exists in the dictionary.");
    }
    _list.push_back({key, std::move(value)});
  }
  bool Remove(const K& key) {
    const auto entry = KeyPositions().extract(key);
    if (!entry) return false;
    _list.erase(_list.begin() + entry.mapped());
    // Later records moved down by one: of a, b, c at 0, 1, 2, removing a leaves b and c to be set
    // to 0 and 1.
    IndexFrom(entry.mapped());
    return true;
  }
  void Clear() { *this = {}; }

  // Of a pair, only the key is compared.
  void Add(const Pair& pair) { Add(pair.Key, pair.Value); }
  bool Contains(const Pair& pair) const { return ContainsKey(pair.Key); }
  bool Remove(const Pair& pair) { return Remove(pair.Key); }

  void CopyTo(std::span<Pair> array, int arrayIndex) const {
    // The signed size lets a start past the end come out negative. Five slots take three records
    // from position 2 at most.
    if (arrayIndex < 0 || std::ssize(array) - arrayIndex < Count()) throw std::invalid_argument("arrayIndex");
    std::ranges::copy(_list, array.begin() + arrayIndex);
  }

  void Bind(Engine::JsonFields& field) {
    // Positions in the old list mean nothing for the one about to be read.
    if (field.IsReading()) _keyPositions.reset();
    field("list", _list);
  }

 private:
  std::map<K, size_t>& KeyPositions() const {
    if (!_keyPositions) {
      _keyPositions.emplace();
      IndexFrom(0);
    }
    return *_keyPositions;
  }
  void IndexFrom(size_t position) const {
    // Assignment lets the later position win: records a, b, a give a = 2 and b = 1.
    for (; position < _list.size(); ++position) (*_keyPositions)[_list[position].Key] = position;
  }

  template <class T>
  std::vector<T> Column(T Pair::* member) const {
    std::vector<T> column;
    for (const Pair& pair : _list) column.push_back(pair.*member);
    return column;
  }

  std::vector<Pair> _list;
  // Empty until it is needed. Mutable because const look-ups build it.
  mutable std::optional<std::map<K, size_t>> _keyPositions;
};

namespace CollectionUtility {

template <class K, class V>
void AddItem(ListBackedDictionary<K, std::vector<V>>& dictionary, const std::type_identity_t<K>& key,
             std::type_identity_t<V> value) {
  if (!dictionary.ContainsKey(key)) dictionary.Add(key, {});
  dictionary.Item(key).push_back(std::move(value));
}

}  // namespace CollectionUtility

namespace DictionaryExtensions {

template <class K, class V>
V TryGetValue(const ListBackedDictionary<K, V>& map, const std::type_identity_t<K>& key) {
  return map.TryGetValue(key).value_or(V{});
}

template <class K, class V>
void AddIfNone(ListBackedDictionary<K, V>& map, const std::type_identity_t<K>& key,
               std::type_identity_t<V> value) {
  if (!map.ContainsKey(key)) map.Add(key, std::move(value));
}

template <class K, class V>
V GetAndRemove(ListBackedDictionary<K, V>& map, const std::type_identity_t<K>& key) {
  // Copied out before the record goes. An absent key gives V{} and removes nothing.
  V value = TryGetValue(map, key);
  map.Remove(key);
  return value;
}

template <class K, class V>
std::pair<K, V> GetValueOrFirst(const ListBackedDictionary<K, V>& map, const std::type_identity_t<K>& key) {
  if (map.Count() == 0) throw std::out_of_range("The dictionary is empty");
  // The fallback comes with its own key. In a loaded list a = 1, a = 2, asking for b gives the
  // first record, a = 1, while asking for a gives a = 2.
  return map.ContainsKey(key) ? std::pair(key, TryGetValue(map, key))
                              : std::pair(map.begin()->Key, map.begin()->Value);
}

}  // namespace DictionaryExtensions
}  // namespace Corvane
