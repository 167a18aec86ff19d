/*
 * Finds where words may break, to mark text with soft hyphens or to list its words with their
 * breaks shown. Mark and Broken cut the text into runs of letters and ask BreaksIn about each;
 * with TableFirst it looks in a word table, and it turns to the libhyphen patterns when the table
 * does not settle the matter. Tables and patterns are read on first use and held per language,
 * failures included, until Keep drops them. Words are looked up in lower case, and the answer is
 * one flag per letter, set where a break may follow, or an empty list for no breaks.
 */
#include <glib.h>
#include <hyphen.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/unicode.h"
#include "engine/render/syllables.h"

namespace Engine {
namespace {

constexpr const char* PatternFolder = "/usr/share/hyphen/";
// Persian is written without breaks inside words.
const std::map<std::string, std::string> PatternFiles = {
    {"en", "hyph_en_US.dic"}, {"de", "hyph_de_DE.dic"}, {"es", "hyph_es_ES.dic"}, {"ru", "hyph_ru_RU.dic"}};
// Letters kept together at the start and the end of a word.
constexpr int LeftMin = 2, RightMin = 2;
constexpr const char* SoftHyphen = "\u00ad";

// syllables/<language>.txt and .words.txt: one word a line, with hyphens where it breaks; "#" starts a
// comment. A word read again takes the later breaks.
void ReadBroken(const std::string& text, Syllables::BrokenWords& words) {
  // The line end added to the text closes a last line that lacks one. "wa-ter" becomes the word
  // "water" with the flags 0, 1, 0, 0, 0: the flag belongs to the letter before the hyphen.
  std::u32string word;
  std::vector<bool> breaks;
  for (const char32_t letter : Unicode::ToCodePoints(text + "\n")) {
    if (letter == U'\n') {
      if (!word.empty() && word[0] != U'#') words[word] = breaks;
      word.clear();
      breaks.clear();
    } else if (letter == U'-' && !word.empty()) {
      // The word and its flags grow together, so there is a last flag to set here. A hyphen that
      // opens a line has no letter before it and is taken as a letter instead.
      breaks.back() = true;
    } else if (letter != U'\r') {
      word += g_unichar_tolower(letter);
      breaks.push_back(false);
    }
  }
}

// For the log: reading patterns is slow enough to matter.
long long MillisecondsSince(std::chrono::steady_clock::time_point started) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
      .count();
}

// Turns each code point into exactly one other, so flags found for the lower-case word fit the
// letters of the original as well.
std::u32string Lower(const std::u32string& word) {
  std::u32string lower;
  for (const char32_t letter : word) lower += g_unichar_tolower(letter);
  return lower;
}

// Calls `visit` with each run of letters in `text` and then with the character after it (0 at the end).
template <class Visit>
void ForEachWord(const std::string& text, Visit visit) {
  std::u32string word;
  for (const char32_t letter : Unicode::ToCodePoints(text)) {
    if (g_unichar_isalpha(letter)) {
      word += letter;
      continue;
    }
    // The word is empty when two such characters follow each other or one opens the text. The call
    // is still needed, because Mark copies the character from it; Broken skips the empty word.
    visit(word, letter);
    word.clear();
  }
  visit(word, U'\0');
}

}  // namespace

// The loaded dictionary of one language, which it owns and frees, with the hand-written words that
// overrule the patterns.
struct Syllables::Patterns {
  HyphenDict* dictionary = nullptr;
  // The patterns' own encoding, which is not always UTF-8.
  std::string charset;
  Syllables::BrokenWords exceptions;

  ~Patterns() { hnj_hyphen_free(dictionary); }

