#pragma once

#include <string>

#include "utility/namespaces.h"

namespace Corvane {
class IProgressService;
}

namespace Lexora::LiveOps {

struct LiveOpsSettings;

// Brings the live-ops' stored records up from older versions, before the live-ops are made.
namespace LiveOpsVersionUpdater {

// Records stored before 1.00.00 numbered their states from one.
void UpdateFrom_1_00_00(IProgressService& progress, const LiveOpsSettings& settings);
void MigrateStateEnum(IProgressService& progress);
void MigrateState(IProgressService& progress, const std::string& name);

}  // namespace LiveOpsVersionUpdater
}  // namespace Lexora::LiveOps
