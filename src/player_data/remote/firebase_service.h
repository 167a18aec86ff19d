/*
 * Declares the service that owns the loaded remote configuration and shares the SDK handles;
 * readers wait for IsLoaded before they take the configuration.
 */
#pragma once

#include "player_data/api/i_firebase_service.h"
#include "player_data/remote/remote_configuration.h"
#include "sdk/crash_reporter.h"
#include "sdk/remote_config.h"

namespace Corvane {

class IConsentService;

class FirebaseService : public Initializable, public IFirebaseService {
 public:
  INJECT_CONSTRUCT
  void Construct(Ref<IConsentService> consentService, Ref<Sdk::IAppAnalytics> analytics,
                 Ref<Sdk::IRemoteConfig> nativeConfig, Ref<Sdk::ICrashReporter> crashReporter);

  const ReactiveProperty<bool>& IsLoaded() const override { return _isLoaded; }
  // Null until loading finishes. The service keeps ownership, so the pointer must not be deleted
  // or outlive it.
  const IRemoteConfiguration* RemoteConfiguration() const override { return _configuration.get(); }
  void Crash() override;
  Ref<Sdk::IRemoteConfig> GetNativeConfig() const override { return _nativeConfig; }
  void UpdateConsentStatus(bool isPersonalized) override;
  // Tells that the SDK's dependencies are in place, which comes before the configuration is
  // loaded.
  bool IsInitializedDeprecated() const override { return _isFirebaseAvailable; }
  using IFirebaseService::LogEvent;
  void LogEvent(const std::string& name, const std::vector<Sdk::EventParameter>& parameters) override;

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;

 private:
  Task<> StartSdkAsync();
  Task<> FetchAsync();
  Task<> ActivateAsync();
  void OnConfigLoadingFinished(std::unique_ptr<IRemoteConfiguration> configuration);

  ReactiveProperty<bool> _isLoaded;
  std::unique_ptr<IRemoteConfiguration> _configuration;
  // Set by StartSdkAsync and not cleared again; UpdateConsentStatus and LogEvent do nothing while
  // it is false.
  bool _isFirebaseAvailable = false;
  Ref<IConsentService> _consentService;
  Ref<Sdk::IAppAnalytics> _analytics;
  Ref<Sdk::IRemoteConfig> _nativeConfig;
  Ref<Sdk::ICrashReporter> _crashReporter;
};

}  // namespace Corvane
