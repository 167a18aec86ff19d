#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// Marks the places where a word may break between syllables, with soft hyphens, so that a line
// broken there shows a hyphen. Languages are locale codes ("de"); one without patterns is left alone.
//
// The build breaks every word of the game's texts ahead (syllables/<language>.words.txt), so that only a
// word the data does not hold needs the patterns, whose German half takes seconds to read.
class Syllables {
 public:
  enum class Source {
    TableFirst,
    // What the table is made from and checked against.
    PatternsOnly,
  };

  explicit Syllables(Source source = Source::TableFirst);
  Syllables(const Syllables&) = delete;
  ~Syllables();

  std::string Mark(const std::string& text, const std::string& language);
  // Each word of `text` in lower case, with hyphens where it breaks: the lines of a table.
  std::vector<std::string> Broken(const std::string& text, const std::string& language);
  // Lets go of the patterns and the table of every other language (German's patterns take 38 MiB); they
  // are read again when a text of theirs is next marked.
  void Keep(const std::vector<std::string>& languages);
  // Those whose patterns are held.
  std::vector<std::string> Languages() const;
  // Those whose table is held.
  std::vector<std::string> Tables() const;

  // Lower case, to the letters after which each may break.
  using BrokenWords = std::map<std::u32string, std::vector<bool>>;

 private:
  struct Patterns;
  Patterns* PatternsOf(const std::string& language);
  const BrokenWords& TableOf(const std::string& language);
  std::vector<bool> BreaksIn(const std::u32string& word, const std::string& language);

  Source _source;
  // Null for a language that has none.
  std::map<std::string, std::unique_ptr<Patterns>> _patterns;
  std::map<std::string, BrokenWords> _tables;
};

}  // namespace Engine
