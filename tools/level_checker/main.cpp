#include <fmt/core.h>

#include "app/game.h"
#include "level_checker/level_checker.h"

using namespace Lexora;

// Usage: lexora-check-levels [ASSET_FOLDER]
int main(int argc, char** argv) try {
  RuntimeOptions options = Game::DefaultOptions();
  if (argc > 1) options.assetsDir = argv[1];
  options.echoLevel = LogLevel::Exception;
  const Runtime runtime(options);

  LevelChecker checker;
  checker.CheckAll();
  for (const std::string& problem : checker.Problems()) fmt::print("{}\n", problem);
  fmt::print("Levels checked: {}. Problems: {}.\n", checker.CheckedCount(), checker.Problems().size());
  return checker.Problems().empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "lexora-check-levels: {}\n", error.what());
  return 1;
}
