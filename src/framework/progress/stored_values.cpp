/*
 * Finds the rule for a key and says in words how a value breaks it, an empty result meaning that
 * it fits.
 */
#include "framework/progress/stored_values.h"

#include <fmt/core.h>

#include <algorithm>

namespace Corvane {

std::optional<std::string> StoredValueRule::FaultOf(int value) const {
  if (store != Store::Int) return "a number where a text is kept";
  // Both bounds are allowed: with least 0 and most 10, the value 10 passes and 11 gives "11 is
  // above 10".
  if (value < least) return fmt::format("{} is below {}", value, least);
  if (value > most) return fmt::format("{} is above {}", value, most);
  return std::nullopt;
}

std::optional<std::string> StoredValueRule::FaultOf(const std::string& text) const {
  if (store != Store::String) return "a text where a number is kept";
  if (text.empty() || !record) return std::nullopt;
  return record(text);
}

int StoredValueRule::Settled(int value) const { return std::clamp(value, least, most); }

const StoredValueRule* StoredValues::Find(const std::string& key) const {
  // A key's own rule wins over its family's.
  if (const auto found = _keys.find(key); found != _keys.end()) return &found->second;
  // The map runs in prefix order and the first match is taken, so of "a" and "ab" the key "abc"
  // gets the rule of "a".
  for (const auto& [prefix, rule] : _families) {
    if (key.starts_with(prefix)) return &rule;
  }
  return nullptr;
}

}  // namespace Corvane