  // After which letters of `word` it may break.
  std::vector<bool> BreaksIn(const std::u32string& word) const {
    if (const auto known = exceptions.find(Lower(word)); known != exceptions.end()) return known->second;

    std::string encoded;
    // The letter of `word` that each byte of `encoded` belongs to.
    std::vector<size_t> letterOf;
    for (size_t index = 0; index < word.size(); ++index) {
      // Zeroed because g_unichar_to_utf8 writes no terminator, and the buffer is read as a C
      // string below.
      gchar utf8[8] = {};
      g_unichar_to_utf8(g_unichar_tolower(word[index]), utf8);
      std::string bytes = utf8;
      if (charset != "UTF-8") {
        gsize written = 0;
        gchar* converted = g_convert(utf8, -1, charset.c_str(), "UTF-8", nullptr, &written, nullptr);
        // One letter that the charset cannot express leaves the whole word without breaks; callers
        // check the index against the size of the list.
        if (!converted) return {};
        bytes.assign(converted, written);
        g_free(converted);
      }
      encoded += bytes;
      // "für" is four bytes in UTF-8 and gives 0, 1, 1, 2; in a charset of one byte per letter it
      // gives 0, 1, 2.
      letterOf.insert(letterOf.end(), bytes.size(), index);
    }

    // The library asks for room for five more bytes than the word has.
    std::vector<char> hyphens(encoded.size() + 5);
    char** replacements = nullptr;
    int* positions = nullptr;
    int* cuts = nullptr;
    const int failed = hnj_hyphen_hyphenate3(dictionary, encoded.c_str(), static_cast<int>(encoded.size()),
                                             hyphens.data(), nullptr, &replacements, &positions, &cuts,
                                             LeftMin, RightMin, LeftMin, RightMin);
    std::vector<bool> breaks(word.size());
    // Stops one short of the last byte, since a break needs a letter after it. A failed call skips
    // the loop and still reaches the freeing below.
    for (size_t byte = 0; !failed && byte + 1 < encoded.size(); ++byte) {
      // A break that changes letters (old spellings such as "ck" to "k-k") is not taken.
      const bool replaces = replacements && replacements[byte];
      // An odd value marks a break. A mark between two bytes of the same letter is passed over, so
      // a letter is never split.
      if ((hyphens[byte] & 1) && !replaces && letterOf[byte] != letterOf[byte + 1])
        breaks[letterOf[byte]] = true;
    }
    // The library allocates these three arrays only when it meets a break that changes letters,
    // and leaves freeing them, and each replacement string, to the caller.
    if (replacements) {
      for (size_t byte = 0; byte < encoded.size(); ++byte) free(replacements[byte]);
      free(replacements);
      free(positions);
      free(cuts);
    }
    return breaks;
  }
};

Syllables::Syllables(Source source) : _source(source) {}
// Defined here, where Patterns is complete, since destroying the map's unique_ptrs needs its
// destructor.
Syllables::~Syllables() = default;

Syllables::Patterns* Syllables::PatternsOf(const std::string& language) {
  const auto known = _patterns.find(language);
  if (known != _patterns.end()) return known->second.get();
  // The entry is made before anything can fail. A language without a file or with an unreadable
  // one keeps its null entry, so it is neither tried nor warned about again until Keep drops it.
  std::unique_ptr<Patterns>& patterns = _patterns[language];
  const auto file = PatternFiles.find(language);
  if (file == PatternFiles.end()) return nullptr;
  const std::string path = PatternFolder + file->second;
  const auto started = std::chrono::steady_clock::now();
  HyphenDict* dictionary = hnj_hyphen_load(path.c_str());
  if (!dictionary) {
    Log::Warning("No syllable patterns at {}: long words in \"{}\" will shrink instead", path, language);
    return nullptr;
  }
  patterns = std::make_unique<Patterns>();
  // Handed over at once, so that the dictionary is freed with its entry.
  patterns->dictionary = dictionary;
  if (const std::string own = "syllables/" + language + ".txt"; Assets::Exists(own)) {
    ReadBroken(Assets::Read(own), patterns->exceptions);
  }
  patterns->charset = dictionary->cset;
  // The file names its encoding on its first line, and a few editors leave a line end in it.
  patterns->charset.erase(patterns->charset.find_last_not_of(" \t\r\n") + 1);
  // A name of nothing but blanks was erased whole above, as npos + 1 is 0, and counts as UTF-8.
  // Both spellings become one because BreaksIn compares with "UTF-8" to skip the conversion.
  if (patterns->charset == "UTF8" || patterns->charset.empty()) patterns->charset = "UTF-8";
  Log::Info("Read the syllable patterns of \"{}\" in {} ms", language, MillisecondsSince(started));
  return patterns.get();
}

