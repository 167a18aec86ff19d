/*
 * Keeps each table's file texts as sorted keys with one parallel column per locale in _held, and
 * the texts set at run time apart from them by locale index. Load and AddFile merge files in and
 * remember them; Select and SetSecond let HoldWanted drop columns or read the remembered files
 * again. Find searches both stores, and a subscribed LocalizedString resolves again whenever
 * _changed fires.
 */
#include "engine/assets/string_tables.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace Engine {

void StringTables::Load() {
  const std::string folder = "strings/";
  _locales = Assets::Load<std::vector<Locale>>(folder + "locales.json");
  if (_locales.empty()) throw AssetError(folder + "locales.json", "lists no locale");
  _held.clear();
  // With three locales this holds {0, 1, 2}. The first Select can then narrow the columns without
  // reading any file.
  for (size_t index = 0; index < _locales.size(); ++index) _held.push_back(index);
  _selected = 0;
  _isSelected = false;
  _second.reset();
  _files.clear();
  _tables.clear();

  for (const std::string& key : Assets::List("strings")) {
    // The search starts behind "strings/", so strings/menu/a.json yields the table "menu", while
    // strings/locales.json has no further slash and is skipped.
    const size_t slash = key.find('/', folder.size());
    if (slash == std::string::npos) continue;
    const auto texts = Assets::Load<Table>(key);
    for (const auto& [name, text] : texts) {
      if (text.size() != _locales.size()) throw AssetError(key, name + " needs one text per locale");
    }
    AddFile(key.substr(folder.size(), slash - folder.size()), key, "", texts);
  }
}

std::optional<size_t> StringTables::IndexOf(const std::string& localeCode) const {
  const auto found = std::ranges::find(_locales, localeCode, &Locale::code);
  if (found == _locales.end()) return std::nullopt;
  return found - _locales.begin();
}

void StringTables::Select(const std::string& localeCode) {
  // An unknown code selects the fallback, index 0.
  _selected = IndexOf(localeCode).value_or(0);
  _isSelected = true;
  // Comes before the notification, because subscribers resolve their texts inside OnNext and need
  // the new columns.
  HoldWanted();
  _changed.OnNext();
}

void StringTables::SetSecond(const std::string& localeCode) {
  // A code that is not listed clears the second locale. Before the first Select nothing is
  // trimmed, since all locales are still held.
  _second = IndexOf(localeCode);
  if (_isSelected && HoldWanted()) _changed.OnNext();
}

std::vector<std::string> StringTables::HeldLocales() const {
  std::vector<std::string> codes;
  for (const size_t index : _held) codes.push_back(_locales.at(index).code);
  return codes;
}

bool StringTables::HoldWanted() {
  std::vector<size_t> wanted = {0, _selected};
  if (_second) wanted.push_back(*_second);
  // Sorted and without duplicates, as both the comparison with _held and the includes test need:
  // selected 2 with second 0 gives {0, 2, 0}, then {0, 2}.
  std::ranges::sort(wanted);
  wanted.erase(std::ranges::unique(wanted).begin(), wanted.end());
  if (wanted == _held) return false;

  // Narrowing needs no file. From _held {0, 1, 2} to wanted {0, 2}, columns 0 and 2 are moved over
  // and column 1 is dropped.
  if (std::ranges::includes(_held, wanted)) {
    for (auto& [name, texts] : _tables) {
      // A table made by SetEntry alone has no columns to index.
      if (texts.columns.empty()) continue;
      std::vector<std::vector<std::string>> kept;
      for (const size_t locale : wanted)
        kept.push_back(std::move(texts.columns[std::ranges::find(_held, locale) - _held.begin()]));
      texts.columns = std::move(kept);
    }
    _held = std::move(wanted);
    return true;
  }

  // Read whole before anything is replaced, so that a file that cannot be read leaves the tables as they
  // were.
  const std::vector<size_t> held = std::exchange(_held, std::move(wanted));
  Tables tables;
  try {
    for (const File& file : _files) {
      Table texts;
      Assets::ReadDocument(file.key, [&](const Json& json) {
        if (file.member.empty()) return ReadJson(json, texts);
        JsonFields(json).Required(file.member, texts);
      });
      Keep(tables, file, texts);
    }
  } catch (const AssetError& error) {
    _held = held;
    Log::Error("{}", error.what());
    return false;
  }
  // Texts set at run time are in no file and must be carried over. Indexing by name also recreates
  // tables that consist of nothing else.
  for (auto& [name, texts] : _tables) tables[name].set = std::move(texts.set);
  _tables = std::move(tables);
  return true;
}

void StringTables::AddFile(const std::string& table, const std::string& file, const std::string& member,
                           const Table& texts) {
  // Remembered so that HoldWanted can read the same member again when another locale is wanted.
  _files.push_back({table, file, member});
  Keep(_tables, _files.back(), texts);
}

