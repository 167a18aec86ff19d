#pragma once

#include "framework/progress/key.h"

namespace Lexora::CoinTimerProgress {

// The level index on which a coin timer was last allowed: a level index gets one only once.
inline constexpr Key<int> LastPlayedLevelKey{"CoinTimerLastPlayedLevel", -1};
// Its tutorial is stored as seen under "TutorialProgress" and this.
inline constexpr const char* TutorialPostfix = "CoinTimer";

}  // namespace Lexora::CoinTimerProgress
