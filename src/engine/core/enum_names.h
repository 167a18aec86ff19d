#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// Declares the name table of an enumeration, beside it: ENUM_NAMES(BoxColor, Green, Blue, Purple)
#define ENUM_NAMES(Enum, ...)                                              \
  [[maybe_unused]] constexpr auto EnumTableOf(Enum) {                      \
    using enum Enum;                                                       \
    return ::Engine::MakeEnumTable(std::array{__VA_ARGS__}, #__VA_ARGS__); \
  }

namespace Engine {

template <class E>
struct EnumMember {
  E value;
  std::string_view name;
};

template <class E, size_t N>
constexpr std::array<EnumMember<E>, N> MakeEnumTable(std::array<E, N> values, std::string_view names) {
  std::array<EnumMember<E>, N> table{};
  for (size_t i = 0; i < N; ++i) {
    names.remove_prefix(names.find_first_not_of(", "));
    table[i] = {values[i], names.substr(0, names.find_first_of(", "))};
    names.remove_prefix(table[i].name.size());
  }
  return table;
}

template <class E>
concept NamedEnum = requires(E value) { EnumTableOf(value); };

template <NamedEnum E>
inline constexpr auto EnumMembers = EnumTableOf(E{});

// False for a number from outside that names no member.
template <NamedEnum E>
constexpr bool IsDefined(E value) {
  for (const auto& member : EnumMembers<E>) {
    if (member.value == value) return true;
  }
  return false;
}

// The member's name, or the number when it has none.
template <NamedEnum E>
std::string NameOf(E value) {
  for (const auto& member : EnumMembers<E>) {
    if (member.value == value) return std::string(member.name);
  }
  return std::to_string(static_cast<long long>(value));
}

template <NamedEnum E>
constexpr std::optional<E> EnumNamed(std::string_view name) {
  for (const auto& member : EnumMembers<E>) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

}  // namespace Engine
