#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/scene/node.h"

// Hooks for an asset editor. In the game they do nothing, and reads give an empty text.
namespace Corvane {

namespace EditorTools {

void SetDirty(const auto& /*target*/) {}
inline void SetDirtyRecursive(const Engine::Node& /*target*/) {}
void SetDirtyAll(const auto& /*targets*/) {}
inline void SetProductName(std::string_view /*productName*/) {}
inline void SetAndroidPackageName(std::string_view /*packageName*/) {}

}  // namespace EditorTools

// Marks a field that an editor shows but does not let be changed.
struct ReadOnlyAttribute {};

namespace FileUtility {

inline std::string OpenFilePanel(std::string_view /*title*/, std::string_view /*directory*/,
                                 std::string_view /*extension*/) {
  return {};
}
inline void SaveText(std::string_view /*title*/, std::string_view /*fileName*/, std::string_view /*text*/) {}
inline void WriteFile(std::string_view /*filename*/, std::string_view /*text*/) {}
inline std::string ReadText(std::string_view /*title*/, std::string_view /*directory*/) { return {}; }
inline std::string ReadFile(std::string_view /*filename*/) { return {}; }

}  // namespace FileUtility

// Marks a template field whose root must carry a certain component.
struct TemplateWithComponentAttribute {
  template <class T>
  explicit TemplateWithComponentAttribute(std::type_identity<T>) : RequiredComponentType(typeid(T)) {
    if (!std::derived_from<T, Engine::Component>) throw std::invalid_argument("Type must be a Component.");
  }

  std::type_index RequiredComponentType;
};

}  // namespace Corvane
