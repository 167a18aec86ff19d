/*
 * Starts the two scenes of the game, the level and the menu. The level scene initializes its
 * services and core systems in turn, sets up sound and frame rate, and then starts the level at
 * the stored progress. The menu scene does its common setup once its services are ready, then
 * either opens the home view or loads the level scene for a new player. The stored progress links
 * the two: the menu decides by it and the level scene starts from it.
 */
#include "puzzle/game/scene_starters.h"

#include "debug/api/menu_debug_view_model.h"
#include "framework/core_systems/core_systems_installer.h"
#include "framework/progress/progress_keys.h"
#include "framework/scenes/scene_services.h"
#include "framework/system/game_start_settings.h"
#include "kit/audio/i_audio_service.h"
#include "kit/audio/i_haptic_service.h"
#include "kit/views/i_ui_service.h"
#include "monetisation/api/i_ads_service.h"
#include "monetisation/api/i_iap_service.h"
#include "puzzle/api/i_game_generic_service.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "screens/api/menu_view.h"

namespace Lexora {
namespace {

constexpr int FrameRate = 60;
constexpr float MusicFadeIn = 0.5f;

}  // namespace

void CoreSceneStarter::Construct(Ref<ServicesContainer> servicesContainer,
                                 Ref<CoreSystemsContainer> coreSystemsContainer,
                                 Ref<ISceneContextsService> sceneContextsService,
                                 Ref<ILevelExecutionCoreSystem> levelExecutionCoreSystem,
                                 Ref<IProgressService> progressService, Ref<IAudioService> audioService) {
  _servicesContainer = servicesContainer;
  _coreSystemsContainer = coreSystemsContainer;
  _sceneContextsService = sceneContextsService;
  _levelExecutionCoreSystem = levelExecutionCoreSystem;
  _progressService = progressService;
  _audioService = audioService;
}

Task<> CoreSceneStarter::StartAsync(CancellationToken token) {
  // Both waits come before StartLevel, so systems that subscribe during their initialization are
  // listening when the level starts.
  co_await _servicesContainer->InitializeAsync(token);
  co_await _coreSystemsContainer->InitializeAsync(token);
  _sceneContextsService->AddInstalledSceneContext("Core", *_coreSceneContext);
  _audioService->WarmUpSources(true, false, true);
  Application::SetTargetFrameRate(FrameRate);
  _audioService->StartPlayMusic(AudioId::CoreBackgroundMusic, MusicFadeIn);
  // Kept last, because a level started earlier would run before the scene context and the audio
  // are in place.
  _levelExecutionCoreSystem->StartLevel(GetLevelProgress(*_progressService));
}

void CoreSceneStarter::OnDestroy() {
  // The reference is empty if the component is destroyed before Construct has run.
  if (_coreSystemsContainer) _coreSystemsContainer->Release();
}

void MenuSceneStarter::Construct(Ref<Container> container, Ref<IProgressService> progressService,
                                 Ref<ISceneManagementService> sceneManagementService,
                                 Ref<IUIService> uiService, Ref<IAudioService> audioService,
                                 Ref<ISceneContextsService> sceneContextsService,
                                 Ref<IHapticService> hapticService, Ref<IAdsService> adsService,
                                 Ref<IIapService> iapService, Ref<IGameGenericService> gameGenericService) {
  // This class has its own Construct, so the base starter gets its dependencies from the container
  // by this call.
  SceneStarter::Inject(*container);
  _progressService = progressService;
  _sceneManagementService = sceneManagementService;
  _uiService = uiService;
  _audioService = audioService;
  _sceneContextsService = sceneContextsService;
  _hapticService = hapticService;
  _adsService = adsService;
  _iapService = iapService;
  _gameGenericService = gameGenericService;
}

bool MenuSceneStarter::ShouldStartTutorial() const {
  IProgressService& progress = *_progressService;
  // All three must hold. A player still on level 0 who left it half played has save data, so they
  // get the home screen and not a fresh start.
  return GetTutorialProgress(progress) <= 0 && GetLevelProgress(progress) <= 0 && !HasLevelSaveData(progress);
}

void MenuSceneStarter::OnServicesInitialized() {
  _audioService->InitializeMixer();
  _audioService->WarmUpSources(false, false, true);
  _sceneContextsService->AddInstalledSceneContext("Menu", *_sceneContext);
  Application::SetTargetFrameRate(FrameRate);
  _audioService->StartPlayMusic(AudioId::BackgroundMusic, MusicFadeIn);

  // The lambda uses this object, so the subscriptions below go through Own rather than being left
  // loose.
  const auto vibrate = [this] { _hapticService->PlayHaptic(HapticType::LightImpact); };
  Own(_uiService->OnOpenPopup().Subscribe(vibrate));
  Own(_uiService->OnClosePopup().Subscribe(vibrate));
  Own(_iapService->OnPurchaseSuccess().Subscribe(vibrate));

  // Neither branch is awaited, since this method returns nothing; the scene work goes on after it
  // ends.
  if (!ShouldStartTutorial()) return OpenHomeAsync().Forget();
  // No popup opens on this path, so the haptic is played by hand.
  vibrate();
  // The level's start closes the loading screen.
  _sceneManagementService->LoadSceneAsync(SceneName::Core, {}, true, false).Forget();
}

Task<> MenuSceneStarter::OpenHomeAsync() {
  _adsService->ShowBanner(false);
  // Awaited so that the home view is there before the loading screen closes.
  co_await _uiService->OpenViewAsync(_menuUIView, std::make_shared<MenuUIViewModel>());
  // Needs both a panel template and the Debug setting. The panel is not awaited, so it cannot hold
  // up the closing of the loading screen.
  if (_menuDebugUIView && _gameGenericService->GameStartSettings().Debug) {
    _uiService->OpenViewAsync(_menuDebugUIView, std::make_shared<MenuDebugUIViewModel>()).Forget();
  }
  co_await _sceneManagementService->CloseLoadingScreen({});
}

}  // namespace Lexora
