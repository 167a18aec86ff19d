#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/progress/progress_service.h"

namespace Corvane {

// One stored value: its name and its type in one place. Ints and bools go to their own stores, a string
// as it is and everything else as a JSON record in the string store. Absent, cleared or unreadable reads
// as the fallback.
template <class T>
class Key {
 public:
  constexpr explicit Key(const char* name, T fallback = T{}) : _name(name), _fallback(std::move(fallback)) {}

  const char* Name() const { return _name; }

  T Get(IProgressService& progress) const {
    if constexpr (std::is_same_v<T, bool>) {
      return progress.GetBool(_name, _fallback);
    } else if constexpr (std::is_same_v<T, int>) {
      return progress.GetInt(_name, _fallback);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return progress.GetString(_name).value_or(_fallback);
    } else {
      if (progress.GetString(_name).value_or("").empty()) return _fallback;
      return progress.GetRecord<std::optional<T>>(_name).value_or(std::nullopt).value_or(_fallback);
    }
  }

  // For a string or a record: none when absent, cleared or unreadable, which the fallback cannot tell apart.
  std::optional<T> Find(IProgressService& progress) const {
    static_assert(!std::is_same_v<T, bool> && !std::is_same_v<T, int>);
    if constexpr (std::is_same_v<T, std::string>) {
      return progress.GetString(_name);
    } else {
      if (progress.GetString(_name).value_or("").empty()) return std::nullopt;
      return progress.GetRecord<std::optional<T>>(_name).value_or(std::nullopt);
    }
  }

  void Set(IProgressService& progress, const T& value) const {
    if constexpr (std::is_same_v<T, bool>) {
      progress.SetBool(_name, value);
    } else if constexpr (std::is_same_v<T, int>) {
      progress.SetInt(_name, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      progress.SetString(_name, value);
    } else {
      progress.SetRecord(_name, value);
    }
  }

  void Clear(IProgressService& progress) const {
    if constexpr (std::is_same_v<T, bool>) {
      progress.BoolValuesDictionary().DeleteKey(_name);
    } else if constexpr (std::is_same_v<T, int>) {
      progress.IntValuesDictionary().DeleteKey(_name);
    } else {
      progress.StringValuesDictionary().DeleteKey(_name);
    }
  }

 private:
  const char* _name;
  T _fallback;
};

}  // namespace Corvane
