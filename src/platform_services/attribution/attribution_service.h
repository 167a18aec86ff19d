/*
 * Declares the service that stands between game code and the attribution SDK. Settings and SDK
 * come through the constructor, while the consent service is injected and must be there before
 * initialization, which waits on it. Tracking calls go on to the SDK.
 */
#pragma once

#include "platform_services/api/i_attribution_service.h"

namespace Corvane {

// A forward declaration is enough here; the source file includes the full interface.
class IConsentService;

using AttributionSettings = Sdk::AttributionConfig;

// Starts the attribution SDK once the player's privacy choice is known.
class AttributionService : public Initializable, public IAttributionService {
 public:
  AttributionService(AttributionSettings settings, Ref<Sdk::IAttribution> sdk)
      : _settings(std::move(settings)), _sdk(std::move(sdk)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IConsentService> consentService) { _consentService = std::move(consentService); }

  // Empty until the SDK has answered, and also when it answers that there is no campaign.
  const ReactiveProperty<std::string>& CampaignName() const override { return _campaignName; }
  void TrackEvent(const std::string& eventToken, const Sdk::TextParameters& callbackParameters) override;
  void TrackRevenue(const std::string& eventToken, double revenue, const std::string& isoCurrency,
                    const std::string& productId, const Sdk::TextParameters& callbackParameters) override;
  void TrackAdRevenue(const Sdk::IAttribution::AdRevenue& revenue) override { _sdk->TrackAdRevenue(revenue); }

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;

 private:
  void SubscribeDeepLinks();
  void SendDmaConsent();

  // The settings as configured; start-up adjusts its own copy.
  AttributionSettings _settings;
  Ref<Sdk::IAttribution> _sdk;
  ReactiveProperty<std::string> _campaignName;
  Ref<IConsentService> _consentService;
};

}  // namespace Corvane
