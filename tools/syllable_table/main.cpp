#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/assets/assets.h"
#include "syllable_table/syllable_table.h"

using namespace Lexora;

// As in the game (which draws, so its suppressions stand with the drawing): the syllable library drops
// small buffers of its own while it reads and breaks.
extern "C" const char* __lsan_default_suppressions() { return "leak:libhyphen\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// Usage: lexora-syllable-table ASSET_FOLDER LANGUAGE...
// Writes ASSET_FOLDER/syllables/<language>.words.txt for each language.
int main(int argc, char** argv) try {
  if (argc < 2) {
    fmt::print(stderr, "Usage: lexora-syllable-table ASSET_FOLDER LANGUAGE...\n");
    return 2;
  }
  const Engine::AssetRoot root(argv[1]);
  for (int index = 2; index < argc; ++index) {
    const std::filesystem::path path = root.path + "/syllables/" + argv[index] + ".words.txt";
    // Written whole, then put in place, so that a build beside this one never reads half a table.
    const std::filesystem::path partial = path.string() + "." + std::to_string(getpid());
    std::ofstream out(partial, std::ios::binary);
    out << SyllableTable::Make(argv[index]);
    out.close();
    if (!out) throw std::runtime_error("cannot write " + partial.string());
    std::filesystem::rename(partial, path);
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "lexora-syllable-table: {}\n", error.what());
  return 1;
}
