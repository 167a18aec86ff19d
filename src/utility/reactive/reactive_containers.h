/*
 * Wraps a dictionary and a single value so that changes made through the wrapper reach
 * subscribers. Add, Remove and ReactiveValue's Set store first and announce afterwards, so a
 * listener that reads back sees the new state. Changes made directly to a shared dictionary are
 * not announced.
 */
#pragma once

#include <memory>
#include <optional>

#include "engine/reactive/subject.h"
#include "utility/collections/dictionary_extensions.h"
#include "utility/collections/serializable_dictionary.h"

namespace Corvane {

// Announces the additions and removals that are made through it.
template <class K, class V>
class ReactiveDictionary {
 public:
  using Dictionary = SerializableDictionary<K, V>;

  // The caller may keep its pointer and share the contents; the pointer must not be null.
  explicit ReactiveDictionary(std::shared_ptr<Dictionary> dictionary = std::make_shared<Dictionary>())
      : _dictionary(std::move(dictionary)) {}

  const Observable<K, V>& OnAdd() const { return _onAdd; }
  const Observable<K>& OnRemove() const { return _onRemove; }

  bool ContainsKey(const K& key) const { return _dictionary->contains(key); }
  std::optional<V> TryGetValue(const K& key) const { return _dictionary->TryGetValue(key); }
  auto begin() const { return std::as_const(*_dictionary).begin(); }
  auto end() const { return std::as_const(*_dictionary).end(); }

  // Throws when the key is present.
  void Add(K key, V value) {
    // Passes copies, as the event still needs both; a duplicate key throws here, before anything
    // is announced.
    DictionaryExtensions::Add(*_dictionary, key, value);
    _onAdd.OnNext(std::move(key), std::move(value));
  }
  // Announced even when the key was absent.
  void Remove(K key) {
    _dictionary->erase(key);
    _onRemove.OnNext(std::move(key));
  }
  void Clear() {
    // Listeners still find the entries at this point. Walking a copy keeps the loop valid if one
    // of them edits the dictionary.
    for (const auto& [key, value] : Dictionary(*_dictionary)) _onRemove.OnNext(key);
    _dictionary->clear();
  }
  // Keys present before and after are announced twice: going from {a, b} to {b, c} removes a and
  // b, then adds b and c. `source` must not be the wrapped dictionary, which Clear empties first.
  void Set(const auto& source) {
    Clear();
    for (const auto& [key, value] : source) Add(key, value);
  }

 private:
  std::shared_ptr<Dictionary> _dictionary;
  Subject<K, V> _onAdd;
  Subject<K> _onRemove;
};

// Unlike a ReactiveProperty it announces every assignment and replays nothing.
template <class T>
class ReactiveValue {
 public:
  explicit ReactiveValue(T value) : _value(std::move(value)) {}

  const T& Value() const { return _value; }
  const Observable<T>& OnSet() const { return _onSet; }
  void Set(T value) {
    _value = value;
    _onSet.OnNext(std::move(value));
  }

 private:
  T _value;
  Subject<T> _onSet;
};

}  // namespace Corvane
