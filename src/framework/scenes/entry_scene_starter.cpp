/*
 * Brings the game from launch to its first scene in two tasks that run side by side. One, begun on
 * creation, initialises the services and applies the start actions; the other, begun on start,
 * puts up the loading screen and waits. They meet at _isInitialized, which the first sets and the
 * second polls. Both carry the component's destroy token.
 */
#include "framework/scenes/entry_scene_starter.h"

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "framework/lifecycle/initializables_container.h"
#include "framework/system/game_start_settings.h"

namespace Corvane {

void EntrySceneStarter::Construct(Ref<Container> injectionContainer, Ref<ServicesContainer> servicesContainer,
                                  Ref<ISceneManagementService> sceneManagementService) {
  // What the start actions create outlives this scene, and so must its container.
  _injectionContainer = injectionContainer->Parent();
  _servicesContainer = servicesContainer;
  _sceneManagementService = sceneManagementService;
  if (_data.sceneSelector) _data.sceneSelector->Inject(*_injectionContainer);
}

Task<> EntrySceneStarter::InstallServicesAsync(CancellationToken token) {
  co_await _servicesContainer->InitializeAsync(token);
  // Each service has stored what it made of damage to the preferences, such as the cloud's offer.
  Preferences::Get().ForgetDamage();
  // Actions run in list order, each injected just before it is applied, so an action can rely on
  // the services and on the actions ahead of it.
  for (const auto& action : _data.startActions) {
    action->Inject(*_injectionContainer);
    action->Apply();
  }
  // Set last, since it lets EnterAsync go on to the first scene.
  _isInitialized = true;
}

void EntrySceneStarter::OnStart() {
  Application::SetTargetFrameRate(_data.startSettings->FrameRate);
  const bool verbose = Application::IsDevelopmentBuild || _data.startSettings->Debug;
  Logger::Get().SetFilter(verbose ? LogLevel::Info : LogLevel::Assertion);
  EnterAsync(DestroyToken()).Forget();
}

Task<> EntrySceneStarter::EnterAsync(CancellationToken token) {
  // Comes before the wait, so that the screen covers the initialisation.
  if (_data.autoLoadSceneOnStart) co_await _sceneManagementService->CreateLoadingScreen(token, true);
  co_await WaitUntil([this] { return _isInitialized; }, token);
  if (!_data.autoLoadSceneOnStart) co_return;
  // The selector outranks the fixed first scene, and is asked only now that the services are
  // ready.
  const FirstScene next = _data.sceneSelector ? _data.sceneSelector->GetNextScene() : _data.firstScene;
  _sceneManagementService->LoadSceneAsync(next.scene, token, next.manualLoadingClose, true).Forget();
}

}  // namespace Corvane
