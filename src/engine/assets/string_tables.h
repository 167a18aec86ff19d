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
// Only the texts of the selected locale, of the fallback and of a second locale (the words' foreign
// language) are held: a file's texts in another locale are read from it again when that one is wanted.
class StringTables : public Current<StringTables> {
 public:
  using Table = std::map<std::string, std::vector<std::string>>;

  // Reads strings/ from the assets. Throws AssetError.
  void Load();

  const std::vector<Locale>& Locales() const { return _locales; }
  const Locale& Selected() const { return _locales.at(_selected); }
  void Select(const std::string& localeCode);
  // Held beside the selected locale and the fallback; empty for none. Before the first selection it
  // only says what that one is to hold.
  void SetSecond(const std::string& localeCode);
  // The codes of the locales whose texts are held, in the listed order.
  std::vector<std::string> HeldLocales() const;

  // Adds to a table the texts of an asset file, as read from it: those of a member of the file's object
  // (the whole file when `member` is empty), of the form of the files under strings/. Throws AssetError
  // for a key that the table has already.
  void AddFile(const std::string& table, const std::string& file, const std::string& member,
               const Table& texts);
  // Sets a text in memory, over what the files say.
  void SetEntry(const std::string& table, const std::string& key, const std::string& localeCode,
                std::string text);
  bool HasTable(const std::string& table) const;

  // In the given locale (the selected one when empty), else in the fallback. A locale that is not held
  // has no texts here.
  std::optional<std::string> Find(const std::string& table, const std::string& key,
                                  const std::string& localeCode = {}) const;

  // Raised when the locale or an entry changes.
  const Observable<>& OnChanged() const { return _changed; }

 private:
  // A table's texts: its files', by sorted key, one column per held locale; over them, those set at
  // run time, in every locale.
  struct Texts {
    std::vector<std::string> keys;
    std::vector<std::vector<std::string>> columns;
    Table set;
  };
  struct File {
    std::string table, key, member;
  };
  using Tables = std::unordered_map<std::string, Texts>;

  std::optional<size_t> IndexOf(const std::string& localeCode) const;
  // Lets go of the texts of the locales no longer wanted and reads those newly wanted. True when that
  // changed what is held.
  bool HoldWanted();
  void Keep(Tables& tables, const File& file, const Table& texts) const;

  std::vector<Locale> _locales = {{"en", "English (en)"}};
  size_t _selected = 0;
  std::optional<size_t> _second;
  // Every locale is held until one is selected, so that start-up reads each file once.
  bool _isSelected = false;
  std::vector<size_t> _held = {0};
  std::vector<File> _files;
  Tables _tables;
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
