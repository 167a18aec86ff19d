#include "syllable_table/syllable_table.h"

#include <algorithm>
#include <set>

#include "engine/assets/assets.h"
#include "engine/assets/string_tables.h"
#include "engine/render/syllables.h"

namespace Lexora::SyllableTable {

using namespace Engine;

namespace {

// Every string of `json` that stands in a list of one text per locale at `column`, and, when `all`,
// every other string too.
void Gather(const Json& json, size_t locales, size_t column, bool all, std::vector<std::string>& texts) {
  if (JsonTree::IsString(json)) {
    if (all) texts.push_back(FromJson<std::string>(json));
  } else if (JsonTree::IsObject(json)) {
    JsonTree::ForEachMember(
        json, [&](const std::string&, const Json& member) { Gather(member, locales, column, all, texts); });
  } else if (JsonTree::IsArray(json)) {
    std::vector<const Json*> items;
    JsonTree::ForEachItem(json, [&](const Json& item) { items.push_back(&item); });
    if (items.size() == locales &&
        std::ranges::all_of(items, [](const Json* item) { return JsonTree::IsString(*item); })) {
      texts.push_back(FromJson<std::string>(*items[column]));
      return;
    }
    for (const Json* item : items) Gather(*item, locales, column, all, texts);
  }
}

}  // namespace

std::vector<std::string> TextsIn(const std::string& language) {
  const auto locales = Assets::Load<std::vector<Locale>>("strings/locales.json");
  const auto found = std::ranges::find(locales, language, &Locale::code);
  if (found == locales.end()) return {};
  const size_t column = found - locales.begin();

  std::vector<std::string> texts;
  for (const char* folder : {"strings", "levels", "sequences"}) {
    for (const std::string& key : Assets::List(folder)) {
      if (!key.ends_with(".json")) continue;
      // The locale list's names show in the language picker.
      const bool all = key == "strings/locales.json";
      Assets::ReadDocument(key, [&](const Json& json) { Gather(json, locales.size(), column, all, texts); });
    }
  }
  Assets::ReadDocument("settings/localization.json", [&](const Json& json) {
    if (const Json* names = JsonTree::FindMember(json, "LanguageNames")) Gather(*names, 0, 0, true, texts);
  });
  return texts;
}

std::string Make(const std::string& language) {
  Syllables patterns(Syllables::Source::PatternsOnly);
  std::set<std::string> lines;
  for (const std::string& text : TextsIn(language)) {
    for (std::string& line : patterns.Broken(text, language)) lines.insert(std::move(line));
  }
  std::string table = "# Made by the build from the game's texts: do not edit (syllables/" + language +
                      ".txt takes the hand-written breaks, which win).\n";
  for (const std::string& line : lines) table += line + "\n";
  return table;
}

}  // namespace Lexora::SyllableTable
