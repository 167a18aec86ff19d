#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "framework/progress/progress_service.h"
#include "framework/progress/stored_values.h"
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

// Why the device's stored `key` breaks its rule, read as the game reads it; none when it keeps it.
std::optional<std::string> DeviceFault(IProgressService& progress, const std::string& key,
                                       const StoredValueRule& rule);

// The records that damage took and that the cloud has not yet been asked for, by key. Their live-ops
// start afresh and store a readable record at once, which would hide the loss from a later start.
std::set<std::string> LostRecords(IProgressService& progress);
void StoreLostRecords(IProgressService& progress, const std::set<std::string>& keys);
void ForgetLostRecords(IProgressService& progress);

// What one side of the restore offer would leave the player with.
struct SaveSide {
  PlayerProgress progress;
  // The balances by key, none below nothing.
  std::map<std::string, int> balances;
  // The progress records it holds readable: their keys and labels.
  std::map<std::string, std::string> records;

  // The labels of the records that this side holds and `other` does not.
  std::set<std::string> RecordsBeyond(const SaveSide& other) const;
};

// The device's side; a record that damage took counts as not held. A balance it does not hold is the wallet's
// initial amount, which `initial` tells.
SaveSide DeviceSide(IProgressService& progress, const StoredValues& rules,
                    const std::function<int(const std::string& key)>& initial);
// The side of a restore of `copy`, whose values that break their rules keep the device's.
SaveSide CopySide(const ProgressSnapshot& copy, IProgressService& progress, const StoredValues& rules,
                  const std::function<int(const std::string& key)>& initial);

}  // namespace Corvane
