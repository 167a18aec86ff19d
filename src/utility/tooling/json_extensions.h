#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/vec3.hpp>
#include <typeindex>

#include "engine/core/json.h"
#include "utility/namespaces.h"

namespace Corvane {
namespace JsonExtensions {

// Merges the objects of an array. A repeated name keeps its first place and its last value.
inline JsonDocument FlattenArrayToObject(const Json& array) {
  JsonDocument result;
  JsonTree::MakeObject(result.Root());
  JsonTree::ForEachItem(array, [&](const Json& item) {
    if (!JsonTree::IsObject(item)) return;
    JsonTree::ForEachMember(item, [&](const std::string& name, const Json& member) {
      WriteJson(JsonTree::AddMember(result.Root(), name), FromJson<JsonDocument>(member));
    });
  });
  return result;
}

}  // namespace JsonExtensions

// {"x": 1, "y": 2}, where the engine's own form is an array. A missing component throws.
template <class T>
class ComponentsConverter {
 public:
  static bool CanConvert(std::type_index type) { return type == typeid(T); }
  static void WriteJson(Json& json, T value) { Bind(JsonFields(&json), value); }
  static T ReadJson(const Json& json) {
    T value{};
    Bind(JsonFields(json), value);
    return value;
  }

 private:
  static void Bind(JsonFields field, T& value) {
    field.Required("x", value.x);
    field.Required("y", value.y);
    if constexpr (T::length() > 2) field.Required("z", value.z);
    if constexpr (T::length() > 3) field.Required("w", value.w);
  }
};

using Vector2Converter = ComponentsConverter<Vec2>;
using Vector3Converter = ComponentsConverter<glm::vec3>;
using QuaternionConverter = ComponentsConverter<glm::quat>;

}  // namespace Corvane
