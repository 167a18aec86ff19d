#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/reactive/subject.h"
#include "utility/namespaces.h"

namespace Corvane {

struct Lookup {
  bool canUseCached = true;
  // An absent key then counts as found, with the zero value.
  bool canUseDefault = false;
  // A value read from the preferences enters the cache, and with it the cloud snapshot.
  bool setNotCached = true;
};

template <class TValue>
class ICachedReactiveDictionary {
 public:
  virtual ~ICachedReactiveDictionary() = default;

  // A value entered the cache.
  virtual const Observable<std::string, TValue>& OnSetValue() const = 0;
  virtual const Observable<std::string>& OnDeleteKey() const = 0;
  virtual void SetValue(const std::string& key, TValue value, bool save = true) = 0;
  virtual std::optional<TValue> TryGetValue(const std::string& key, Lookup lookup = {}) = 0;
  virtual void ClearCache() = 0;
  // Not flushed.
  virtual void DeleteKey(const std::string& key) = 0;
  // In the order they entered the cache.
  virtual const std::vector<std::string>& GetCachedKeys() const = 0;
};

// A cache that writes through to the preference store. TValue is int, bool or std::string.
template <class TValue>
class PreferencesReactiveDictionary : public ICachedReactiveDictionary<TValue> {
 public:
  const Observable<std::string, TValue>& OnSetValue() const override { return _onSetValue; }
  const Observable<std::string>& OnDeleteKey() const override { return _onDeleteKey; }
  void SetValue(const std::string& key, TValue value, bool save = true) override;
  std::optional<TValue> TryGetValue(const std::string& key, Lookup lookup = {}) override;
  void ClearCache() override;
  void DeleteKey(const std::string& key) override;
  const std::vector<std::string>& GetCachedKeys() const override { return _keys; }

 private:
  static TValue GetValueFromPrefs(const std::string& key);
  static void SetValueToPrefs(const std::string& key, const TValue& value);
  void SetCacheValue(const std::string& key, TValue value);

  std::unordered_map<std::string, TValue> _dictionary;
  std::vector<std::string> _keys;
  Subject<std::string, TValue> _onSetValue;
  Subject<std::string> _onDeleteKey;
};

extern template class PreferencesReactiveDictionary<int>;
extern template class PreferencesReactiveDictionary<bool>;
extern template class PreferencesReactiveDictionary<std::string>;

using PreferencesIntReactiveDictionary = PreferencesReactiveDictionary<int>;
using PreferencesBoolReactiveDictionary = PreferencesReactiveDictionary<bool>;
using PreferencesStringReactiveDictionary = PreferencesReactiveDictionary<std::string>;

}  // namespace Corvane
