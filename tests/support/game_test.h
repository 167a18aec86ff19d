#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "engine/platform/preferences.h"
#include "support/engine_test.h"

namespace Lexora {

// The live-ops the game makes, in the order that assets/settings/live_ops.json gives them.
const Strings& LiveOpsNames();
// A remote "LiveOps" document: these live-ops start from the given level indices, and no other ever.
std::string OnlyLiveOps(const std::map<std::string, int>& startLevels);

// The whole game in a data folder of its own, installed but not yet started: set preferences,
// remote values and stand-in modes first. An error that the test does not take fails it.
class GameTest : public testing::Test {
 protected:
  GameTest() { Launch(); }
  void TearDown() override;

  // Before a start: a player who has seen the tutorial popups, whose boards no hand guides, and whom
  // no live-op greets with a popup on home (QuietLiveOpsRecords).
  void SkipTutorials();
  // Before a start: the records of the live-ops in assets/settings/live_ops.json that tests know, such
  // that none opens a popup on home; one that tests do not know is kept from starting.
  void QuietLiveOpsRecords();
  // Before a start, for this install and the next, in place of the authored one: a test about a new
  // live-op lets it start again.
  void SetStartLevel(const std::string& name, int levelIndex);
  // Starts and waits until the first scene stands and the loading screen has gone.
  void Start();
  // End the run, in order or as a kill would, and install the next one on the same data folder.
  void Quit();
  void Kill();
  // Token to JSON document, as remote_config.json. Read by the next start.
  void SetRemote(const std::map<std::string, std::string>& values) const;
  // Before a start, for a test about something else: no live-op ever starts, whatever the level.
  void QuietLiveOps() const;

  template <class T>
  T& Get() const {
    return *game->Services().Resolve<T>();
  }
  static Preferences& Prefs() { return Preferences::Get(); }
  std::string DataPath(const std::string& name) const { return _folder.Path() + "/" + name; }

  bool IsOpen(const std::string& view) const;
  // Whether a visible text contains this.
  bool Shows(const std::string& text) const;
  // Waits until the control can be tapped, then taps it.
  void Tap(const std::string& name);
  bool WaitForView(const std::string& view, bool open = true);
  void SetMode(const std::string& sdk, const std::string& mode) { game->StandIns().Named(sdk).SetMode(mode); }
  // One stand-in's calls since any were last taken, each as `Call {"arg":1}`.
  Strings TakeCalls(const std::string& sdk);
  static Strings TakeErrors() { return Logger::Get().TakeErrors(); }

  // Read by the next launch.
  DriverOptions options;
  std::unique_ptr<Driver> game;

 private:
  void Launch();
  void Close();
  void ApplyStartLevels() const;

  TempFolder _folder;
  std::map<std::string, int> _startLevels;
};

}  // namespace Lexora
