/*
 * Runs the game from standard input: options set up a Driver and a Protocol, then each line that
 * is not blank is executed and its answer printed. Errors that reach main end it with status 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "drive/protocol.h"

using namespace Lexora;

namespace {

DateTime ParseClock(const std::string& text) {
  const std::optional<DateTime> time = ParseIso(text);
  return time ? *time : throw std::invalid_argument("--clock needs a time such as 2030-01-01T10:00:00Z");
}

Vec2 ParseSize(const std::string& text) {
  int width = 0, height = 0;
  // Each number has at most four characters, so neither can overflow an int. In 12345x960 the
  // first stops at 1234, the x does not match, and the size is refused.
  if (std::sscanf(text.c_str(), "%4dx%4d", &width, &height) != 2 || width < 1 || height < 1) {
    throw std::invalid_argument("--size needs a size such as 540x960");
  }
  return {width, height};
}

}  // namespace

int main(int argc, char** argv) try {
  DriverOptions options;
  std::string clock, size;
  int killAtWrite = 0;

  CLI::App cli("Lexora without a window, on virtual time. Reads one command a line.", "lexora-drive");
  cli.add_option("--data-dir", options.dataDir, "Where progress is kept (default: a temporary folder)");
  cli.add_option("--assets", options.assetsDir, "The asset folder");
  cli.add_option("--seed", options.seed, "Seed of the random generator");
  cli.add_option("--clock", clock, "The wall clock at launch, such as 2030-01-01T10:00:00Z");
  cli.add_option("--size", size, "The window in pixels, such as 540x960");
  cli.add_flag("--debug", options.debug, "Open the debug panels");
  cli.add_option("--kill-at-write", killAtWrite, "Exit just before the Nth preference commit after start");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // A request for help arrives here as an exception and ends with success; other parse errors go
    // on to the handler at the end.
    return cli.exit(request);
  }
  if (!clock.empty()) options.clock = ParseClock(clock);
  if (!size.empty()) options.size = ParseSize(size);

  Driver driver(options);
  Protocol protocol(driver, killAtWrite);
  // The state is tested first, so that no further line is awaited after quit or kill.
  for (std::string line; protocol.GetState() == Protocol::State::Running && std::getline(std::cin, line);) {
    if (line.find_first_not_of(" \t\r") != std::string::npos)
      std::cout << protocol.Execute(line) << std::endl;
  }
  // Skips destructors and exit handlers, so nothing is saved or closed on the way out. The last
  // answer has already been flushed by std::endl.
  if (protocol.GetState() == Protocol::State::Killed) std::_Exit(KilledStatus);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "lexora-drive: %s\n", error.what());
  return 1;
}
