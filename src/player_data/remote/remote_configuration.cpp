/*
 * Looks up remote values, all kept as text, and converts them to the kind asked for. The two
 * configurations differ in what they do with text that does not parse: the base turns it into zero
 * or false, while the editor one reports no value, so that a caller's default applies. Both
 * convert through Parse, and strings are returned as they are.
 */
#include "player_data/remote/remote_configuration.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "utility/text/conversions.h"

namespace Corvane {
namespace {

template <class T>
std::optional<T> Parse(std::string text) {
  if constexpr (std::is_same_v<T, bool>) {
    // The parameter is unsigned because std::tolower is undefined for negative char values.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // "TRUE" gives true, while "1" or "yes" gives nothing.
    return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
  } else {
    return ParseNumber<T>(text);
  }
}

// Keeps a missing key apart from an unreadable value: no text stays empty, but "abc" asked for as
// a bool becomes false.
template <class T>
std::optional<T> ParseOrZero(const std::optional<std::string>& text) {
  return text ? std::optional(Parse<T>(*text).value_or(T{})) : std::nullopt;
}

std::map<std::string, std::string> ToValues(const std::vector<EditorRemoteConfigEntry>& entries) {
  std::map<std::string, std::string> values;
  for (const auto& [key, value] : entries) {
    // A later entry with the same key replaces the earlier one.
    if (!key.empty()) values[key] = value;
  }
  return values;
}

}  // namespace

std::optional<std::string> RemoteConfiguration::TryGetString(const std::string& key) const {
  const auto found = _allValues.find(key);
  return found != _allValues.end() ? std::optional(found->second) : std::nullopt;
}
std::optional<float> RemoteConfiguration::TryGetFloat(const std::string& key) const {
  return ParseOrZero<float>(TryGetString(key));
}
std::optional<bool> RemoteConfiguration::TryGetBool(const std::string& key) const {
  return ParseOrZero<bool>(TryGetString(key));
}
std::optional<int> RemoteConfiguration::TryGetInt(const std::string& key) const {
  return ParseOrZero<int64_t>(TryGetString(key));
}

EditorRemoteConfiguration::EditorRemoteConfiguration(const std::vector<EditorRemoteConfigEntry>& entries)
    : RemoteConfiguration(ToValues(entries)) {}

std::optional<float> EditorRemoteConfiguration::TryGetFloat(const std::string& key) const {
  return Parse<float>(GetString(key, ""));
}
std::optional<bool> EditorRemoteConfiguration::TryGetBool(const std::string& key) const {
  return Parse<bool>(GetString(key, ""));
}
std::optional<int> EditorRemoteConfiguration::TryGetInt(const std::string& key) const {
  return Parse<int>(GetString(key, ""));
}

}  // namespace Corvane
