/*
 * Records the app analytics calls with their arguments, and answers the dependency check according
 * to the mode.
 */
#include "sdk/local/analytics/local_app_analytics.h"

namespace Sdk {

Task<DependencyStatus> LocalAppAnalytics::CheckAndFixDependenciesAsync() {
  Record("CheckAndFixDependencies");
  // Failure is a returned status and not an exception, so the task completes normally in the mode
  // "fail" too.
  return Answer(
      [this] { return Mode() == "fail" ? DependencyStatus::UnavailableOther : DependencyStatus::Available; });
}

void LocalAppAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
  Record("SetAnalyticsCollectionEnabled", Args()("enabled", enabled));
}

void LocalAppAnalytics::SetConsent(const std::vector<ConsentSetting>& settings) {
  Args args;
  for (const auto& [type, granted] : settings) args(NameOf(type), granted);
  Record("SetConsent", args);
}

void LocalAppAnalytics::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
  Args values;
  for (const EventParameter& parameter : parameters) {
    // The lambda is generic so that each alternative of the variant is written as its own type,
    // without first being turned into text.
    std::visit([&](const auto& value) { values(parameter.name, value); }, parameter.value);
  }
  Record("LogEvent", Args()("name", name)("parameters", values.Document()));
}

}  // namespace Sdk
