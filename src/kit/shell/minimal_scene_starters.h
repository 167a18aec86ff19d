/*
 * Declares two scene starters that get their services by injection and differ in when they act.
 * The menu's waits for OnServicesInitialized, then fills its labels and listens to its button. The
 * level's begins installing in OnCreate and releases the core systems in OnDestroy.
 */
#pragma once

#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "framework/scenes/scene_starter.h"
#include "kit/views/ui_view.h"

// Ready-made starters for a bare menu and a bare level scene. The game's scenes have their own.
namespace Corvane {

class CoreSystemsContainer;
class IAudioService;
class IHapticService;
class IProgressService;
class ISceneContextsService;
class ISceneManagementService;
class IUIService;

// All three must be set, since the starter uses them without a check.
struct MenuSceneStarterControls {
  Ref<Text> prevLevelText;
  Ref<Text> currentLevelText;
  Ref<ButtonControl> startLevelButton;
};

class MenuSceneStarter : public ViewWith<SceneStarter, MenuSceneStarterControls> {
 public:
  using ViewWith::ViewWith;

  // Calls Construct itself, after the base's injection.
  void Inject(Container& container) override;
  void Construct(Ref<IProgressService> progressService, Ref<ISceneManagementService> sceneManagementService,
                 Ref<IUIService> uiService);

 protected:
  void OnServicesInitialized() override;

 private:
  void StartLevel() const;

  Ref<IProgressService> _progressService;
  Ref<ISceneManagementService> _sceneManagementService;
  Ref<IUIService> _uiService;
};

// Brings the core systems up and releases them with the scene. It starts no level.
class CoreSceneStarter : public Component {
 public:
  explicit CoreSceneStarter(SceneContext& coreSceneContext) : _coreSceneContext(coreSceneContext) {}

  INJECT_CONSTRUCT
  void Construct(Ref<ServicesContainer> servicesContainer, Ref<CoreSystemsContainer> coreSystemsContainer,
                 Ref<ISceneContextsService> sceneContextsService, Ref<IProgressService> progressService,
                 Ref<IAudioService> audioService, Ref<IHapticService> hapticService);

  // Needs Construct to have run, as it reads the progress service on each call.
  int GetStartLevelIndex() const;

 protected:
  // Nothing awaits the installation, so OnCreate can return before it has finished. Construct must
  // come first, because installing uses the services from its first step.
  void OnCreate() override { InstallSceneAsync(Application::ExitToken()).Forget(); }
  void OnDestroy() override;

 private:
  Task<> InstallSceneAsync(CancellationToken token);

  Ref<SceneContext> _coreSceneContext;
  Ref<ServicesContainer> _servicesContainer;
  Ref<CoreSystemsContainer> _coreSystemsContainer;
  Ref<ISceneContextsService> _sceneContextsService;
  Ref<IProgressService> _progressService;
  Ref<IAudioService> _audioService;
  Ref<IHapticService> _hapticService;
};

}  // namespace Corvane
