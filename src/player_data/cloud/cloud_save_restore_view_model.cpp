/*
 * Turns a press on the restore popup into one answer, carries it out through the cloud save
 * service, then publishes the result and closes the view. Accepting and declining share a flag, so
 * the first press wins and later ones do nothing unless accepting throws.
 */
#include "player_data/api/cloud_save_restore_view_model.h"

#include <algorithm>

#include "kit/views/i_ui_service.h"
#include "player_data/api/i_cloud_save_service.h"

namespace Corvane {

CloudSaveRestoreUIViewModel::CloudSaveRestoreUIViewModel(Engine::Container& container,
                                                         int64_t cloudDataTimestampMs,
                                                         SnapshotPtr cloudSnapshot)
    : CloudSaveRestoreUIViewModel(cloudDataTimestampMs, std::move(cloudSnapshot)) {
  Inject(container);
}

void CloudSaveRestoreUIViewModel::Construct(Ref<IUIService> uiService, Ref<IProgressService> progressService,
                                            Ref<ICloudSaveService> cloudSaveService) {
  _uiService = std::move(uiService);
  _progressService = std::move(progressService);
  _cloudSaveService = std::move(cloudSaveService);
}

DateTime CloudSaveRestoreUIViewModel::CloudDataDate() const {
  // The time comes with the cloud copy, so it is clamped to what DateTime can show.
  return DateTime(std::chrono::milliseconds(
      std::clamp(_cloudDataTimestampMs, ToUnixMilliseconds(MinDateTime), ToUnixMilliseconds(MaxDateTime))));
}

void CloudSaveRestoreUIViewModel::OnAcceptPressed() {
  if (!std::exchange(_isAnswering, true)) AcceptAsync().Forget();
}

Task<> CloudSaveRestoreUIViewModel::AcceptAsync() {
  try {
    bool restored = false;
    // Saves are enabled first, which also finds a provider. If that fails, nothing is imported,
    // and the popup still closes with false.
    if ((co_await _cloudSaveService->EnableAsync()).Success)
      restored = (co_await _cloudSaveService->RestoreAsync(_cloudSnapshot)).Success;
    Finish(restored);
  } catch (...) {
    _isAnswering = false;  // The player must still be able to decline.
    throw;
  }
}

void CloudSaveRestoreUIViewModel::OnDeclinePressed() {
  if (std::exchange(_isAnswering, true)) return;
  // Marks the offered copy as seen, so it no longer counts as newer.
  _cloudSaveService->DeclineRestore(_cloudDataTimestampMs);
  Finish(false);
}

void CloudSaveRestoreUIViewModel::Finish(bool restored) {
  _onResult.OnNext(restored);
  _uiService->CloseViewAsync(this).Forget();
}

}  // namespace Corvane
