#pragma once

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace Corvane {

// Decimal, with an optional sign and white space around it.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  constexpr std::string_view Blanks = " \t\n\v\f\r";
  text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
  text = text.substr(0, text.find_last_not_of(Blanks) + 1);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// A flag as logs spell it.
constexpr const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace Corvane
