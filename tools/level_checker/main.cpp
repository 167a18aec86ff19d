#include <fmt/core.h>

#include "app/game.h"
#include "level_checker/level_checker.h"

using namespace Lexora;

// Usage: lexora-check-levels [--sizes] [ASSET_FOLDER]
// --sizes lists, for every level and language, its smallest text against the size its box gives.
int main(int argc, char** argv) try {
  RuntimeOptions options = Game::DefaultOptions();
  bool sizes = false;
  for (int index = 1; index < argc; ++index) {
    const std::string argument = argv[index];
    (argument == "--sizes" ? sizes = true : (options.assetsDir = argument, false));
  }
  options.echoLevel = LogLevel::Exception;
  const Runtime runtime(options);

  LevelChecker checker;
  checker.CheckAll();
  if (sizes) {
    for (const std::string& line : checker.SizeReport()) fmt::print("{}\n", line);
  }
  for (const std::string& problem : checker.Problems()) fmt::print("{}\n", problem);
  fmt::print("Levels checked: {}. Problems: {}.\n", checker.CheckedCount(), checker.Problems().size());
  return checker.Problems().empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "lexora-check-levels: {}\n", error.what());
  return 1;
}
