/*
 * Plays random installs one after another, each with its own Monkey and seed, and counts those
 * that end in a fault. An exception from a run is printed and the next install goes on; one from
 * the options or from setting up an install ends the program. The exit code is 0 for no faults, 1
 * for some and 2 for such an early end.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "monkey/monkey.h"

using namespace Lexora;

int main(int argc, char** argv) try {
  // Each install has the next seed, so that a fault late in a long run is quick to repeat.
  constexpr int ActionsPerInstall = 2000;
  uint64_t seed = 1;
  int actions = ActionsPerInstall;
  bool trace = false, debugHalf = false;
  std::string shot;

  CLI::App cli("Abuses Lexora at random and reports what breaks.", "lexora-monkey");
  cli.add_option("--seed", seed,
                 "Seed of the first install; every 2000 actions start another, with the next");
  cli.add_option("--actions", actions, "How many actions in all");
  cli.add_flag("--trace", trace, "Print every action");
  cli.add_flag("--debug-half", debugHalf, "Open the debug panels in half the installs");
  cli.add_option("--shot", shot, "Where to write a PNG of the screen after a fault");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // A request for help arrives as an exception too, so it is caught here, before the handler
    // that returns 2.
    return cli.exit(request);
  }

  int faults = 0;
  // With 5000 actions from seed 7, the installs run 2000, 2000 and 1000 actions on seeds 7, 8 and
  // 9.
  for (int left = actions; left > 0; left -= ActionsPerInstall, ++seed) {
    // Printed first: a sanitizer report ends the process.
    std::printf("seed %s: ", std::to_string(seed).c_str());
    std::fflush(stdout);
    Monkey monkey(seed, trace, debugHalf);
    try {
      monkey.Run(std::min(left, ActionsPerInstall));
      std::puts("ok");
    } catch (const std::exception& error) {
      ++faults;
      std::puts(error.what());
      if (!shot.empty()) monkey.Game().Shot(shot);
    }
  }
  std::printf("%d actions, %d faults\n", actions, faults);
  return faults > 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "lexora-monkey: %s\n", error.what());
  return 2;
}
