#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/lifecycle/initializable.h"
#include "liveops/api/i_live_ops.h"

namespace Lexora::LiveOps {

class LiveOpsIconLayout;
struct LiveOpsSettings;

// Owns every live-op, made at start-up in the order of the settings.
class ILiveOpsService : public virtual IService {
 public:
  virtual LiveOpsSettings& Settings() const = 0;
  virtual const std::vector<std::shared_ptr<ILiveOps>>& LiveOps() const = 0;

  template <class T>
  Ref<T> GetLiveOps() const {
    for (const auto& liveOps : LiveOps()) {
      if (auto* found = dynamic_cast<T*>(liveOps.get())) return Ref<T>(found);
    }
    return {};
  }
  Ref<ILiveOps> GetLiveOps(const std::string& name) const;

  // Prepare, place the icons, show the pending progress, then the popups. Without a layout no
  // icon is made. Once `token` is cancelled, or the layout is gone, the pass ends at its next step.
  // Each live-op's popups wait for `beforePopups`, when given.
  virtual Task<> UpdateLiveOps(Ref<LiveOpsIconLayout> layout, bool debug, bool forceVisualDelay,
                               CancellationToken token = {}, std::function<Task<>()> beforePopups = {}) = 0;
};

}  // namespace Lexora::LiveOps
