#pragma once

#include "engine/async/task.h"
#include "engine/core/log.h"
#include "player_data/api/cloud_save_results.h"

namespace Corvane {

// A cloud storage back end.
class ICloudSaveProvider : public virtual Object {
 public:
  // Switched on and signed in.
  virtual bool IsAvailable() const = 0;
  // Signs in silently, then by asking if allowed. IsAvailable tells the outcome.
  virtual Task<> InitializeAsync(CancellationToken token, bool allowManualLogin) = 0;
  virtual Task<CloudSaveLoadResult> LoadAsync(CancellationToken token) = 0;
  virtual Task<CloudSaveOperationResult> SaveAsync(SnapshotPtr snapshot, CancellationToken token) = 0;
  virtual Task<CloudSaveOperationResult> DeleteAsync(CancellationToken token) = 0;
};

// Holds the other platform's place: it is never available.
class AppleCloudSaveProvider : public ICloudSaveProvider {
 public:
  static constexpr auto SavedGameName = "corvane_progress";

  explicit AppleCloudSaveProvider(bool enabled = true) : _enabled(enabled) {}

  bool IsAvailable() const override { return false; }
  Task<> InitializeAsync(CancellationToken, bool) override {
    if (!_enabled) Log::Info("[CloudSave] Initialization skipped: disabled.");
    return {};
  }
  Task<CloudSaveLoadResult> LoadAsync(CancellationToken) override {
    return FromResult(CloudSaveLoadResult::Completed());
  }
  Task<CloudSaveOperationResult> SaveAsync(SnapshotPtr, CancellationToken) override { return Unavailable(); }
  Task<CloudSaveOperationResult> DeleteAsync(CancellationToken) override { return Unavailable(); }

 private:
  static Task<CloudSaveOperationResult> Unavailable() {
    return FromResult(CloudSaveOperationResult::Ignored("The cloud save is unavailable on this device."));
  }

  bool _enabled;
};

// Logs what `operation` throws, and answers Result::Failed in its place.
template <class Result>
Task<Result> ReportingFailure(Task<Result> operation) {
  try {
    co_return co_await operation;
  } catch (const std::exception& error) {
    Log::Error("[CloudSave] {}", error.what());
    co_return Result::Failed(error.what());
  }
}

}  // namespace Corvane
