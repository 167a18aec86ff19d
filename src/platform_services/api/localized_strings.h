/*
 * Helpers that connect string tables to code and to text on screen. One part writes table entries
 * and shortens locale codes; the others hold an entry's text for code to read, or put an entry on
 * a node's Text.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/assets/string_tables.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "utility/namespaces.h"

namespace Corvane {

namespace LocalizationUtility {
// "en" of "en-US".
inline std::string GetCountryCode(const std::string& localeCode) {
  // Without a hyphen, find gives npos and the whole code comes back: "en" stays "en".
  return localeCode.substr(0, localeCode.find('-'));
}
inline void CreateOrUpdateEntry(const std::string& table, const std::string& localeCode,
                                const std::string& entryName, std::string value) {
  // The entry name goes before the locale code here, the reverse of this function's own
  // parameters; both are strings, so a swap would still compile.
  StringTables::Get().SetEntry(table, entryName, localeCode, std::move(value));
}
}  // namespace LocalizationUtility

// Keeps one entry's text up to date in the interface language.
class LocalizationStringModel : public IDisposable {
 public:
  LocalizationStringModel(std::string tableName, std::string entryName,
                          std::function<void(const std::string&)> callback = {});
  LocalizationStringModel(const LocalizationStringModel&) = delete;

  const std::string& CurrentText() const { return _text; }
  // Ends the updates; the last text stays readable through CurrentText.
  void Dispose() override { _subscription.Dispose(); }

 private:
  std::string _text;
  Subscription _subscription;
};

// Shows an entry on the text of its own node.
class LocalizeStringEventScene : public Component {
 public:
  LocalizeStringEventScene(std::string table, std::string key) : _string{std::move(table), std::move(key)} {}

 protected:
  // The node must carry a Text, since the result of Get is used unchecked.
  void OnCreate() override { GetNode().Get<Text>()->SetString(_string); }

 private:
  LocalizedString _string;
};

}  // namespace Corvane
