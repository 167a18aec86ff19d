#pragma once

#include "engine/core/clock.h"
#include "engine/reactive/subject.h"
#include "kit/views/ui_view.h"
#include "player_data/api/cloud_save_results.h"

namespace Corvane {

class ICloudSaveService;
class IProgressService;
class IUIService;

// The question whether to restore a cloud snapshot.
class CloudSaveRestoreUIViewModel : public IUIViewModel {
 public:
  CloudSaveRestoreUIViewModel(Engine::Container& container, int64_t cloudDataTimestampMs,
                              SnapshotPtr cloudSnapshot);
  // Its services then arrive when the view opens.
  CloudSaveRestoreUIViewModel(int64_t cloudDataTimestampMs, SnapshotPtr cloudSnapshot)
      : _cloudSnapshot(std::move(cloudSnapshot)), _cloudDataTimestampMs(cloudDataTimestampMs) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IUIService> uiService, Ref<IProgressService> progressService,
                 Ref<ICloudSaveService> cloudSaveService);

  DateTime CloudDataDate() const;
  const ProgressSnapshot* CloudSnapshot() const { return _cloudSnapshot.get(); }
  // Raised once: true when the snapshot has been restored.
  const Observable<bool>& OnResult() const { return _onResult; }
  IUIService& UIService() const { return *_uiService; }
  IProgressService& ProgressService() const { return *_progressService; }

  void OnAcceptPressed();
  void OnDeclinePressed();

 private:
  Task<> AcceptAsync();
  void Finish(bool restored);

  SnapshotPtr _cloudSnapshot;
  int64_t _cloudDataTimestampMs;
  Subject<bool> _onResult;
  // From the first press on. A decline during an accept would let the game start under the import.
  bool _isAnswering = false;
  Ref<IUIService> _uiService;
  Ref<ICloudSaveService> _cloudSaveService;
  Ref<IProgressService> _progressService;
};

}  // namespace Corvane
