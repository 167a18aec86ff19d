/*
 * Declares local versions of three services: product analytics, attribution and social events.
 * Each class joins StandIn, which supplies the name, the modes and the recording, to the interface
 * that callers use. The modes matter only to the calls that answer, GetCampaign and Init; the
 * others record in the same way whatever the mode.
 */
#pragma once

#include "sdk/attribution.h"
#include "sdk/local/stand_in.h"
#include "sdk/product_analytics.h"
#include "sdk/social_events.h"

// These only record what they are sent. Keys and app tokens are left out of the record.
namespace Sdk {

class LocalProductAnalytics : public StandIn, public IProductAnalytics {
 public:
  // Nothing in this class answers its caller, so there is no behaviour to vary and SetMode accepts
  // only "ok".
  LocalProductAnalytics() : StandIn("product_analytics", {"ok"}) {}

  void Activate(const std::string& apiKey, bool logs) override;
  void ReportEvent(const std::string& name, const std::string& jsonObject) override;
  void ReportRevenue(int64_t priceMicros, const std::string& currency) override;
  void ReportAdRevenue(const AdRevenue& revenue) override;
  void SendEventsBuffer() override { Record("SendEventsBuffer"); }
};

// The install is organic, except in the mode "campaign".
class LocalAttribution : public StandIn, public IAttribution {
 public:
  static constexpr auto Campaign = "local_campaign";

  // The first mode listed is the default, so GetCampaign gives no campaign until the mode is
  // changed. Putting "campaign" first would change every run.
  LocalAttribution() : StandIn("attribution", {"ok", "campaign", "silent"}) {}

  void Start(const AttributionConfig& config, bool allowSuppressLogLevel) override;
  void GetCampaign(std::function<void(std::optional<std::string>)> onResult) override;
  void TrackEvent(const Event& event) override;
  void TrackAdRevenue(const AdRevenue& revenue) override;
  void TrackThirdPartySharing(const std::string& partner, const TextParameters& granularOptions) override;
  void ProcessDeeplink(const std::string& url) override { Record("ProcessDeeplink", Args()("url", url)); }
};

class LocalSocialEvents : public StandIn, public ISocialEvents {
 public:
  LocalSocialEvents() : StandIn("social", {"ok", "silent"}) {}

  bool IsInitialized() const override { return _isInitialized; }
  void Init(std::function<void()> onComplete, std::function<void(bool)> onHide) override;
  void ActivateApp() override { Record("ActivateApp"); }
  void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                   const TextParameters& parameters) override;
  void LogPurchase(double amount, const std::string& currency, const TextParameters& parameters) override;

 private:
  // Turns true when Init is answered and is not reset afterwards. An Init made in the mode
  // "silent" leaves it as it was.
  bool _isInitialized = false;
};

}  // namespace Sdk