// Drops the languages not listed, so an empty list drops them all. References and pointers got
// from TableOf and PatternsOf for those languages end here; asking again reads the files again.
void Syllables::Keep(const std::vector<std::string>& languages) {
  const auto gone = [&](const auto& held) { return std::ranges::count(languages, held.first) == 0; };
  std::erase_if(_patterns, gone);
  std::erase_if(_tables, gone);
}

std::vector<std::string> Syllables::Languages() const {
  std::vector<std::string> languages;
  // Null entries stand for languages whose patterns could not be had, and are left out.
  for (const auto& [language, patterns] : _patterns) {
    if (patterns) languages.push_back(language);
  }
  return languages;
}

const Syllables::BrokenWords& Syllables::TableOf(const std::string& language) {
  if (const auto known = _tables.find(language); known != _tables.end()) return known->second;
  // Made before reading, so a missing file leaves an empty table that is found next time, and the
  // warning comes once.
  BrokenWords& table = _tables[language];
  const auto started = std::chrono::steady_clock::now();
  if (const std::string made = "syllables/" + language + ".words.txt"; Assets::Exists(made)) {
    ReadBroken(Assets::Read(made), table);
  } else {
    Log::Warning("No {}: every long word in \"{}\" waits for the syllable patterns", made, language);
  }
  // The hand-written breaks win over the patterns'.
  if (const std::string own = "syllables/" + language + ".txt"; Assets::Exists(own))
    ReadBroken(Assets::Read(own), table);
  Log::Info("Read the syllables of {} words in \"{}\" in {} ms", table.size(), language,
            MillisecondsSince(started));
  return table;
}

std::vector<bool> Syllables::BreaksIn(const std::u32string& word, const std::string& language) {
  if (_source == Source::TableFirst) {
    const BrokenWords& table = TableOf(language);
    // A word in the table is settled even if none of its flags is set, and the patterns stay
    // unread. Of the words it lacks, "sky" with 3 letters is under 2 + 2 and ends here too, while
    // a word of 4 or more loads the patterns.
    if (const auto known = table.find(Lower(word)); known != table.end()) return known->second;
    // Too short to break with both ends kept whole, and not an exception, which the table holds.
    if (word.size() < static_cast<size_t>(LeftMin + RightMin)) return {};
  }
  const Patterns* patterns = PatternsOf(language);
  return patterns ? patterns->BreaksIn(word) : std::vector<bool>{};
}

std::vector<std::string> Syllables::Tables() const {
  std::vector<std::string> languages;
  for (const auto& [language, table] : _tables) languages.push_back(language);
  return languages;
}

std::string Syllables::Mark(const std::string& text, const std::string& language) {
  // Keeps languages without patterns out of the lookup, so no table is sought and no warning
  // logged for them.
  if (!PatternFiles.contains(language)) return text;
  std::string marked;
  ForEachWord(text, [&](const std::u32string& word, char32_t after) {
    const std::vector<bool> breaks = BreaksIn(word, language);
    for (size_t index = 0; index < word.size(); ++index) {
      marked += Unicode::FromCodePoints(word.substr(index, 1));
      // With a break after its second letter, "Water." becomes "Wa", a soft hyphen, then "ter.":
      // the original capitals stay, as only the lookup uses lower case.
      if (index < breaks.size() && breaks[index]) marked += SoftHyphen;
    }
    if (after) marked += Unicode::FromCodePoints(std::u32string(1, after));
  });
  return marked;
}

std::vector<std::string> Syllables::Broken(const std::string& text, const std::string& language) {
  std::vector<std::string> lines;
  ForEachWord(text, [&](const std::u32string& word, char32_t) {
    if (word.empty()) return;
    const std::vector<bool> breaks = BreaksIn(word, language);
    const std::u32string lower = Lower(word);
    std::u32string line;
    for (size_t index = 0; index < lower.size(); ++index) {
      line += lower[index];
      if (index < breaks.size() && breaks[index]) line += U'-';
    }
    // The same form that ReadBroken takes, lower case with hyphens at the breaks, so these lines
    // can be read back as a table.
    lines.push_back(Unicode::FromCodePoints(line));
  });
  return lines;
}

}  // namespace Engine
