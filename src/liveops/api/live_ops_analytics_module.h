#pragma once

#include <string>

#include "liveops/api/i_live_ops.h"
#include "platform_services/api/event_params.h"

namespace Corvane {
class IAnalyticsService;
}

namespace Lexora::LiveOps {

// Sends a live-op's start, stages and end as "CommonData" {"LiveOps": {name: {type: body}}}.
class LiveOpsAnalyticsModuleBase : public IDisposable {
 public:
  LiveOpsAnalyticsModuleBase(Container& container, Ref<ILiveOps> liveOps, LiveOpsTimeUnit timeUnit);
  virtual ~LiveOpsAnalyticsModuleBase() = default;

  void Dispose() override { _disposables.Dispose(); }
  // Whole units since the run started, towards zero.
  int GetCompleteTime(const ILiveOps& liveOps) const;

 protected:
  virtual void OnStarted(const Ref<ILiveOps>& liveOps) { LogStart(*liveOps, {}); }
  virtual void OnStage(const Ref<ILiveOps>& liveOps) { LogStage(*liveOps, {}); }
  virtual void OnFinished(const Ref<ILiveOps>& liveOps) { LogFinish(*liveOps, {}); }

  void LogStart(const ILiveOps& liveOps, const EventParams& extra);
  void LogStage(const ILiveOps& liveOps, const EventParams& extra);
  void LogFinish(const ILiveOps& liveOps, const EventParams& extra);
  void LogEvent(const std::string& eventType, EventParams body);

  Ref<ILiveOps> _liveOps;
  DisposableBag _disposables;
  Ref<IAnalyticsService> _analyticsService;
  LiveOpsTimeUnit _timeUnit;
};

// The module of a live-op of type T, made in its constructor and kept in its bag.
template <class T>
class LiveOpsAnalyticsModule : public LiveOpsAnalyticsModuleBase {
 public:
  LiveOpsAnalyticsModule(Container& container, T& liveOps, LiveOpsTimeUnit timeUnit)
      : LiveOpsAnalyticsModuleBase(container, Ref<ILiveOps>(&liveOps), timeUnit) {}

 protected:
  T& TypedLiveOps() const { return dynamic_cast<T&>(*_liveOps); }
};

}  // namespace Lexora::LiveOps
