#include "app/installers.h"

namespace Lexora {

void InstallShop(Composition&) {}

}  // namespace Lexora
