#include "app/installers.h"
#include "sdk/local/local_toast.h"

namespace Lexora {

void InstallAds(Composition& app) { app.StandIn<Sdk::IToast>(std::make_shared<Sdk::LocalToast>()); }

void InstallAdSystems(CoreSystems&, Container&) {}

}  // namespace Lexora
