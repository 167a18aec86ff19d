#pragma once

#include <memory>
#include <vector>

#include "liveops/api/i_live_ops_service.h"
#include "liveops/api/live_ops_settings.h"

namespace Lexora::LiveOps {

// Makes every live-op of the settings at start-up, after the records, remote settings and the
// system's tick are ready, and runs the update pass.
class LiveOpsService : public Initializable, public ILiveOpsService {
 public:
  explicit LiveOpsService(std::shared_ptr<LiveOpsSettings> settings) : _settings(std::move(settings)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<Container> diContainer) { _diContainer = std::move(diContainer); }

  LiveOpsSettings& Settings() const override { return *_settings; }
  const std::vector<std::shared_ptr<ILiveOps>>& LiveOps() const override { return _liveOps; }
  Task<> UpdateLiveOps(Ref<LiveOpsIconLayout> layout, bool debug, bool forceVisualDelay,
                       CancellationToken token = {}, std::function<Task<>()> beforePopups = {}) override;

  // Handed to every visual update as its start point; nothing reads it yet.
  Ref<Node> ResourceEmitter;

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;
  void OnRelease() override;

 private:
  std::shared_ptr<LiveOpsSettings> _settings;
  Ref<Container> _diContainer;
  std::vector<std::shared_ptr<ILiveOps>> _liveOps;
};

}  // namespace Lexora::LiveOps
