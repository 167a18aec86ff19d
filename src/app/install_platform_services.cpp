#include "app/installers.h"

namespace Lexora {

void InstallPlatformServices(Composition&) {}

void InstallPlatformSystems(CoreSystems&, Container&) {}

}  // namespace Lexora
