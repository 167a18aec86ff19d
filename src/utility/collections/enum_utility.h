#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "utility/collections/dictionary_extensions.h"
#include "utility/collections/serializable_dictionary.h"
#include "utility/text/string_extensions.h"

namespace Corvane {
namespace EnumUtility {

// The members by ascending value, negative ones last.
template <NamedEnum E>
std::vector<E> CreateIEnumerable() {
  std::vector<E> members;
  for (const auto& member : EnumMembers<E>) members.push_back(member.value);
  std::ranges::sort(members, {}, [](E value) { return static_cast<std::make_unsigned_t<E>>(value); });
  return members;
}

template <NamedEnum E>
E Parse(int value) {
  return static_cast<E>(value);
}
// A member's exact name, or any number.
template <NamedEnum E>
std::optional<E> TryParse(std::string_view text) {
  const std::optional<int> number = TryParseInt(text);
  return number ? Parse<E>(*number) : EnumNamed<E>(text);
}
template <NamedEnum E>
E Parse(std::string_view text) {
  const std::optional<E> value = TryParse<E>(text);
  return value ? *value : throw std::invalid_argument("No member is named \"" + std::string(text) + "\"");
}

// Among the members at [start, end); an `end` of 0 means all that follow.
template <NamedEnum E>
E GetRandomValue(int start = 0, int end = 0) {
  const std::vector<E> members = CreateIEnumerable<E>();
  if (end <= 0) end = static_cast<int>(members.size());
  if (start > end) throw std::out_of_range("The start lies after the end");
  return members.at(Random::Range(start, end));
}
template <NamedEnum E>
E GetRandomValueFromSecond() {
  return GetRandomValue<E>(1);
}

template <NamedEnum E, class V>
SerializableDictionary<E, V> CreateDefaultDictionary(const V& defaultValue) {
  SerializableDictionary<E, V> dictionary;
  for (const E member : CreateIEnumerable<E>()) DictionaryExtensions::Add(dictionary, member, defaultValue);
  return dictionary;
}

}  // namespace EnumUtility

namespace EnumExtensions {

template <class E>
  requires std::same_as<std::underlying_type_t<E>, int>
constexpr int ToInt(E value) {
  return static_cast<int>(value);
}

template <class E, std::same_as<E>... Flags>
constexpr bool HasAnyFlags([[maybe_unused]] E value, Flags... flags) {
  return (((ToInt(value) & ToInt(flags)) == ToInt(flags)) || ...);
}

// -1 for a value that no member has.
template <NamedEnum E>
int64_t PositionOf(E value) {
  const std::vector<E> members = EnumUtility::CreateIEnumerable<E>();
  return IsDefined(value) ? std::ranges::find(members, value) - members.begin() : -1;
}

// Wraps from the last member to the first.
template <NamedEnum E>
E NextSafe(E value) {
  return EnumUtility::CreateIEnumerable<E>().at((PositionOf(value) + 1) % std::ssize(EnumMembers<E>));
}
template <NamedEnum E>
E Next(E value) {
  return NextSafe(value);
}

// Stops at the first and the last member.
template <NamedEnum E>
E Add(E value, int delta) {
  return EnumUtility::CreateIEnumerable<E>().at(
      std::clamp<int64_t>(PositionOf(value) + delta, 0, std::ssize(EnumMembers<E>) - 1));
}

}  // namespace EnumExtensions
}  // namespace Corvane
