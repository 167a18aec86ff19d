/*
 * Joins StandIn to the app analytics interface, where the dependency check is the one call that
 * gives an answer.
 */
#pragma once

#include "sdk/app_analytics.h"
#include "sdk/local/stand_in.h"

namespace Sdk {

// In the mode "fail" the SDK cannot start.
class LocalAppAnalytics : public StandIn, public IAppAnalytics {
 public:
  // There is no "silent" here, so the dependency check is answered in both modes.
  LocalAppAnalytics() : StandIn("app_analytics", {"ok", "fail"}) {}

  Task<DependencyStatus> CheckAndFixDependenciesAsync() override;
  void SetAnalyticsCollectionEnabled(bool enabled) override;
  void SetConsent(const std::vector<ConsentSetting>& settings) override;
  void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;
};

}  // namespace Sdk
