#pragma once

#include <map>
#include <memory>
#include <string>

namespace Engine {

// Marks the places where a word may break between syllables, with soft hyphens, so that a line
// broken there shows a hyphen. Languages are locale codes ("de"); one without patterns is left alone.
class Syllables {
 public:
  Syllables();
  Syllables(const Syllables&) = delete;
  ~Syllables();

  std::string Mark(const std::string& text, const std::string& language);

 private:
  struct Patterns;
  Patterns* PatternsOf(const std::string& language);

  // Null for a language that has none.
  std::map<std::string, std::unique_ptr<Patterns>> _patterns;
};

}  // namespace Engine
