/*
 * Declares the components that start the level scene and the menu scene. Both get their scene
 * context and templates in the constructor and their services later through Construct, which has
 * to run before either starts. The level starter launches itself from OnStart, while the menu
 * starter waits for its base class to report that the services are ready.
 */
#pragma once

#include "engine/scene/scenes.h"
#include "framework/scenes/scene_starter.h"
#include "kit/views/ui_view.h"

namespace Corvane {
class CoreSystemsContainer;
class IAdsService;
class IAudioService;
class IHapticService;
class IIapService;
class IProgressService;
class ISceneContextsService;
class ISceneManagementService;
class IUIService;
}  // namespace Corvane

namespace Lexora {

class IGameGenericService;
class ILevelExecutionCoreSystem;

// Brings the level scene's systems up and starts the player's level.
class CoreSceneStarter : public Component {
 public:
  // The context is given here and not injected, because StartAsync later registers this very
  // object under the scene's name.
  explicit CoreSceneStarter(SceneContext& context) : _coreSceneContext(context) {}

  INJECT_CONSTRUCT
  void Construct(Ref<ServicesContainer> servicesContainer, Ref<CoreSystemsContainer> coreSystemsContainer,
                 Ref<ISceneContextsService> sceneContextsService,
                 Ref<ILevelExecutionCoreSystem> levelExecutionCoreSystem,
                 Ref<IProgressService> progressService, Ref<IAudioService> audioService);

 protected:
  // OnStart cannot wait, so the coroutine is let go. Its token is that of the application's exit,
  // not one that ends with this component.
  void OnStart() override { StartAsync(Application::ExitToken()).Forget(); }
  void OnDestroy() override;

 private:
  // Uses the injected references without checks, so it relies on Construct having run.
  Task<> StartAsync(CancellationToken token);

  Ref<SceneContext> _coreSceneContext;
  Ref<ServicesContainer> _servicesContainer;
  Ref<CoreSystemsContainer> _coreSystemsContainer;
  Ref<ISceneContextsService> _sceneContextsService;
  Ref<ILevelExecutionCoreSystem> _levelExecutionCoreSystem;
  Ref<IProgressService> _progressService;
  Ref<IAudioService> _audioService;
};

// Opens the home screen, or sends a new player straight into the first level.
class MenuSceneStarter : public SceneStarter {
 public:
  // Without a debug panel the Debug switch opens nothing.
  MenuSceneStarter(SceneContext& context, ViewTemplate menuUIView, ViewTemplate menuDebugUIView = {})
      : _menuUIView(std::move(menuUIView)),
        _menuDebugUIView(std::move(menuDebugUIView)),
        _sceneContext(context) {}

  // Also injects the base class from the container it receives, which is why the container itself
  // is a parameter.
  INJECT_CONSTRUCT
  void Construct(Ref<Container> container, Ref<IProgressService> progressService,
                 Ref<ISceneManagementService> sceneManagementService, Ref<IUIService> uiService,
                 Ref<IAudioService> audioService, Ref<ISceneContextsService> sceneContextsService,
                 Ref<IHapticService> hapticService, Ref<IAdsService> adsService, Ref<IIapService> iapService,
                 Ref<IGameGenericService> gameGenericService);

  // Reads the stored progress afresh with each call and changes nothing, so the answer can differ
  // once a level has been started or saved.
  bool ShouldStartTutorial() const;

 protected:
  // Takes the place of OnStart in the level starter: the work here needs services that are already
  // initialized.
  void OnServicesInitialized() override;

 private:
  // The returning player's path; the loading screen stays up until the home view has opened.
  Task<> OpenHomeAsync();

  ViewTemplate _menuUIView;
  // May be empty, and is tested before use.
  ViewTemplate _menuDebugUIView;
  Ref<SceneContext> _sceneContext;
  Ref<IProgressService> _progressService;
  Ref<ISceneManagementService> _sceneManagementService;
  Ref<IUIService> _uiService;
  Ref<IAudioService> _audioService;
  Ref<ISceneContextsService> _sceneContextsService;
  Ref<IHapticService> _hapticService;
  Ref<IAdsService> _adsService;
  Ref<IIapService> _iapService;
  Ref<IGameGenericService> _gameGenericService;
};

}  // namespace Lexora
