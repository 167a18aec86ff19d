#pragma once

#include <optional>
#include <vector>

#include "kit/views/ui_view.h"
#include "player_data/api/i_cloud_save_service.h"
#include "player_data/cloud/cloud_save_provider.h"
#include "player_data/cloud/progress_cloud_save_serializer.h"

namespace Corvane {

class IUIService;

struct CloudSaveSettings {
  // Progress keys that belong to the device: never exported, never imported.
  std::vector<std::string> ExcludedKeys;
  ViewTemplate RestoreUIViewTemplate;

  void Bind(JsonFields& field) { field.Nullable("ExcludedKeys", ExcludedKeys); }
};

// Its initialisation signs in and, when the cloud holds something newer, waits for the player's answer.
class CloudSaveService : public Initializable, public ICloudSaveService {
 public:
  // The providers in order of preference.
  CloudSaveService(CloudSaveSettings settings, std::vector<std::shared_ptr<ICloudSaveProvider>> providers)
      : _settings(std::move(settings)), _providers(std::move(providers)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IProgressService> progressService, Ref<IUIService> uiService, Ref<Container> container,
                 Ref<StoredValues> rules);

  bool IsEnabled() const override { return _isEnabled; }
  Task<CloudSaveProbeResult> ProbeAsync(CancellationToken token) override;
  Task<CloudSaveOperationResult> EnableAsync(CancellationToken token) override;
  void Disable() override;
  void DeclineRestore(int64_t cloudDataTimestampMs) override;
  Task<CloudSaveOperationResult> RestoreAsync(CancellationToken token) override;
  Task<CloudSaveOperationResult> RestoreAsync(SnapshotPtr snapshot, CancellationToken token) override;
  Task<CloudSaveOperationResult> SaveAsync(CancellationToken token) override;
  Task<CloudSaveOperationResult> DeleteAsync(CancellationToken token) override;

 protected:
  Task<> OnInitializeAsync(CancellationToken token) override;
  // The released progress store has no keys: a later save would replace the copy with an empty one.
  void OnRelease() override { ForgetProvider(); }

 private:
  Task<> InitializeProvidersAsync(CancellationToken token, bool allowManualLogin);
  Task<> ResolveStartupRestoreAsync(CancellationToken token);
  Task<bool> TryShowRestoreAsync(CancellationToken token);

  // The operations proper, which may throw.
  Task<CloudSaveProbeResult> Probe(CancellationToken token);
  Task<CloudSaveOperationResult> LoadAndRestore(CancellationToken token);
  Task<CloudSaveOperationResult> Import(SnapshotPtr snapshot);
  Task<CloudSaveOperationResult> Save(CancellationToken token);
  Task<CloudSaveOperationResult> Delete(CancellationToken token);

  // Marks the cloud copy as worth offering when damage to the device's file may have taken its progress.
  void NoteLostProgress();
  // Whether the copy holds progress or balances that the device lost.
  bool GivesBack(const ProgressSnapshot& snapshot);
  // Stores what the game goes on from in place of the damaged values, and clears the mark.
  void SettleLostProgress();
  bool HasAvailableProvider() const { return _activeProvider && _activeProvider->IsAvailable(); }
  void ForgetProvider();
  void StoreEnabled(bool enabled);
  int64_t SeenTimestamp() const;
  void StoreSeenTimestamp(int64_t timestampMs);

  CloudSaveSettings _settings;
  std::vector<std::shared_ptr<ICloudSaveProvider>> _providers;
  Ref<ICloudSaveProvider> _activeProvider;
  // The time of the active provider's copy, 0 when it holds none. Empty until that copy has been read.
  std::optional<int64_t> _cloudTimestamp;
  bool _isEnabled = false;
  Ref<IProgressService> _progressService;
  Ref<IUIService> _uiService;
  std::unique_ptr<ProgressCloudSaveSerializer> _serializer;
  Ref<StoredValues> _rules;
  bool _isRestoring = false;
  bool _isSaving = false;
  Ref<Container> _container;
};

}  // namespace Corvane
