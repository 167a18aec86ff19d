#pragma once

#include "engine/runtime.h"
#include "utility/namespaces.h"

namespace Lexora {

// The composition root, shared by the window and the driver.
namespace Game {

const char* Version();
// The options of a run with the assets beside the program.
RuntimeOptions DefaultOptions();
// Reads the assets and binds every service; nothing runs yet. Throws AssetError.
void Install(Runtime& runtime);
// Opens the entry scene.
void Start();

}  // namespace Game
}  // namespace Lexora
