#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvane {
inline namespace StringExtensions {

// Decimal, with an optional sign and white space around it.
std::optional<int> TryParseInt(std::string_view text);

std::string RemoveLastOccurence(std::string_view text, std::string_view substring);
// What follows the first `symbol`; everything when there is none.
std::string RemoveFirstBlock(std::string_view text, char symbol);
// Before and after the last `separator`; everything and "" when there is none.
std::pair<std::string, std::string> SplitByLastOccurrence(std::string_view text, char separator);

// For use inside a regular expression.
std::string Escape(std::string_view text);
// Spells out line feeds and tabs.
std::string EscapeGD(std::string_view text);

std::string Capitalize(std::string_view text);
// Words in capitals stay as they are.
std::string ToTitleCase(std::string_view text);
// "level two" gives "LevelTwo" and "Level Two".
std::string ToCamelCase(std::string_view text);
std::string ToCamelCaseWithSpaces(std::string_view text);
// "LevelTwo3" gives "Level Two 3".
std::string SplitByCapitalLetters(std::string_view text);
// "coin{0}" gives "coins" from 2 up.
std::string FormatPlural(std::string_view format, int amount);
// With the comma of the locale (the selected one when empty): "a, b" in English, "a، b" in Persian.
std::string JoinList(const std::vector<std::string>& items, const std::string& localeCode = {});

}  // namespace StringExtensions

namespace HashUtility {
// djb2 over UTF-16 units. It is stored and compared remotely, so it must never change.
int GetStableHashCode(std::string_view value);
}  // namespace HashUtility

namespace TextUtility {

bool IsWhitespace(char32_t character);
std::string RemoveWhitespaces(std::string_view text);
// Keeps letters, digits and white space.
std::string RemoveSpecialCharacters(std::string_view text);

}  // namespace TextUtility

}  // namespace Corvane
