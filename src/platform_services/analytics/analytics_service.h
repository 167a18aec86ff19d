#pragma once

#include <functional>

#include "platform_services/analytics/app_metrica_service.h"

namespace Corvane {

class IAttributionService;
class IProgressService;
class ISystemService;

// Only AppMetrica has a provider.
enum class AnalyticsType { Amplitude, GameAnalytics, AppMetrica };
ENUM_NAMES(AnalyticsType, Amplitude, GameAnalytics, AppMetrica)

struct AnalyticsSettings {
  std::string AdjustEventToken;
  Corvane::AnalyticsType AnalyticsType{};
  std::string AnalyticsKey;
  bool ShouldEnableLogs = false;

  void Bind(JsonFields& field) {
    field("AdjustEventToken", AdjustEventToken);
    field.Required("AnalyticsType", AnalyticsType);
    field("AnalyticsKey", AnalyticsKey);
    field("ShouldEnableLogs", ShouldEnableLogs);
  }
};

// The front end through which every feature reports. It also sends the launch and session events.
class AnalyticsService : public Initializable, public IAnalyticsService {
 public:
  explicit AnalyticsService(AnalyticsSettings settings) : _settings(std::move(settings)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<Sdk::IProductAnalytics> sdk, Ref<IProgressService> progressService,
                 Ref<ISystemService> systemService, Ref<IAttributionService> attributionService);

  static void LogEventStatic(Sdk::IProductAnalytics& sdk, const std::string& eventName,
                             const EventParams& details = {}) {
    AppMetricaService::LogEventStatic(sdk, eventName, details);
  }

  const ReactiveProperty<std::string>& CampaignName() const override { return _campaignName; }
  void LogEvent(const std::string& eventName, const EventParams& eventParams) override;
  void LogEvent(const std::string& eventName, int value) override;
  void SetUserProperty(const std::string& propertyName, int value) override;
  void SetUserProperty(const std::string& propertyName, const std::string& value, bool everywhere) override;
  void SetUserProperties(const EventParams& properties) override;
  void FlushEvents() override;
  void LogProgressionEvent(ProgressionState state, const std::string& progression01,
                           const std::string& progression02, const std::string& progression03) override;
  void LogAdjustEvent(const EventParams& properties) override;
  void SetCampaignName(const std::string& campaignName) override;

 protected:
  Task<> OnInitializeAsync(CancellationToken token) override;
  void OnRelease() override;

 private:
  void ApplyRemoteConfigName();
  void OnAttributed(const std::string& campaign);
  void OnFocusChanged(bool hasFocus);
  void SendOrDelay(std::function<void()> send);

  AnalyticsSettings _settings;
  ReactiveProperty<std::string> _campaignName;
  Ref<Sdk::IProductAnalytics> _sdk;
  Ref<IProgressService> _progressService;
  Ref<ISystemService> _systemService;
  Ref<IAttributionService> _attributionService;
  bool _isInitialized = false;
  std::vector<std::function<void()>> _delayedEvents;
  std::shared_ptr<IAnalyticsService> _innerService;
  // The A/B labels of every attribution event.
  EventParams _adjustParameters;
};

}  // namespace Corvane
