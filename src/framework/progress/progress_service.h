/*
 * Gives features typed access to persisted values by key. The plain getters and setters, and the
 * JSON records built on them, go through three cached stores that the implementing class supplies.
 * TryLoad and Save take another route, straight to the preferences, and leave the string store
 * alone. Both record routes meet in Parse, which turns unreadable text into an absent value.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/json.h"
#include "engine/platform/preferences.h"
#include "framework/lifecycle/initializable.h"
#include "framework/progress/cached_dictionary.h"

namespace Corvane {

// The one owner of the player's persisted state. Features reach it through their own typed keys.
class IProgressService : public virtual IService {
 public:
  virtual ICachedReactiveDictionary<int>& IntValuesDictionary() = 0;
  virtual ICachedReactiveDictionary<bool>& BoolValuesDictionary() = 0;
  virtual ICachedReactiveDictionary<std::string>& StringValuesDictionary() = 0;
  // Wipes every preference, not only the three stores'.
  virtual void ClearProgress() = 0;
  virtual const Observable<>& OnClearProgress() const = 0;

  int GetInt(const std::string& key, int fallback = 0) {
    // The fallback is only returned, not stored. It stands in for an absent key alone: a stored 0
    // comes back as 0 even when the fallback is 5.
    return IntValuesDictionary().TryGetValue(key).value_or(fallback);
  }
  bool GetBool(const std::string& key, bool fallback = false) {
    return BoolValuesDictionary().TryGetValue(key).value_or(fallback);
  }
  std::optional<std::string> GetString(const std::string& key) {
    // Takes no fallback, so the caller sees an absent key as an empty optional.
    return StringValuesDictionary().TryGetValue(key);
  }
  void SetInt(const std::string& key, int value) { IntValuesDictionary().SetValue(key, value); }
  void SetBool(const std::string& key, bool value) { BoolValuesDictionary().SetValue(key, value); }
  void SetString(const std::string& key, std::string value) {
    StringValuesDictionary().SetValue(key, std::move(value));
  }

  // A JSON record in the string store. One that cannot be read is logged and counts as absent.
  template <class T>
  std::optional<T> GetRecord(const std::string& key) {
    return Parse<T>(key, GetString(key));
  }
  template <class T>
  void SetRecord(const std::string& key, const T& record) {
    SetString(key, ToJsonText(record));
  }

  // The same for a raw preference, past the cache. Save does not flush.
  template <class T>
  std::optional<T> TryLoad(const std::string& key) {
    const std::string text = Preferences::Get().GetString(key);
    // An empty text counts as absent and never reaches the parser, so nothing is logged for it.
    return Parse<T>(key, text.empty() ? std::nullopt : std::optional(text));
  }
  template <class T>
  void Save(const std::string& key, const T& item) {
    Preferences::Get().SetString(key, ToJsonText(item));
  }

 private:
  static void ReportUnreadable(const std::string& key, const JsonError& error);

  template <class T>
  static std::optional<T> Parse(const std::string& key, const std::optional<std::string>& text) {
    // Only a JsonError is turned into an absent value; any other exception passes on to the
    // caller. The stored text is not touched, so the same record is reported again on the next
    // read until something overwrites it.
    try {
      if (text) return FromJsonText<T>(*text);
    } catch (const JsonError& error) {
      ReportUnreadable(key, error);
    }
    return std::nullopt;
  }
};

class ProgressService : public Initializable, public IProgressService {
 public:
  ICachedReactiveDictionary<int>& IntValuesDictionary() override;
  ICachedReactiveDictionary<bool>& BoolValuesDictionary() override;
  ICachedReactiveDictionary<std::string>& StringValuesDictionary() override;
  void ClearProgress() override;
  const Observable<>& OnClearProgress() const override { return _onClearProgress; }

 protected:
  // Release drops the cached values only. The preferences stay, and OnClearProgress is not raised.
  void OnRelease() override { ClearCaches(); }

 private:
  void ClearCaches();

  PreferencesIntReactiveDictionary _ints;
  PreferencesBoolReactiveDictionary _bools;
  PreferencesStringReactiveDictionary _strings;
  // Raised by ClearProgress after the wipe, and by nothing else in this class.
  Subject<> _onClearProgress;
};

}  // namespace Corvane
