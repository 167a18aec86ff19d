#pragma once

#include <vector>

#include "platform_services/social/i_facebook_service.h"
#include "sdk/social_events.h"

namespace Corvane {

class IAdsService;
class IConsentService;

// Starts the social SDK and its reporters, if it is switched on, once the privacy choice is known.
class FacebookService : public Initializable, public IFacebookService {
 public:
  // The service's own reporter comes before these.
  explicit FacebookService(std::vector<std::shared_ptr<ISocialModule>> modules);

  INJECT_CONSTRUCT
  void Construct(Ref<Container> container, Ref<Sdk::ISocialEvents> sdk, Ref<IConsentService> consentService,
                 Ref<IAdsService> adsService);

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;

 private:
  Task<> ActivateAsync();
  Task<> StartSdkAsync();

  std::vector<std::shared_ptr<ISocialModule>> _modules;
  Ref<Container> _container;
  Ref<Sdk::ISocialEvents> _sdk;
  Ref<IConsentService> _consentService;
  Ref<IAdsService> _adsService;
};

}  // namespace Corvane
