/*
 * Answers a conversion condition by finding the named live-op in the service's list and testing
 * its state, so Initialize has to run before Handle can return true.
 */
#pragma once

#include "liveops/api/i_live_ops_service.h"
#include "player_data/api/resource_conversion.h"

namespace Lexora::LiveOps {

// Holds while the live-op of the condition's name is running.
class LiveOpsActiveConditionHandler : public ResourceConversionConditionHandler<LiveOpsActiveCondition> {
 public:
  void Initialize(Container& container) override { _liveOpsService = container.Resolve<ILiveOpsService>(); }
  bool Handle(const LiveOpsActiveCondition& condition) override {
    if (!_liveOpsService) return false;
    for (const auto& liveOps : _liveOpsService->LiveOps()) {
      // The first match decides; a later entry of the same name is not looked at.
      if (liveOps->Name() == condition.LiveOpsName) return liveOps->Runtime().State == State::Active;
    }
    return false;
  }

 private:
  Ref<ILiveOpsService> _liveOpsService;
};

}  // namespace Lexora::LiveOps
