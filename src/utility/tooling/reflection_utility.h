#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "utility/collections/serializable_dictionary.h"

namespace Corvane {

// A class opts in by listing its fields: `FieldTable Fields() { return {{"_count", &_count}}; }`.
// Make that virtual to reach the fields of the run-time class.
using FieldTable = SerializableDictionary<std::string, std::any>;

// An unknown name reads as the empty value and is not written. A wrong type throws std::bad_any_cast.
namespace ReflectionUtility {

FieldTable GetFields(auto& target) { return target.Fields(); }

template <class T>
T* FindField(auto& target, const std::string& name) {
  const std::optional<std::any> field = GetFields(target).TryGetValue(name);
  return field ? std::any_cast<T*>(*field) : nullptr;
}

template <class T>
T GetPrivateField(auto& target, const std::string& name) {
  const T* field = FindField<T>(target, name);
  return field ? *field : T{};
}

// For a pointer, a reference or an optional. Here an unknown name throws.
template <class T>
bool IsFieldNull(auto& target, const std::string& name) {
  return !*std::any_cast<T*>(GetFields(target).at(name));
}

template <class T>
void SetPrivateField(auto& target, const std::string& name, T value) {
  if (T* field = FindField<T>(target, name)) *field = std::move(value);
}

template <class T>
void AddToPrivateField(auto& target, const std::string& name, T value) {
  if (auto* list = FindField<std::vector<T>>(target, name)) list->push_back(std::move(value));
}

using TypeTable = std::map<std::string, std::function<std::shared_ptr<Object>()>>;

// Null, with a line in the log, for an unknown name and for a constructor that throws.
inline std::shared_ptr<Object> CreateInstanceByName(const TypeTable& types, const std::string& typeName) {
  try {
    if (types.contains(typeName)) return types.at(typeName)();
    Log::Info("Type '{}' not found.", typeName);
  } catch (const std::exception& error) {
    Log::Info("Failed to create an instance of '{}': {}", typeName, error.what());
  }
  return nullptr;
}

}  // namespace ReflectionUtility
}  // namespace Corvane
