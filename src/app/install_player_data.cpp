#include "app/installers.h"
#include "player_data/progress/progress_service.h"
#include "sdk/local/local_crash_reporter.h"

namespace Lexora {

void InstallPlayerData(Composition& app) {
  Sdk::InstallCrashReporter(app.StandIn<Sdk::ICrashReporter>(std::make_shared<Sdk::LocalCrashReporter>()));
  app.services.Add<IProgressService>(ServiceSlot::Progress, std::make_shared<ProgressService>());
}

}  // namespace Lexora
