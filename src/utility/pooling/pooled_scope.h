#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_time.h"
#include "utility/collections/list_extensions.h"

namespace Corvane {

// One stack of spare instances per type. Reset an instance before pushing it.
template <class T>
class PoolUtility {
 public:
  static std::unique_ptr<T> Pull() {
    return _values.empty() ? std::make_unique<T>() : ListExtensions::Pop(_values);
  }
  static void Push(std::unique_ptr<T> value) { _values.push_back(std::move(value)); }

 private:
  static inline std::vector<std::unique_ptr<T>> _values;
};

// Borrows an empty T, and gives it back cleared but with the storage it has grown.
template <class T>
class [[nodiscard]] PooledScope {
 public:
  static PooledScope Create() { return {}; }
  static PooledScope CreateFromEnumerable(const auto& source) {
    PooledScope scope;
    for (const auto& element : source) scope->insert(scope->end(), element);
    return scope;
  }

  PooledScope(PooledScope&&) noexcept = default;
  ~PooledScope() { Dispose(); }

  T& operator*() const { return *_value; }
  T* operator->() const { return _value.get(); }

  void Dispose() {
    if (!_value) return;
    _value->clear();
    PoolUtility<T>::Push(std::move(_value));
  }

 private:
  PooledScope() = default;

  std::unique_ptr<T> _value = PoolUtility<T>::Pull();
};

// Counts real seconds by the frame clock.
class Stopwatch {
 public:
  void Start() { _startedAt = _startedAt.value_or(Time::RealNow()); }
  void Stop() {
    _counted = Elapsed();
    _startedAt.reset();
  }
  double Elapsed() const { return _counted + (_startedAt ? Time::RealNow() - *_startedAt : 0); }
  void clear() { *this = Stopwatch(); }

 private:
  double _counted = 0;
  std::optional<double> _startedAt;
};

template <class T>
using ListScope = PooledScope<std::vector<T>>;
template <class T>
using HashSetScope = PooledScope<std::set<T>>;
template <class K, class V>
using DictionaryScope = PooledScope<std::map<K, V>>;
using StringBuilderScope = PooledScope<std::string>;
using StopwatchScope = PooledScope<Stopwatch>;

}  // namespace Corvane
