/*
 * Turns a live-op's started, stage and finished signals into analytics events. The constructor
 * subscribes to the three signals, the handlers pass the live-op to the matching Log method, and
 * each of those builds a body from the run's record and hands it to LogEvent, which wraps it under
 * the live-op's name. The subscriptions stay in the bag until Dispose.
 */
#include "liveops/api/live_ops_analytics_module.h"

#include <chrono>
#include <stdexcept>

#include "platform_services/api/i_analytics_service.h"

namespace Lexora::LiveOps {

LiveOpsAnalyticsModuleBase::LiveOpsAnalyticsModuleBase(Container& container, Ref<ILiveOps> liveOps,
                                                       LiveOpsTimeUnit timeUnit)
    : _liveOps(std::move(liveOps)),
      _analyticsService(container.Resolve<IAnalyticsService>()),
      _timeUnit(timeUnit) {
  // The lambdas call virtual handlers, so a derived module can override one to add its own
  // parameters. They capture this, so the bag must be disposed before the module goes away.
  _disposables += _liveOps->OnStarted().Subscribe([this](const Ref<ILiveOps>& l) { OnStarted(l); });
  _disposables += _liveOps->OnStage().Subscribe([this](const Ref<ILiveOps>& l) { OnStage(l); });
  _disposables += _liveOps->OnFinished().Subscribe([this](const Ref<ILiveOps>& l) { OnFinished(l); });
}

int LiveOpsAnalyticsModuleBase::GetCompleteTime(const ILiveOps& liveOps) const {
  // Measured from the record's StartedAt, so moving the run's end time, which shifts the start,
  // changes the result too. The cast drops the remainder: 90 seconds give 1 minute, and 36 hours
  // give 1 day.
  const TimeSpan elapsed = Clock::UtcNow() - liveOps.Runtime().StartedAt;
  switch (_timeUnit) {
    case LiveOpsTimeUnit::Minutes:
      return Saturate<int>(std::chrono::duration_cast<std::chrono::minutes>(elapsed).count());
    case LiveOpsTimeUnit::Days:
      return Saturate<int>(std::chrono::duration_cast<std::chrono::days>(elapsed).count());
  }
  // Reached only by a unit that is neither minutes nor days.
  throw std::out_of_range("_timeUnit");
}

void LiveOpsAnalyticsModuleBase::LogStart(const ILiveOps& liveOps, const EventParams& extra) {
  EventParams body{{"Id", liveOps.Runtime().Id}};
  // Extra parameters follow the fixed ones, and a repeated key is not filtered out here.
  body.insert(body.end(), extra.begin(), extra.end());
  LogEvent("Start", std::move(body));
}

void LiveOpsAnalyticsModuleBase::LogStage(const ILiveOps& liveOps, const EventParams& extra) {
  EventParams body{{"Id", liveOps.Runtime().Id},
                   {"Stage", liveOps.Runtime().Inner},
                   {"CompleteTime", GetCompleteTime(liveOps)}};
  body.insert(body.end(), extra.begin(), extra.end());
  LogEvent("Stage", std::move(body));
}

void LiveOpsAnalyticsModuleBase::LogFinish(const ILiveOps& liveOps, const EventParams& extra) {
  EventParams body{{"Id", liveOps.Runtime().Id},
                   {"Stage", liveOps.Runtime().Inner},
                   {"CompleteTime", GetCompleteTime(liveOps)}};
  body.insert(body.end(), extra.begin(), extra.end());
  LogEvent("End", std::move(body));
}

void LiveOpsAnalyticsModuleBase::LogEvent(const std::string& eventType, EventParams body) {
  _analyticsService->LogEvent(
      "CommonData",
      {{"LiveOps", EventParams{{_liveOps->Name(), EventParams{{eventType, std::move(body)}}}}}});
}

}  // namespace Lexora::LiveOps
