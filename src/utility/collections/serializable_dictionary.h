/*
 * Stores pairs in a vector and sends insertions through emplace, which searches before it adds.
 * ReadJson takes either JSON form and WriteJson writes the object form, while BindStored and the
 * derived class's Bind serve both directions in one body. Whatever is read goes through
 * operator[], so a repeated key gets no second pair. References and iterators point into the
 * vector and do not outlast an insertion that moves the pairs.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/json.h"
#include "utility/namespaces.h"

namespace Corvane {

// The overloads below join the engine's and must not hide them.
using Engine::ReadJson;
using Engine::WriteJson;

// A map that keeps its pairs in insertion order. Made for small tables: a look-up is linear, and
// an insertion moves the values. In JSON it is an object, or the stored form of BindStored.
template <class K, class V>
class SerializableDictionary {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;

  SerializableDictionary() = default;
  SerializableDictionary(std::initializer_list<value_type> pairs) { SetFromDictionary(pairs); }
  template <class Map>
    requires requires { typename Map::mapped_type; }
  explicit SerializableDictionary(const Map& source) {
    SetFromDictionary(source);
  }

  // A repeated key keeps its first place and its last value.
  template <class Pairs>
  void SetFromDictionary(const Pairs& source) {
    // Built aside, so that the source may be this dictionary itself and a throw halfway leaves the
    // old pairs. The pairs a = 1, b = 2, a = 3 end as a = 3, b = 2.
    SerializableDictionary copy;
    for (const auto& [key, value] : source) copy[key] = value;
    *this = std::move(copy);
  }

  auto begin() { return _pairs.begin(); }
  auto end() { return _pairs.end(); }
  auto begin() const { return _pairs.begin(); }
  auto end() const { return _pairs.end(); }
  size_t size() const { return _pairs.size(); }
  bool empty() const { return _pairs.empty(); }
  void clear() { _pairs.clear(); }

  auto find(const K& key) { return std::ranges::find(_pairs, key, &value_type::first); }
  auto find(const K& key) const { return std::ranges::find(_pairs, key, &value_type::first); }
  bool contains(const K& key) const { return find(key) != end(); }
  V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }
  const V& at(const K& key) const {
    const auto found = find(key);
    if (found == end()) throw std::out_of_range("The key is not in the dictionary");
    return found->second;
  }
  // An absent key gets a V{} here, so V needs a default, and even a plain read adds the key.
  V& operator[](const K& key) { return emplace(key, V{}).first->second; }
  std::optional<V> TryGetValue(const K& key) const {
    const auto found = find(key);
    return found == end() ? std::nullopt : std::optional(found->second);
  }

  // Leaves a key that is present as it is.
  auto emplace(const K& key, V value) {
    const auto found = find(key);
    // In the first case found is the end of the vector, so the new pair goes last and the older
    // ones keep their places. The flag tells whether a pair was added.
    return found == end() ? std::pair(_pairs.emplace(found, key, std::move(value)), true)
                          : std::pair(found, false);
  }
  size_t erase(const K& key) {
    const auto found = find(key);
    if (found == end()) return 0;
    _pairs.erase(found);
    return 1;
  }

  // {"_entries": [{"_key": ..., "_value": ...}]}
  void BindStored(JsonFields& field) {
    std::vector<Entry> entries;
    if (!field.IsReading()) {
      for (const auto& [key, value] : _pairs) entries.push_back({key, value});
    }
    field("_entries", entries);
    if (field.IsReading()) SetFromDictionary(entries);
  }

  // Compares the vectors, so order counts: a, b differs from b, a even with the same values.
  bool operator==(const SerializableDictionary&) const = default;

 private:
  struct Entry {
    K key{};
    V value{};

    void Bind(JsonFields& field) {
      field("_key", key);
      field("_value", value);
    }
  };

  // The key is not const in here, so code that walks the pairs must leave it alone or keys may
  // repeat.
  std::vector<value_type> _pairs;
};

template <class K, class V>
void ReadJson(const Json& json, SerializableDictionary<K, V>& dictionary) {
  JsonFields fields(json);
  // The stored form is recognised by this member before any name is parsed as a key.
  if (JsonTree::FindMember(json, "_entries")) return dictionary.BindStored(fields);
  dictionary.clear();
  JsonTree::ForEachMember(
      json, [&](const std::string& name, const Json&) { fields(name, dictionary[ParseJsonKey<K>(name)]); });
}

template <class K, class V>
void WriteJson(Json& json, const SerializableDictionary<K, V>& dictionary) {
  JsonFields fields(&json);
  for (const auto& [key, value] : dictionary) fields(JsonKey(key), const_cast<V&>(value));
}

// For values held by pointer, whose own ReadJson and WriteJson record their class.
template <class K, class V>
class SerializableReferencesDictionary : public SerializableDictionary<K, V> {
 public:
  using SerializableDictionary<K, V>::SerializableDictionary;

  // {"_keys": [...], "_values": [...]}
  void Bind(JsonFields& field) {
    std::vector<K> keys;
    std::vector<V> values;
    // Emptied before the loop, so that both lists start empty when reading.
    if (field.IsReading()) this->clear();
    for (const auto& [key, value] : *this) {
      keys.push_back(key);
      values.push_back(value);
    }
    field("_keys", keys);
    field("_values", values);
    if (!field.IsReading()) return;
    // The lists pair up by position, so a missing element would give later keys the wrong values.
    if (keys.size() != values.size()) {
      throw JsonError(
          "There are " + std::to_string(keys.size()) + " keys and " + std::to_string(values.size()) +
          " values after deserialization. Make sure that both key and value types are serializable.");
    }
    for (size_t i = 0; i < keys.size(); ++i) (*this)[keys[i]] = values[i];
  }
};

namespace Experimental {
// Under this name the values are stored as in the plain dictionary, without `_keys` and `_values`.
template <class K, class V>
using SerializableReferencesDictionary = SerializableDictionary<K, V>;
}

}  // namespace Corvane
