#include "app/installers.h"

namespace Lexora {

void InstallTutorials(Composition&) {}

void InstallTutorialSystems(CoreSystems&, Container&) {}

}  // namespace Lexora
