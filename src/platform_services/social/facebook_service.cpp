/*
 * Brings up the social SDK in a fixed order: check the setting, wait for the consent choice, start
 * the SDK, activate the app, then initialize the modules. Modules come last because they report
 * through the running SDK.
 */
#include "platform_services/social/facebook_service.h"

#include "engine/async/waits.h"
#include "engine/core/game_time.h"
#include "monetisation/api/ads_settings.h"
#include "monetisation/api/i_ads_service.h"
#include "platform_services/api/i_consent_service.h"
#include "platform_services/social/facebook_analytics_module.h"
#include "utility/async/task_utility.h"

namespace Corvane {
namespace {
constexpr float StartTimeoutSeconds = 10;

// Stops game time while the game is hidden and sets the scale to 1 when it is shown again.
void OnHideApplication(bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }
}  // namespace

FacebookService::FacebookService(std::vector<std::shared_ptr<ISocialModule>> modules)
    : _modules(std::move(modules)) {
  // Goes to the front because modules are initialized in list order.
  _modules.insert(_modules.begin(), std::make_shared<FacebookAnalyticsModule>());
}

void FacebookService::Construct(Ref<Container> container, Ref<Sdk::ISocialEvents> sdk,
                                Ref<IConsentService> consentService, Ref<IAdsService> adsService) {
  _container = container;
  _sdk = sdk;
  _consentService = consentService;
  _adsService = adsService;
}

Task<> FacebookService::OnInitializeAsync(CancellationToken) {
  if (!_adsService->Settings().AdsAnalyticsSettings->EnableMeta) co_return;
  // This wait has no time limit; the 10 seconds below count only from the moment consent is
  // resolved.
  co_await WaitUntil([this] { return _consentService->IsResolved().Value(); }, LifetimeCancellationToken());
  // The game starts without an SDK that is slow to answer.
  co_await TaskUtility::WaitAtMost(ActivateAsync(), StartTimeoutSeconds);
}

Task<> FacebookService::ActivateAsync() {
  // An SDK that is already running skips the start but still gets the activation and the modules.
  if (!_sdk->IsInitialized()) co_await StartSdkAsync();
  _sdk->ActivateApp();

  for (const auto& module : _modules) {
    module->Initialize(*_container);
    // Registered after Initialize, so only modules that got that far are disposed. The captured
    // shared pointer keeps the module alive until then.
    _disposables += Subscription([module] { module->Dispose(); });
  }
}

Task<> FacebookService::StartSdkAsync() {
  const CompletionSource<> started;
  // The callback holds its own copy of started, since this function returns before a late answer
  // arrives.
  _sdk->Init([started] { started.TrySetResult(); }, &OnHideApplication);
  return WithCancellation(started.GetTask(), LifetimeCancellationToken());
}

}  // namespace Corvane
