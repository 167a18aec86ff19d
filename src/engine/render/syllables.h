#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// Marks the places where a word may break between syllables, with soft hyphens, so that a line
// broken there shows a hyphen. Languages are locale codes ("de"); one without patterns is left alone.
class Syllables {
 public:
  Syllables();
  Syllables(const Syllables&) = delete;
  ~Syllables();

  std::string Mark(const std::string& text, const std::string& language);
  // Lets go of the patterns of every other language (German's take 10 MiB); they are read again when
  // a text of theirs is next marked.
  void Keep(const std::vector<std::string>& languages);
  // Those whose patterns are held.
  std::vector<std::string> Languages() const;

 private:
  struct Patterns;
  Patterns* PatternsOf(const std::string& language);

  // Null for a language that has none.
  std::map<std::string, std::unique_ptr<Patterns>> _patterns;
};

}  // namespace Engine
