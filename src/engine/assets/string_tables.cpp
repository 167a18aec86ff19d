#include "engine/assets/string_tables.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace Engine {

void StringTables::Load() {
  const std::string folder = "strings/";
  _locales = Assets::Load<std::vector<Locale>>(folder + "locales.json");
  if (_locales.empty()) throw AssetError(folder + "locales.json", "lists no locale");

  for (const std::string& key : Assets::List("strings")) {
    const size_t slash = key.find('/', folder.size());
    if (slash == std::string::npos) continue;
    Table& table = _tables[key.substr(folder.size(), slash - folder.size())];
    for (auto& [name, texts] : Assets::Load<Table>(key)) {
      if (texts.size() != _locales.size()) throw AssetError(key, name + " needs one text per locale");
      if (!table.emplace(name, std::move(texts)).second) throw AssetError(key, name + " is defined twice");
    }
  }
}

std::optional<size_t> StringTables::IndexOf(const std::string& localeCode) const {
  const auto found = std::ranges::find(_locales, localeCode, &Locale::code);
  if (found == _locales.end()) return std::nullopt;
  return found - _locales.begin();
}

void StringTables::Select(const std::string& localeCode) {
  _selected = IndexOf(localeCode).value_or(0);
  _changed.OnNext();
}

void StringTables::AddEntries(const std::string& table, Table entries) {
  entries.merge(_tables[table]);
  _tables[table] = std::move(entries);
  _changed.OnNext();
}

void StringTables::SetEntry(const std::string& table, const std::string& key, const std::string& localeCode,
                            std::string text) {
  const std::optional<size_t> index = IndexOf(localeCode);
  if (!index) return;
  std::vector<std::string>& texts = _tables[table][key];
  texts.resize(_locales.size());
  texts[*index] = std::move(text);
  _changed.OnNext();
}

const StringTables::Table* StringTables::FindTable(const std::string& table) const {
  const auto found = _tables.find(table);
  return found == _tables.end() ? nullptr : &found->second;
}

std::optional<std::string> StringTables::Find(const std::string& table, const std::string& key,
                                              const std::string& localeCode) const {
  const Table* entries = FindTable(table);
  if (!entries || !entries->contains(key)) return std::nullopt;
  const std::vector<std::string>& texts = entries->at(key);
  for (const size_t index : {IndexOf(localeCode).value_or(_selected), size_t{0}}) {
    if (index < texts.size() && !texts[index].empty()) return texts[index];
  }
  return std::nullopt;
}

std::string FormatText(const std::string& format, const std::vector<std::string>& arguments) {
  std::string text;
  for (size_t i = 0; i < format.size(); ++i) {
    const bool isSlot = format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}';
    const size_t index = isSlot ? static_cast<size_t>(format[i + 1] - '0') : arguments.size();
    if (index < arguments.size()) {
      text += arguments[index];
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
  return StringTables::Get().OnChanged().Subscribe([string = *this, shown, onText]() mutable {
    if (std::string text = string.Resolve(); text != shown) onText(shown = std::move(text));
  });
}

}  // namespace Engine
