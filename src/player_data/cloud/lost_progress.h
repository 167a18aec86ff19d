#pragma once

#include <string>
#include <vector>

#include "framework/progress/progress_service.h"
#include "player_data/api/progress_snapshot.h"

namespace Corvane {

// How far a player has come: cycles first, then the level within the cycle, which a new cycle starts
// again.
struct PlayerProgress {
  int cycles = 0;
  int level = 0;

  auto operator<=>(const PlayerProgress&) const = default;
};

// The counts as this device stores them.
PlayerProgress StoredProgress(IProgressService& progress);
// Where the game goes on from such counts: one below nothing counts as none, and a level past the
// table of the last start begins the table again, as a level start does.
PlayerProgress GoesOnFrom(PlayerProgress counts, IProgressService& progress);
// Where a restore of the copy leaves the game. It keeps the device's count for one that the copy lacks
// or holds below nothing.
PlayerProgress RestoredProgress(const ProgressSnapshot& snapshot, IProgressService& progress);

// The keys of the wallet's balances, which damage may take as it takes the level.
const std::vector<std::string>& BalanceKeys();

}  // namespace Corvane
