#pragma once

#include "engine/reactive/subject.h"
#include "framework/lifecycle/initializable.h"
#include "sdk/app_analytics.h"

namespace Sdk {
class IRemoteConfig;
}

namespace Corvane {

class IRemoteConfiguration;

// Starts the app-analytics SDK and fetches the remote configuration, once per run.
class IFirebaseService : public virtual IService {
 public:
  virtual const ReactiveProperty<bool>& IsLoaded() const = 0;
  // Null until loaded.
  virtual const IRemoteConfiguration* RemoteConfiguration() const = 0;
  // Throws, to try the crash reporter.
  virtual void Crash() = 0;
  virtual Ref<Sdk::IRemoteConfig> GetNativeConfig() const = 0;
  virtual void UpdateConsentStatus(bool isPersonalized) = 0;

  // Events are dropped unless the SDK has started.
  virtual bool IsInitializedDeprecated() const = 0;
  virtual void LogEvent(const std::string& name, const std::vector<Sdk::EventParameter>& parameters = {}) = 0;
  void LogEvent(const std::string& name, int64_t value) {
    LogEvent(name, {{Sdk::IAppAnalytics::ValueParameter, value}});
  }
  void LogEvent(const std::string& name, double value) {
    LogEvent(name, {{Sdk::IAppAnalytics::ValueParameter, value}});
  }
};

}  // namespace Corvane