// The file's keys merged into the table's, in order.
void StringTables::Keep(Tables& tables, const File& file, const Table& texts) const {
  // A single pass merges two sorted lists, the table's keys and the std::map's: {a, c} with {b}
  // gives {a, b, c}. Every column grows in step with the keys, so one position addresses an entry
  // in all of them.
  Texts& table = tables[file.table];
  Texts merged;
  merged.keys.reserve(table.keys.size() + texts.size());
  merged.columns.resize(_held.size());
  for (auto& column : merged.columns) column.reserve(merged.keys.capacity());
  size_t kept = 0;
  const auto keepOld = [&] {
    merged.keys.push_back(std::move(table.keys[kept]));
    for (size_t slot = 0; slot < _held.size(); ++slot)
      merged.columns[slot].push_back(std::move(table.columns[slot][kept]));
    ++kept;
  };
  for (const auto& [key, localized] : texts) {
    while (kept < table.keys.size() && table.keys[kept] < key) keepOld();
    if (kept < table.keys.size() && table.keys[kept] == key)
      throw AssetError(file.key, key + " is defined twice");
    merged.keys.push_back(key);
    for (size_t slot = 0; slot < _held.size(); ++slot) {
      const size_t locale = _held[slot];
      // A row too short for this locale gets an empty text, which Find treats as missing and
      // answers from the fallback.
      merged.columns[slot].push_back(locale < localized.size() ? localized[locale] : std::string());
    }
  }
  while (kept < table.keys.size()) keepOld();
  table.keys = std::move(merged.keys);
  table.columns = std::move(merged.columns);
}

void StringTables::SetEntry(const std::string& table, const std::string& key, const std::string& localeCode,
                            std::string text) {
  const std::optional<size_t> index = IndexOf(localeCode);
  if (!index) return;
  std::vector<std::string>& texts = _tables[table].set[key];
  // One place per listed locale, held or not, so these rows are indexed by locale and stay valid
  // when _held changes. Places not set stay empty and hide nothing.
  texts.resize(_locales.size());
  texts[*index] = std::move(text);
  _changed.OnNext();
}

bool StringTables::HasTable(const std::string& table) const { return _tables.contains(table); }

std::optional<std::string> StringTables::Find(const std::string& table, const std::string& key,
                                              const std::string& localeCode) const {
  const auto found = _tables.find(table);
  if (found == _tables.end()) return std::nullopt;
  const Texts& texts = found->second;
  const auto set = texts.set.find(key);
  // Binary search, which relies on the key order that Keep maintains.
  const auto filed = std::ranges::lower_bound(texts.keys, key);
  const bool isFiled = filed != texts.keys.end() && *filed == key;
  if (set == texts.set.end() && !isFiled) return std::nullopt;
  // Locale comes before source: a file's text in the requested locale beats a set text in the
  // fallback, and within one locale the set text wins. An unknown or empty code means the selected
  // locale.
  for (const size_t index : {IndexOf(localeCode).value_or(_selected), size_t{0}}) {
    if (set != texts.set.end() && index < set->second.size() && !set->second[index].empty())
      return set->second[index];
    // Columns follow _held, not the locale list: with _held {0, 2}, locale 2 is column 1.
    const auto slot = std::ranges::find(_held, index);
    if (!isFiled || slot == _held.end()) continue;
    const std::string& text = texts.columns[slot - _held.begin()][filed - texts.keys.begin()];
    if (!text.empty()) return text;
  }
  return std::nullopt;
}

std::string FormatText(const std::string& format, const std::vector<std::string>& arguments) {
  std::string text;
  for (size_t i = 0; i < format.size(); ++i) {
    const bool isSlot = format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}';
    // One character between the braces gives the index. A character below '0' wraps to a huge
    // value and fails the range check, as {7} does with two arguments, so the text stays as
    // written.
    const size_t index = isSlot ? static_cast<size_t>(format[i + 1] - '0') : arguments.size();
    if (index < arguments.size()) {
      text += arguments[index];
      // With the loop's own step this passes all three characters. Inserted arguments are not
      // scanned for slots.
      i += 2;
    } else {
      text += format[i];
    }
  }
  return text;
}

std::string LocalizedString::Resolve() const {
  if (table.empty()) return FormatText(key, arguments);
  const std::optional<std::string> format = StringTables::Get().Find(table, key, localeCode);
  if (!format) Log::Error("No text for \"{}\" in table {}", key, table);
  return FormatText(format.value_or(key), arguments);
}

Subscription LocalizedString::Subscribe(std::function<void(const std::string&)> onText) const {
  std::string shown = Resolve();
  onText(shown);
  // Captures a copy, so the LocalizedString itself may go away. _changed fires for any entry or
  // locale, hence the comparison with the text last shown.
  return StringTables::Get().OnChanged().Subscribe([string = *this, shown, onText]() mutable {
    if (std::string text = string.Resolve(); text != shown) onText(shown = std::move(text));
  });
}

}  // namespace Engine
