#pragma once

#include <memory>

#include "app/composition.h"
#include "liveops/api/live_ops_data.h"

namespace Lexora {

// The definitions of the meta events, with their settings, remote twins, views and tutorials.
std::shared_ptr<LiveOps::LiveOpsData> MakePiggyBank(Composition& app);
std::shared_ptr<LiveOps::LiveOpsData> MakeWinStreak(Composition& app);

}  // namespace Lexora
