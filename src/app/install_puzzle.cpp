#include "app/installers.h"

namespace Lexora {

void InstallPuzzle(Composition&) {}

}  // namespace Lexora
