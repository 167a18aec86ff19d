/*
 * Loads the debug panel's settings under the key "debug".
 */
#include "app/installers.h"
#include "debug/debug_pages.h"

namespace Lexora {

void InstallDebug(Composition& app) { app.Settings<DebugPanelSettings>("debug"); }

}  // namespace Lexora
