#pragma once

#include <string>
#include <string_view>

// All text is UTF-8; broken sequences read as the replacement character.
namespace Engine::Unicode {

std::string Valid(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
// One character for one: "ß" stays as it is.
char32_t ToUpper(char32_t character);
bool IsLetterOrDigit(char32_t character);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::u16string ToUtf16(std::string_view text);
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);

}  // namespace Engine::Unicode
