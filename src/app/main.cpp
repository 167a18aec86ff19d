/*
 * Starts the program: sets the options, reads the command line, installs the game while the window
 * opens, then starts it and runs the window's loop. A standard exception from any of these steps
 * ends in the handler of main, which prints it, shows it and returns 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <future>
#include <random>

#include "app/game.h"
#include "engine/audio/audio.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device.h"
#include "engine/platform/display.h"

using namespace Lexora;

int main(int argc, char** argv) try {
  RuntimeOptions options = Game::DefaultOptions();
  options.dataDir = DataFolder::DefaultPath("lexora");
  options.seed = std::random_device()();
  options.echoLevel = LogLevel::Assertion;

  Game::LaunchSwitches switches;
  CLI::App cli("Lexora: swap the tiles until every row holds one category.", "lexora");
  cli.set_version_flag("--version", std::string("Lexora ") + Game::Version());
  // The default is captured as text at this point, so dataDir must already hold its path for the
  // help to show it.
  cli.add_option("--data-dir", options.dataDir, "Where progress is kept")
      ->type_name("DIR")
      ->capture_default_str();
  cli.add_flag("--debug", switches.debug, "Open the debug panels, for this run only");
  try {
    // Help and version requests are thrown as CLI::Success and end the run normally. Other parse
    // errors pass on to the handler of main.
    cli.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return cli.exit(request);
  }

  // The assets are read while the window opens; after that the game runs on this thread alone.
  std::optional<Runtime> runtime;
  // The runtime is declared before the future, so if opening the window throws, the future's
  // destructor waits for the task while the runtime still exists.
  std::future<void> installing = std::async(std::launch::async, [&] {
    runtime.emplace(options);
    ReadSystemSettings(Device::Get());
    Game::Install(*runtime, switches);
  });
  const std::unique_ptr<IWindow> window = OpenWindow("Lexora", "app_icon");
  // Rethrows what the installation threw, and must come before the first use of the runtime on
  // this thread.
  installing.get();
  AudioMixer::Get().output = OpenAudioOutput();
  Game::Start();
  window->Run(*runtime);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "lexora: %s\n", error.what());
  ShowStopReason("Lexora", error.what());
  return 1;
}
