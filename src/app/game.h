#pragma once

#include "engine/runtime.h"
#include "utility/namespaces.h"

namespace Lexora {

// The composition root, shared by the window and the driver.
namespace Game {

const char* Version();
// The options of a run with the assets beside the program.
RuntimeOptions DefaultOptions();
// What the command line may change for one run.
struct LaunchSwitches {
  // Turns the start settings' Debug on: the debug panels, and every log level.
  bool debug = false;
};

// Reads the assets and binds every service; nothing runs yet. Throws AssetError.
void Install(Runtime& runtime, LaunchSwitches switches = {});
// Opens the entry scene.
void Start();

}  // namespace Game
}  // namespace Lexora
