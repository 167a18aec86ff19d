/*
 * Brings up the attribution SDK in a fixed order: deep links, the wait for consent, the consent
 * flags, then the start itself. The campaign name arrives later through a callback and is
 * published as a property. The tracking methods repackage their arguments as SDK events and keep
 * no state.
 */
#include "platform_services/attribution/attribution_service.h"

#include "engine/async/waits.h"
#include "engine/platform/device.h"
#include "platform_services/api/i_consent_service.h"
#include "utility/platform/platform_info.h"

namespace Corvane {

Task<> AttributionService::OnInitializeAsync(CancellationToken) {
  SubscribeDeepLinks();
  // The flags sent next are read once, so they must be final by now. The lifetime token ends the
  // wait together with the service.
  co_await WaitUntil([this] { return _consentService->IsResolved().Value(); }, LifetimeCancellationToken());
  SendDmaConsent();

  // A copy, so that the sandbox choice below leaves the stored settings unchanged.
  Sdk::AttributionConfig config = _settings;
  if (PlatformInfo::IsTestFlightOrSandboxReceipt()) config.Environment = Sdk::AttributionEnvironment::Sandbox;
  _sdk->Start(config, config.LogLevel == Sdk::AttributionLogLevel::Suppress);
  _sdk->GetCampaign([self = Ref(this)](const std::optional<std::string>& campaign) {
    // The answer can come after the service has gone, hence the check. No campaign becomes an
    // empty text.
    if (self) self->_campaignName.SetValue(campaign.value_or(""));
  });
}

void AttributionService::SubscribeDeepLinks() {
  _disposables +=
      Application::OnDeepLink().Subscribe([this](const std::string& url) { _sdk->ProcessDeeplink(url); });
  // The link that launched the application is handed over here, besides those that the
  // subscription brings.
  if (!Application::LaunchUrl().empty()) _sdk->ProcessDeeplink(Application::LaunchUrl());
}

void AttributionService::SendDmaConsent() {
  const auto flag = [](const ReactiveProperty<bool>& value) { return value.Value() ? "1" : "0"; };
  // One answer feeds both advertising flags: a player in the area who refused sends eea "1" and
  // "0" for the other two.
  const char* personalized = flag(_consentService->IsPersonalized());
  _sdk->TrackThirdPartySharing("google_dma", {{"eea", flag(_consentService->IsEurArea())},
                                              {"ad_personalization", personalized},
                                              {"ad_user_data", personalized}});
}

void AttributionService::TrackEvent(const std::string& eventToken,
                                    const Sdk::TextParameters& callbackParameters) {
  _sdk->TrackEvent({.token = eventToken, .callbackParameters = callbackParameters});
}

void AttributionService::TrackRevenue(const std::string& eventToken, double revenue,
                                      const std::string& isoCurrency, const std::string& productId,
                                      const Sdk::TextParameters& callbackParameters) {
  _sdk->TrackEvent(
      {eventToken, Sdk::IAttribution::Purchase{revenue, isoCurrency, productId}, callbackParameters});
}

}  // namespace Corvane
