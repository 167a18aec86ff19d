#pragma once

#include <string>
#include <vector>

// The texts the game's data can show, per language, and the syllable tables the build makes of them so
// that the game breaks them without reading the patterns.
namespace Lexora::SyllableTable {

// From the assets of the current AssetRoot: every text of `language` in the string tables, the levels and
// the sequences (held as lists of one text per locale, in the order of strings/locales.json), and the
// names of the languages, which show whatever the language.
std::vector<std::string> TextsIn(const std::string& language);
// The table of `language`: each word of its texts broken by the patterns, one a line.
std::string Make(const std::string& language);

}  // namespace Lexora::SyllableTable
