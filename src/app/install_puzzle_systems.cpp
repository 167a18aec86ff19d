#include "app/installers.h"

namespace Lexora {

void InstallPuzzleSystems(CoreSystems&, Container&) {}

}  // namespace Lexora
