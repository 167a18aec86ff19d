#pragma once

#include "platform_services/api/i_analytics_service.h"
#include "sdk/product_analytics.h"

namespace Corvane {

// The provider over the product-analytics SDK. User properties ride along with every event.
class AppMetricaService : public Initializable, public IAnalyticsService {
 public:
  AppMetricaService(Ref<Sdk::IProductAnalytics> sdk, const std::string& apiKey, bool shouldEnableLogs)
      : _sdk(std::move(sdk)) {
    _sdk->Activate(apiKey, shouldEnableLogs);
  }

  // Without the user properties.
  static void LogEventStatic(Sdk::IProductAnalytics& sdk, const std::string& eventName,
                             const EventParams& details = {}) {
    sdk.ReportEvent(eventName, ToJsonObjectText(details));
  }

  const ReactiveProperty<std::string>& CampaignName() const override { return _noCampaign; }
  void LogEvent(const std::string& eventName, const EventParams& eventParams) override {
    EventParams payload = _globalParameters;
    Overwrite(payload, eventParams);
    LogEventStatic(*_sdk, eventName, payload);
  }
  void LogEvent(const std::string& eventName, int value) override { LogEvent(eventName, {{"value", value}}); }
  void SetUserProperty(const std::string& propertyName, int value) override {
    SetUserProperties({{propertyName, value}});
  }
  void SetUserProperty(const std::string& propertyName, const std::string& value, bool) override {
    SetUserProperties({{propertyName, value}});
  }
  void SetUserProperties(const EventParams& properties) override { Overwrite(_globalParameters, properties); }
  void FlushEvents() override { _sdk->SendEventsBuffer(); }
  void LogProgressionEvent(ProgressionState, const std::string&, const std::string&,
                           const std::string&) override {}
  void LogAdjustEvent(const EventParams&) override {}
  void SetCampaignName(const std::string&) override {}

 private:
  Ref<Sdk::IProductAnalytics> _sdk;
  EventParams _globalParameters;
  ReactiveProperty<std::string> _noCampaign;
};

}  // namespace Corvane
