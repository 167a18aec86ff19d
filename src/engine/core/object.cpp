/*
 * Turns C++ type names into readable dotted ones, whole or cut to the last part.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Engine {

std::string FullTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = demangled ? demangled.get() : type.name();
  for (size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
  return name;
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  // Searching back from the first '<' ignores dots in template arguments: "A.B<C.D>" gives
  // "B<C.D>".
  return name.substr(name.rfind('.', name.find('<')) + 1);
}

}  // namespace Engine
