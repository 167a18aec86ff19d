/*
 * Converts and compares UTF-8 text through GLib, which hands back buffers that must be freed.
 * Functions that read UTF-8 first pass it through Valid, since GLib's case and decoding calls
 * expect well-formed, terminated text; ToUtf16 gets this by way of ToCodePoints.
 */
#include <glib.h>

#include "engine/core/unicode.h"

namespace Engine::Unicode {
namespace {

std::string Take(gchar* text) {
  std::string copy = text;
  g_free(text);
  return copy;
}

}  // namespace

std::string Valid(std::string_view text) {
  // An empty view may hold a null pointer, which must not reach GLib or the copy in Take.
  return text.empty() ? "" : Take(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
}

std::string ToUpper(std::string_view text) { return Take(g_utf8_strup(Valid(text).c_str(), -1)); }
std::string ToLower(std::string_view text) { return Take(g_utf8_strdown(Valid(text).c_str(), -1)); }

char32_t ToUpper(char32_t character) { return g_unichar_toupper(character); }
bool IsLetterOrDigit(char32_t character) {
  return g_unichar_isalpha(character) || g_unichar_isdigit(character);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return Take(g_utf8_casefold(Valid(a).c_str(), -1)) == Take(g_utf8_casefold(Valid(b).c_str(), -1));
}

std::u32string ToCodePoints(std::string_view text) {
  const std::string valid = Valid(text);
  std::u32string codePoints;
  for (const char* at = valid.c_str(); *at; at = g_utf8_next_char(at)) codePoints += g_utf8_get_char(at);
  return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t codePoint : codePoints) {
    // GLib writes up to six bytes and no terminator, so the returned length bounds the append.
    char bytes[6];
    text.append(bytes, g_unichar_to_utf8(codePoint, bytes));
  }
  return text;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t codePoint : ToCodePoints(text)) {
    if (codePoint < 0x10000) {
      units += static_cast<char16_t>(codePoint);
    } else {
      // U+1F600 leaves 0xf600, whose upper bits 0x3d give 0xd83d; its low ten bits, 0x200, give
      // 0xde00.
      units += static_cast<char16_t>(0xd800 + ((codePoint - 0x10000) >> 10));
      units += static_cast<char16_t>(0xdc00 + (codePoint & 0x3ff));
    }
  }
  return units;
}

}  // namespace Engine::Unicode
