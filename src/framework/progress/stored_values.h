#pragma once

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "utility/namespaces.h"

namespace Corvane {

// What one stored value may hold. A value outside it is none that a save writes: damage, told so
// alike for the device's file and for the cloud copy.
struct StoredValueRule {
  enum class Store { Int, String };
  // Why a record's text is none that a save writes; none for one that its owner reads.
  using RecordCheck = std::function<std::optional<std::string>(const std::string& text)>;

  Store store = Store::Int;
  int least = std::numeric_limits<int>::min();
  int most = std::numeric_limits<int>::max();
  RecordCheck record;
  // Progress that the cloud copy may give back when damage takes it.
  bool progress = false;
  // The restore offer's line for a record that one side holds and the other does not.
  std::string label;

  static StoredValueRule Count(bool progress = false) { return {.least = 0, .progress = progress}; }
  static StoredValueRule Record(RecordCheck check, std::string label) {
    return {.store = Store::String, .record = std::move(check), .progress = true, .label = std::move(label)};
  }

  std::optional<std::string> FaultOf(int value) const;
  // An empty text is a cleared record, which no check refuses.
  std::optional<std::string> FaultOf(const std::string& text) const;
  // What the game goes on from in place of a value that breaks the rule.
  int Settled(int value) const;
};

// The rules of the stored values, registered by their owners at launch: a key by its name, a family
// by its prefix. A key that no one registered may hold anything of its store's kind.
class StoredValues {
 public:
  void Add(std::string key, StoredValueRule rule) { _keys.insert_or_assign(std::move(key), std::move(rule)); }
  void AddFamily(std::string prefix, StoredValueRule rule) {
    _families.insert_or_assign(std::move(prefix), std::move(rule));
  }

  const StoredValueRule* Find(const std::string& key) const;
  const std::map<std::string, StoredValueRule>& Keys() const { return _keys; }

  template <class T>
  std::optional<std::string> FaultOf(const std::string& key, const T& value) const {
    const StoredValueRule* rule = Find(key);
    return rule ? rule->FaultOf(value) : std::nullopt;
  }

 private:
  std::map<std::string, StoredValueRule> _keys;
  std::map<std::string, StoredValueRule> _families;
};

}  // namespace Corvane
