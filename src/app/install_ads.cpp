#include "app/installers.h"

namespace Lexora {

void InstallAds(Composition&) {}

void InstallAdSystems(CoreSystems&, Container&) {}

}  // namespace Lexora
