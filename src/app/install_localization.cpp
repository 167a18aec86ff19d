#include "app/installers.h"

namespace Lexora {

void InstallLocalization(Composition&) {}

}  // namespace Lexora
