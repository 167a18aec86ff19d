#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "framework/progress/progress_service.h"

namespace Corvane {

// One stored value: its name and its type in one place. Ints and bools go to their own stores, a string
// as it is and everything else as a JSON record in the string store. Absent, cleared or unreadable reads
// as the fallback. A key of a family (see KeyFamily) owns its name.
template <class T, class TName = const char*>
class Key {
 public:
  constexpr explicit Key(TName name, T fallback = T{})
      : _name(std::move(name)), _fallback(std::move(fallback)) {}

  const TName& Name() const { return _name; }

  T Get(IProgressService& progress) const { return Get(progress, _fallback); }

  // For a value whose fallback only the caller knows, such as a setting's current value.
  T Get(IProgressService& progress, const T& fallback) const {
    if constexpr (std::is_same_v<T, bool>) {
      return progress.GetBool(_name, fallback);
    } else if constexpr (std::is_same_v<T, int>) {
      return progress.GetInt(_name, fallback);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return progress.GetString(_name).value_or(fallback);
    } else {
      return Find(progress).value_or(fallback);
    }
  }

  // None when absent or cleared, and for a record when unreadable, which the fallback cannot tell apart.
  std::optional<T> Find(IProgressService& progress) const {
    if constexpr (std::is_same_v<T, bool>) {
      return progress.BoolValuesDictionary().TryGetValue(_name);
    } else if constexpr (std::is_same_v<T, int>) {
      return progress.IntValuesDictionary().TryGetValue(_name);
    } else if constexpr (std::is_same_v<T, std::string>) {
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
  TName _name;
  T _fallback;
};

// Keys of one kind told apart by a name after a common prefix: "Resource_" + "Coins". The member's name is
// appended as it is, so the stored names are those that older versions wrote.
template <class T>
class KeyFamily {
 public:
  constexpr explicit KeyFamily(const char* prefix, T fallback = T{})
      : _prefix(prefix), _fallback(std::move(fallback)) {}

  std::string Name(std::string_view member) const { return std::string(_prefix).append(member); }
  Key<T, std::string> operator[](std::string_view member) const {
    return Key<T, std::string>(Name(member), _fallback);
  }

 private:
  const char* _prefix;
  T _fallback;
};

}  // namespace Corvane
