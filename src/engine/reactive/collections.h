/*
 * Keeps a list and a map whose changes can be subscribed to. The container changes first and its
 * subject is raised afterwards, so a handler that reads Items finds the new contents. Handlers run
 * before the changing call returns.
 */
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "engine/reactive/subject.h"

namespace Engine {

template <class T>
class ObservableList {
 public:
  const std::vector<T>& Items() const { return _items; }
  const Observable<T>& OnAdded() const { return _added; }
  const Observable<T>& OnRemoved() const { return _removed; }

  void Add(T item) {
    _items.push_back(item);
    _added.OnNext(std::move(item));
  }
  // Takes out the first equal item: removing 5 from {5, 7, 5} leaves {7, 5}.
  bool Remove(T item) {
    const auto found = std::ranges::find(_items, item);
    if (found == _items.end()) return false;
    _items.erase(found);
    _removed.OnNext(std::move(item));
    return true;
  }
  void Clear() {
    // The list is empty before the first notification, so what a handler adds meanwhile stays.
    for (const T& item : std::exchange(_items, {})) _removed.OnNext(item);
  }

 private:
  std::vector<T> _items;
  Subject<T> _added;
  Subject<T> _removed;
};

template <class K, class V>
class ObservableDictionary {
 public:
  const std::map<K, V>& Items() const { return _items; }
  const Observable<K, V>& OnAdded() const { return _added; }
  const Observable<K>& OnRemoved() const { return _removed; }

  bool Contains(const K& key) const { return _items.contains(key); }
  // The empty value when the key is absent.
  V Find(const K& key) const { return Contains(key) ? _items.at(key) : V{}; }

  // False when the key is taken.
  bool Add(const K& key, const V& value) {
    if (!_items.emplace(key, value).second) return false;
    _added.OnNext(key, value);
    return true;
  }
  // By value, since a reference to the key stored in the map would dangle after the erase.
  bool Remove(K key) {
    if (_items.erase(key) == 0) return false;
    _removed.OnNext(std::move(key));
    return true;
  }

 private:
  std::map<K, V> _items;
  Subject<K, V> _added;
  Subject<K> _removed;
};

}  // namespace Engine
