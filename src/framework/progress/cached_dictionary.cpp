/*
 * Keeps an in-memory cache in front of the preference store and announces its changes. Writes go
 * to the store first, then to the cache, then to subscribers. Reads try the cache, then the store,
 * and may fill the cache on the way. The key list mirrors the dictionary and records the order of
 * entry.
 */
#include "framework/progress/cached_dictionary.h"

#include "engine/platform/preferences.h"

namespace Corvane {

template <class TValue>
TValue PreferencesReactiveDictionary<TValue>::GetValueFromPrefs(const std::string& key) {
  if constexpr (std::is_same_v<TValue, std::string>) {
    return Preferences::Get().GetString(key);
  } else if constexpr (std::is_same_v<TValue, bool>) {
    // Booleans are stored as integers, and a stored value other than 1 reads as false.
    return Preferences::Get().GetInt(key) == 1;
  } else {
    return Preferences::Get().GetInt(key);
  }
}

template <class TValue>
void PreferencesReactiveDictionary<TValue>::SetValueToPrefs(const std::string& key, const TValue& value) {
  if constexpr (std::is_same_v<TValue, std::string>) {
    Preferences::Get().SetString(key, value);
  } else {
    Preferences::Get().SetInt(key, value);
  }
}

template <class TValue>
void PreferencesReactiveDictionary<TValue>::SetCacheValue(const std::string& key, TValue value) {
  // True only for a new key, so an overwrite neither repeats the key nor moves it.
  if (_dictionary.insert_or_assign(key, value).second) _keys.push_back(key);
  _onSetValue.OnNext(key, std::move(value));
}

template <class TValue>
void PreferencesReactiveDictionary<TValue>::SetValue(const std::string& key, TValue value, bool save) {
  SetValueToPrefs(key, value);
  if (save) Preferences::Get().Flush();
  SetCacheValue(key, std::move(value));
}

template <class TValue>
std::optional<TValue> PreferencesReactiveDictionary<TValue>::TryGetValue(const std::string& key,
                                                                         Lookup lookup) {
  if (lookup.canUseCached) {
    if (const auto cached = _dictionary.find(key); cached != _dictionary.end()) return cached->second;
  }
  // The default is returned without being cached, stored or announced.
  if (!Preferences::Get().HasKey(key)) return lookup.canUseDefault ? std::optional(TValue{}) : std::nullopt;
  const TValue value = GetValueFromPrefs(key);
  // Subscribers of OnSetValue are therefore notified by a read as well.
  if (lookup.setNotCached) SetCacheValue(key, value);
  return value;
}

template <class TValue>
void PreferencesReactiveDictionary<TValue>::ClearCache() {
  // Subscribers hear the zero value for each key, but the store keeps its own: with 5 stored, they
  // get 0 and a later uncached read gives 5. The keys are copied because a subscriber may change
  // the list.
  for (const std::string& key : std::vector(_keys)) SetCacheValue(key, TValue{});
  _dictionary.clear();
  _keys.clear();
}

template <class TValue>
void PreferencesReactiveDictionary<TValue>::DeleteKey(const std::string& key) {
  const std::string deleted = key;  // The caller may be walking the key list.
  _dictionary.erase(deleted);
  std::erase(_keys, deleted);
  Preferences::Get().DeleteKey(deleted);
  _onDeleteKey.OnNext(deleted);
}

// The member bodies live in this file, so a further TValue needs its own line here to link.
template class PreferencesReactiveDictionary<int>;
template class PreferencesReactiveDictionary<bool>;
template class PreferencesReactiveDictionary<std::string>;

}  // namespace Corvane
