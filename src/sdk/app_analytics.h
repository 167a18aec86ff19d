#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/enum_names.h"

namespace Sdk {

enum class DependencyStatus { Available, UnavailableOther };
ENUM_NAMES(DependencyStatus, Available, UnavailableOther)

enum class ConsentType { AdStorage, AnalyticsStorage, AdUserData, AdPersonalization };
ENUM_NAMES(ConsentType, AdStorage, AnalyticsStorage, AdUserData, AdPersonalization)

struct ConsentSetting {
  ConsentType type;
  bool granted;
};

struct EventParameter {
  std::string name;
  std::variant<int64_t, double, std::string> value;
};

// The app-analytics SDK. The remote configuration and the crash reporter come with it.
class IAppAnalytics : public virtual Engine::Object {
 public:
  static constexpr auto ValueParameter = "value";

  virtual Engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void SetConsent(const std::vector<ConsentSetting>& settings) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
};

}  // namespace Sdk
