#include "platform_services/analytics/analytics_service.h"

#include "framework/progress/monetisation_keys.h"
#include "framework/progress/progress_keys.h"
#include "framework/system/i_system_service.h"
#include "platform_services/api/i_attribution_service.h"
#include "utility/platform/preferences_utility.h"

namespace Corvane {

void AnalyticsService::Construct(Ref<Sdk::IProductAnalytics> sdk, Ref<IProgressService> progressService,
                                 Ref<ISystemService> systemService,
                                 Ref<IAttributionService> attributionService) {
  _sdk = sdk;
  _progressService = progressService;
  _systemService = systemService;
  _attributionService = attributionService;
}

Task<> AnalyticsService::OnInitializeAsync(CancellationToken token) {
  _campaignName.SetValue(GetCampaignName(*_progressService).value_or(""));
  if (_settings.AnalyticsType != AnalyticsType::AppMetrica) throw std::out_of_range("Unknown analytics type");
  _innerService =
      std::make_shared<AppMetricaService>(_sdk, _settings.AnalyticsKey, _settings.ShouldEnableLogs);
  _innerService->InitializeAsync(std::move(token)).Forget();

  const bool isFirstLaunch = PreferencesUtility::GetFirstLaunch().isFirstLaunch;
  ApplyRemoteConfigName();
  _disposables += _attributionService->CampaignName().Subscribe(
      [this](const std::string& campaign) { OnAttributed(campaign); });
  if (isFirstLaunch) {
    _innerService->LogEvent("LAUNCH_FIRST_TIME");
    SetVersion(*_progressService);
  }
  _disposables += _systemService->OnApplicationFocusChanged().Subscribe(
      [this](bool hasFocus) { OnFocusChanged(hasFocus); });
  OnFocusChanged(true);

  _isInitialized = true;
  for (const auto& send : std::exchange(_delayedEvents, {})) send();
  return {};
}

void AnalyticsService::OnRelease() {
  _isInitialized = false;
  _adjustParameters.clear();
  if (_innerService) _innerService->Release();
}

// A configuration is named "<test>_<group>".
void AnalyticsService::ApplyRemoteConfigName() {
  const std::string name = GetRemoteConfigName(*_progressService).value_or("default");
  _innerService->SetUserProperties({{"RemoteConfig", name}});
  const size_t split = name.rfind('_');
  _adjustParameters = {{"ab_test", name.substr(0, split)},
                       {"ab_group", split == std::string::npos ? "" : name.substr(split + 1)}};
}

void AnalyticsService::OnAttributed(const std::string& campaign) {
  if (campaign.empty()) return;
  _innerService->SetUserProperty("Attribution", campaign, false);
  SetCampaignName(campaign);
}

void AnalyticsService::OnFocusChanged(bool hasFocus) {
  if (hasFocus) {
    LogEvent("SESSION_START", EventParams());
    UpdateSessionsStarted(*_progressService);
  } else {
    LogEvent("SESSION_END", EventParams());
    FlushEvents();
  }
}

void AnalyticsService::SendOrDelay(std::function<void()> send) {
  if (_isInitialized) return send();
  _delayedEvents.push_back(std::move(send));
}

void AnalyticsService::LogEvent(const std::string& eventName, const EventParams& eventParams) {
  SendOrDelay([=, this] { _innerService->LogEvent(eventName, eventParams); });
}

void AnalyticsService::LogEvent(const std::string& eventName, int value) {
  SendOrDelay([=, this] { _innerService->LogEvent(eventName, value); });
}

void AnalyticsService::SetUserProperty(const std::string& propertyName, int value) {
  if (_isInitialized) _innerService->SetUserProperty(propertyName, value);
}

void AnalyticsService::SetUserProperty(const std::string& propertyName, const std::string& value,
                                       bool everywhere) {
  if (_isInitialized) _innerService->SetUserProperty(propertyName, value, everywhere);
}

void AnalyticsService::SetUserProperties(const EventParams& properties) {
  if (_isInitialized) _innerService->SetUserProperties(properties);
}

void AnalyticsService::FlushEvents() {
  if (_innerService) _innerService->FlushEvents();
}

void AnalyticsService::LogProgressionEvent(ProgressionState state, const std::string& progression01,
                                           const std::string& progression02,
                                           const std::string& progression03) {
  if (_innerService) _innerService->LogProgressionEvent(state, progression01, progression02, progression03);
}

void AnalyticsService::LogAdjustEvent(const EventParams& properties) {
  EventParams labelled = properties;
  Overwrite(labelled, _adjustParameters);
  Sdk::TextParameters texts;
  for (const auto& [name, value] : labelled) texts.push_back({name, value.Text()});
  _attributionService->TrackEvent(_settings.AdjustEventToken, texts);
}

void AnalyticsService::SetCampaignName(const std::string& campaignName) {
  Corvane::SetCampaignName(*_progressService, campaignName);
  _campaignName.SetValue(campaignName);
}

}  // namespace Corvane
