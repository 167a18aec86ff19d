/*
 * Runs a menu that shows level progress and starts the level scene, and a level scene that brings
 * its systems up in order. Both get their services through Construct, which must run before the
 * other methods use them. Both read the completed count from the progress service.
 */
#include "kit/shell/minimal_scene_starters.h"

#include "engine/ui/text.h"
#include "framework/core_systems/core_systems_installer.h"
#include "framework/progress/progress_keys.h"
#include "framework/scenes/scene_settings.h"
#include "kit/audio/i_audio_service.h"
#include "kit/audio/i_haptic_service.h"
#include "kit/views/i_ui_service.h"
#include "kit/views/scene_loading_view.h"

namespace Corvane {

void MenuSceneStarter::Inject(Container& container) {
  // The base's injection has to be called here, since this override replaces it.
  SceneStarter::Inject(container);
  container.Invoke(*this, &MenuSceneStarter::Construct);
}

void MenuSceneStarter::Construct(Ref<IProgressService> progressService,
                                 Ref<ISceneManagementService> sceneManagementService,
                                 Ref<IUIService> uiService) {
  _progressService = std::move(progressService);
  _sceneManagementService = std::move(sceneManagementService);
  _uiService = std::move(uiService);
}

void MenuSceneStarter::OnServicesInitialized() {
  const int completed = GetLevelProgress(*_progressService);
  _controls.prevLevelText->SetText(std::to_string(completed));
  // With 12 levels completed the labels read 12 and 13. A plain + 1 would overflow at the largest
  // int.
  _controls.currentLevelText->SetText(std::to_string(SaturatingAdd(completed, 1)));
  Own(_controls.startLevelButton->OnClick().Subscribe([this] { StartLevel(); }));
}

void MenuSceneStarter::StartLevel() const {
  // Neither task is awaited, so the load is requested without waiting for the views to close. The
  // loading view is left out of the closing.
  _uiService->CloseAllViewsExcept<SceneLoadingUIViewModel>({}, false).Forget();
  _sceneManagementService->LoadSceneAsync(SceneName::Core, {}, false, true).Forget();
}

void CoreSceneStarter::Construct(Ref<ServicesContainer> servicesContainer,
                                 Ref<CoreSystemsContainer> coreSystemsContainer,
                                 Ref<ISceneContextsService> sceneContextsService,
                                 Ref<IProgressService> progressService, Ref<IAudioService> audioService,
                                 Ref<IHapticService> hapticService) {
  _servicesContainer = std::move(servicesContainer);
  _coreSystemsContainer = std::move(coreSystemsContainer);
  _sceneContextsService = std::move(sceneContextsService);
  _progressService = std::move(progressService);
  _audioService = std::move(audioService);
  _hapticService = std::move(hapticService);
}

// The count of completed levels serves as a zero-based index: after 12 levels it gives 12, the
// level that the menu shows as 13.
int CoreSceneStarter::GetStartLevelIndex() const { return GetLevelProgress(*_progressService); }

Task<> CoreSceneStarter::InstallSceneAsync(CancellationToken token) {
  co_await _servicesContainer->InitializeAsync(token);
  co_await _coreSystemsContainer->InitializeAsync(token);
  // Announced only after both containers are up, because listeners use the context: the cursor
  // service looks for IUICoreSystem in its container.
  _sceneContextsService->AddInstalledSceneContext(SceneKeys::CORE, *_coreSceneContext);
  _audioService->InitializeMixer();
  _hapticService->SetHapticsActive(true, false);
}

void CoreSceneStarter::OnDestroy() {
  if (_coreSystemsContainer) _coreSystemsContainer->Release();
}

}  // namespace Corvane
