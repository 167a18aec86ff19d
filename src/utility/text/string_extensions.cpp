/*
 * Parses, cuts, escapes, recases and joins text, and hashes it. Searching, cutting and escaping
 * work on bytes, while recasing and filtering decode to code points first, so that a letter of
 * several bytes is handled whole. Each function builds a new result and keeps no state. Only the
 * list separator comes from outside, from the current string tables.
 */
#include "utility/text/string_extensions.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

#include "engine/assets/string_tables.h"
#include "engine/core/unicode.h"
#include "utility/text/conversions.h"

namespace Corvane {
namespace {

namespace Unicode = Engine::Unicode;

// Puts a backslash before each of `special`, and names the control characters among them.
std::string Backslashed(std::string_view text, std::string_view special) {
  // The place of a character here picks its letter from "ntrf" below, so the two must keep the
  // same order: a tab stands at 1 and gives 't'.
  constexpr std::string_view Controls = "\n\t\r\f";
  std::string result;
  for (const char character : text) {
    if (special.find(character) == special.npos) {
      result += character;
    } else {
      const size_t control = Controls.find(character);
      result += {'\\', control == Controls.npos ? character : "ntrf"[control]};
    }
  }
  return result;
}

}  // namespace

inline namespace StringExtensions {

std::optional<int> TryParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::string RemoveLastOccurence(std::string_view text, std::string_view substring) {
  // Without a match rfind gives npos, which erase would reject with an exception. The minimum
  // turns it into the text's length, where there is nothing to erase.
  return std::string(text).erase(std::min(text.rfind(substring), text.size()), substring.size());
}

std::string RemoveFirstBlock(std::string_view text, char symbol) {
  const size_t at = text.find(symbol);
  return std::string(at == text.npos ? text : text.substr(at + 1));
}

std::pair<std::string, std::string> SplitByLastOccurrence(std::string_view text, char separator) {
  const size_t at = text.rfind(separator);
  return {std::string(text.substr(0, at)), std::string(at == text.npos ? "" : text.substr(at + 1))};
}

std::string Escape(std::string_view text) { return Backslashed(text, "\\*+?|{[()^$.# \n\t\r\f"); }
std::string EscapeGD(std::string_view text) { return Backslashed(text, "\n\t"); }

std::string Capitalize(std::string_view text) {
  std::u32string characters = Unicode::ToCodePoints(text);
  if (!characters.empty()) characters[0] = Unicode::ToUpper(characters[0]);
  return Unicode::FromCodePoints(characters);
}

std::string ToTitleCase(std::string_view text) {
  std::string result;
  std::u32string word;
  // Ends the word gathered so far and empties it for the next one. A word equal to its upper-case
  // form is kept, which covers numbers and the empty word between two separators: "NASA rOCKET 7"
  // gives "NASA Rocket 7".
  const auto endWord = [&] {
    const std::string written = Unicode::FromCodePoints(std::exchange(word, {}));
    result += written == Unicode::ToUpper(written) ? written : Capitalize(Unicode::ToLower(written));
  };
  for (const char32_t character : Unicode::ToCodePoints(text)) {
    // An apostrophe inside a word does not end it, so "don't" gives "Don't" and not "Don'T". A
    // leading one is copied as a separator.
    if (Unicode::IsLetterOrDigit(character) || (character == '\'' && !word.empty())) {
      word += character;
    } else {
      endWord();
      result += Unicode::FromCodePoints({&character, 1});
    }
  }
  endWord();
  return result;
}

std::string ToCamelCase(std::string_view text) {
  std::string result = ToCamelCaseWithSpaces(text);
  std::erase(result, ' ');
  return result;
}

std::string ToCamelCaseWithSpaces(std::string_view text) {
  std::u32string characters = Unicode::ToCodePoints(text);
  for (size_t i = 0; i < characters.size(); ++i) {
    // Only a space starts a new word, and the other letters stay as they are: "my-level tWO" gives
    // "My-level TWO".
    if (i == 0 || characters[i - 1] == ' ') characters[i] = Unicode::ToUpper(characters[i]);
  }
  return Unicode::FromCodePoints(characters);
}

std::string SplitByCapitalLetters(std::string_view text) {
  std::string result;
  for (const char c : text) {
    // Looks at each character alone, so digits and capitals in a row are split too: "Level12"
    // gives "Level 1 2". Only ASCII capitals and digits count.
    if (!result.empty() && ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) result += ' ';
    result += c;
  }
  return result;
}

std::string FormatPlural(std::string_view format, int amount) {
  // Zero and negative amounts take the form without the "s" too. The format is read at run time,
  // so a malformed one throws here.
  return fmt::format(fmt::runtime(format), amount < 2 ? "" : "s");
}

std::string JoinList(const std::vector<std::string>& items, const std::string& localeCode) {
  const Engine::StringTables* strings = Engine::Current<Engine::StringTables>::Find();
  const std::string separator =
      (strings ? strings->Find("UI", "list_separator", localeCode) : std::nullopt).value_or(", ");
  std::string list;
  // The separator depends on the text so far, not on the position: "" and "a" give "a", but "a"
  // and "" give "a" with a separator after it.
  for (const std::string& item : items) list += (list.empty() ? "" : separator) + item;
  return list;
}

}  // namespace StringExtensions

int HashUtility::GetStableHashCode(std::string_view value) {
  // Unsigned, so that overflow wraps modulo 2^32 instead of being undefined. An empty text gives
  // 5381, and "a" gives 5381 * 33 + 97 = 177670.
  uint32_t hash = 5381;
  for (const char16_t unit : Unicode::ToUtf16(value)) hash = hash * 33 + unit;
  return static_cast<int>(hash);
}

namespace TextUtility {
namespace {

std::string Without(std::string_view text, bool (*unwanted)(char32_t)) {
  std::u32string characters = Unicode::ToCodePoints(text);
  std::erase_if(characters, unwanted);
  return Unicode::FromCodePoints(characters);
}

}  // namespace

bool IsWhitespace(char32_t character) {
  // The white space outside the two ranges tested below. The zero-width space U+200B is in neither
  // place and does not count.
  constexpr std::u32string_view Singles = U"\x20\x85\xa0\x1680\x2028\x2029\x202f\x205f\x3000";
  return (character >= 9 && character <= 13) || (character >= 0x2000 && character <= 0x200a) ||
         Singles.find(character) != Singles.npos;
}

std::string RemoveWhitespaces(std::string_view text) { return Without(text, &IsWhitespace); }

std::string RemoveSpecialCharacters(std::string_view text) {
  return Without(text, [](char32_t c) { return !Unicode::IsLetterOrDigit(c) && !IsWhitespace(c); });
}

}  // namespace TextUtility

}  // namespace Corvane
