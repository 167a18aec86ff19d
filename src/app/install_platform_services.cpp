#include "app/installers.h"
#include "platform_services/consent/consent_service.h"
#include "sdk/local/local_consent.h"

namespace Lexora {
namespace {

void InstallConsent(Composition& app) {
  app.StandIn<Sdk::IConsent>(std::make_shared<Sdk::LocalConsent>());
  const auto settings = app.Settings<ConsentSettings>("consent");
  app.List<IRemoteSerializable>().push_back(std::make_shared<ConsentSettingsSerializable>(settings));
  app.services.Add<IConsentService>(ServiceSlot::Consent, std::make_shared<ConsentService>(settings));
}

}  // namespace

void InstallPlatformServices(Composition& app) { InstallConsent(app); }

void InstallPlatformSystems(CoreSystems&, Container&) {}

}  // namespace Lexora
