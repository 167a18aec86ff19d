#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/json.h"
#include "engine/reactive/subject.h"

namespace Engine {

struct Locale {
  std::string code;         // "de"
  std::string displayName;  // "German (de)"

  void Bind(JsonFields& field) {
    field.Required("Code", code);
    field.Required("DisplayName", displayName);
  }
  bool operator==(const Locale&) const = default;
};

// strings/locales.json lists the locales; the first is the fallback. Every file under
// strings/<Table>/ adds entries to that table, one text per locale in the listed order:
// {"play": ["Play", "Spielen", ...]}
class StringTables : public Current<StringTables> {
 public:
  using Table = std::map<std::string, std::vector<std::string>>;

  // Reads strings/ from the assets. Throws AssetError.
  void Load();

  const std::vector<Locale>& Locales() const { return _locales; }
  const Locale& Selected() const { return _locales.at(_selected); }
  void Select(const std::string& localeCode);

  // Adds to or replaces entries of a table, in memory.
  void AddEntries(const std::string& table, Table entries);
  void SetEntry(const std::string& table, const std::string& key, const std::string& localeCode,
                std::string text);
  const Table* FindTable(const std::string& table) const;

  // In the given locale (the selected one when empty), else in the fallback.
  std::optional<std::string> Find(const std::string& table, const std::string& key,
                                  const std::string& localeCode = {}) const;

  // Raised when the locale or an entry changes.
  const Observable<>& OnChanged() const { return _changed; }

 private:
  std::optional<size_t> IndexOf(const std::string& localeCode) const;

  std::vector<Locale> _locales = {{"en", "English (en)"}};
  size_t _selected = 0;
  std::unordered_map<std::string, Table> _tables;
  Subject<> _changed;
};

// Replaces {0}, {1} ... and leaves every other brace alone.
std::string FormatText(const std::string& format, const std::vector<std::string>& arguments);

// A reference to a table entry. Without a table, `key` is the text itself.
struct LocalizedString {
  std::string table;
  std::string key;
  std::vector<std::string> arguments;
  // Pins the string to one locale.
  std::string localeCode;

  // A missing entry is logged as an error and reads as its key.
  std::string Resolve() const;
  // Calls back now and whenever the text changes.
  Subscription Subscribe(std::function<void(const std::string&)> onText) const;
};

}  // namespace Engine
