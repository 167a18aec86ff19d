#pragma once

#include "engine/async/waits.h"
#include "player_data/cloud/cloud_save_provider.h"
#include "sdk/saved_games.h"

namespace Corvane {

// Keeps the snapshot as one saved game of the platform, and one that cannot be read beside it as
// "corvane_progress.unreadable" (then "unreadable2"...). Only the sign-in observes its token.
class GooglePlayCloudSaveProvider : public ICloudSaveProvider {
 public:
  static constexpr auto SavedGameFilename = "corvane_progress";

  explicit GooglePlayCloudSaveProvider(Ref<Sdk::ISavedGames> platform, bool enabled = true)
      : _platform(std::move(platform)), _enabled(enabled) {}

  bool IsAvailable() const override;
  Task<> InitializeAsync(CancellationToken token, bool allowManualLogin) override;
  Task<CloudSaveLoadResult> LoadAsync(CancellationToken) override {
    return ReportingFailure(WithTimeout(Load(), RequestSeconds));
  }
  Task<CloudSaveOperationResult> SaveAsync(SnapshotPtr snapshot, CancellationToken) override {
    return ReportingFailure(WithTimeout(Save(std::move(snapshot)), RequestSeconds));
  }
  Task<CloudSaveOperationResult> DeleteAsync(CancellationToken) override {
    return ReportingFailure(WithTimeout(Delete(), RequestSeconds));
  }

 private:
  // An unanswered request would hold up the start, or every later save.
  static constexpr float RequestSeconds = 30;

  Task<> AwaitSignIn(Task<Sdk::SignInStatus> attempt, const char* name, float timeoutSeconds,
                     CancellationToken token);
  Task<Sdk::SavedGameOpening> Open(const char* purpose);
  Task<CloudSaveLoadResult> Load();
  static SnapshotPtr Parse(const std::string& bytes);
  // False when the bytes could not be kept.
  Task<bool> KeepAside(std::string bytes);
  Task<CloudSaveOperationResult> Save(SnapshotPtr snapshot);
  Task<CloudSaveOperationResult> Delete();

  Ref<Sdk::ISavedGames> _platform;
  bool _enabled;
  Sdk::SignInStatus _signInStatus = Sdk::SignInStatus::Canceled;
};

}  // namespace Corvane
