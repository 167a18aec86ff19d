/*
 * Starts the Firebase SDK, fetches and activates the remote configuration, and passes consent and
 * events on to analytics. Initialisation runs strictly in sequence: dependency check, fetch,
 * activation, then the wait for consent. An unavailable dependency, a failed fetch or a failed
 * activation is logged and loading still finishes, with an empty configuration if need be.
 * Analytics calls made before the dependency check has passed are dropped, not queued.
 */
#include "player_data/remote/firebase_service.h"

#include "engine/async/waits.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "platform_services/api/i_consent_service.h"
#include "utility/reactive/stream_utilities.h"

namespace Corvane {
namespace {
// Start-up waits for the fetch, so a server that never answers must not hold it for good.
constexpr float FetchTimeoutSeconds = 10;
}  // namespace

void FirebaseService::Construct(Ref<IConsentService> consentService, Ref<Sdk::IAppAnalytics> analytics,
                                Ref<Sdk::IRemoteConfig> nativeConfig,
                                Ref<Sdk::ICrashReporter> crashReporter) {
  _consentService = consentService;
  _analytics = analytics;
  _nativeConfig = nativeConfig;
  _crashReporter = crashReporter;
}

Task<> FirebaseService::OnInitializeAsync(CancellationToken) {
  co_await StartSdkAsync();
  // Subscribed after the SDK start, because UpdateConsentStatus does nothing while the SDK is
  // unavailable and an early answer would be lost.
  _disposables += OnceTrue(_consentService->IsResolved(),
                           [this] { UpdateConsentStatus(_consentService->IsPersonalized().Value()); });
}

Task<> FirebaseService::StartSdkAsync() {
  const Sdk::DependencyStatus status = co_await _analytics->CheckAndFixDependenciesAsync();
  if (status != Sdk::DependencyStatus::Available) {
    Log::Error("Could not resolve the remote settings' dependencies: {}", NameOf(status));
    // Loading still finishes, with no values, so that whoever waits for IsLoaded is not stuck and
    // readers fall back to their defaults.
    co_return OnConfigLoadingFinished(std::make_unique<EmptyRemoteConfiguration>());
  }
  _isFirebaseAvailable = true;
  _analytics->SetAnalyticsCollectionEnabled(true);
  _crashReporter->SetReportUncaughtExceptionsAsFatal(true);
  co_await FetchAsync();
  co_await ActivateAsync();
}

Task<> FirebaseService::FetchAsync() {
  const double start = Time::RealNow();
  try {
    co_await WithTimeout(_nativeConfig->FetchAsync(TimeSpan::zero()), FetchTimeoutSeconds);
    Log::Info("[RemoteConfig] Fetched in {:.3f} s", Time::RealNow() - start);
  } catch (const std::exception& error) {
    // The error goes no further, so that ActivateAsync still runs and IsLoaded is still set.
    Log::Error("[RemoteConfig] The fetch is incomplete: {}", error.what());
  }
}

Task<> FirebaseService::ActivateAsync() {
  if (const Sdk::FetchStatus status = _nativeConfig->LastFetchStatus(); status != Sdk::FetchStatus::Success) {
    Log::Error("[RemoteConfig] Remote data not loaded.\n{}", NameOf(status));
  }
  const double start = Time::RealNow();
  try {
    co_await _nativeConfig->ActivateAsync();
    Log::Info("[RemoteConfig] Activated in {:.3f} s", Time::RealNow() - start);
    // Qualified because inside this class the plain name means the RemoteConfiguration method.
    OnConfigLoadingFinished(std::make_unique<Corvane::RemoteConfiguration>(_nativeConfig->AllValues()));
  } catch (const std::exception& error) {
    Log::Error("[RemoteConfig] The activation failed: {}", error.what());
    OnConfigLoadingFinished(std::make_unique<EmptyRemoteConfiguration>());
  }
}

void FirebaseService::OnConfigLoadingFinished(std::unique_ptr<IRemoteConfiguration> configuration) {
  // Stored before the flag is raised, since a listener on IsLoaded may read RemoteConfiguration at
  // once.
  _configuration = std::move(configuration);
  _isLoaded.SetValue(true);
}

void FirebaseService::Crash() { throw std::runtime_error("Test crash, please ignore"); }

void FirebaseService::UpdateConsentStatus(bool isPersonalized) {
  if (!_isFirebaseAvailable) return;
  std::vector<Sdk::ConsentSetting> settings;
  // The one answer about personalisation is applied to all consent types alike.
  for (const auto& type : EnumMembers<Sdk::ConsentType>) settings.push_back({type.value, isPersonalized});
  _analytics->SetConsent(settings);
}

void FirebaseService::LogEvent(const std::string& name, const std::vector<Sdk::EventParameter>& parameters) {
  if (_isFirebaseAvailable) _analytics->LogEvent(name, parameters);
}

}  // namespace Corvane
