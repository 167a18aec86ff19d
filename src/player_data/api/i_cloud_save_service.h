#pragma once

#include "framework/lifecycle/initializable.h"
#include "player_data/api/cloud_save_results.h"

namespace Corvane {

// Keeps a copy of the progress in the cloud. Only EnableAsync can throw; the rest report in their result.
class ICloudSaveService : public virtual IService {
 public:
  virtual bool IsEnabled() const = 0;
  virtual Task<CloudSaveProbeResult> ProbeAsync(CancellationToken token = {}) = 0;
  // May ask the player to sign in.
  virtual Task<CloudSaveOperationResult> EnableAsync(CancellationToken token = {}) = 0;
  virtual void Disable() = 0;
  // Neither that snapshot nor an older one is offered again.
  virtual void DeclineRestore(int64_t cloudDataTimestampMs) = 0;
  // Loads the cloud's snapshot and imports it when it is newer.
  virtual Task<CloudSaveOperationResult> RestoreAsync(CancellationToken token = {}) = 0;
  virtual Task<CloudSaveOperationResult> RestoreAsync(SnapshotPtr snapshot, CancellationToken token = {}) = 0;
  // Dropped while another save runs. Inside a Preferences::Batch the snapshot waits for the batch's end.
  virtual Task<CloudSaveOperationResult> SaveAsync(CancellationToken token = {}) = 0;
  virtual Task<CloudSaveOperationResult> DeleteAsync(CancellationToken token = {}) = 0;
};

}  // namespace Corvane
