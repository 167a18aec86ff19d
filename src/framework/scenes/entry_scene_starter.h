#pragma once

#include <memory>
#include <vector>

#include "framework/scenes/scene_services.h"

namespace Corvane {

class ServicesContainer;
struct GameStartSettings;

struct FirstScene {
  SceneName scene = SceneName::Menu;
  // The scene's own starter closes the loading screen.
  bool manualLoadingClose = false;
};

class ISceneSelector : public virtual Object {
 public:
  virtual FirstScene GetNextScene() = 0;
};

// Injected and applied once the services are initialised.
class IStartAction : public virtual Object {
 public:
  virtual void Apply() = 0;
};

// Initialises the services behind the loading screen, then loads the first scene.
class EntrySceneStarter : public Component {
 public:
  struct Data {
    FirstScene firstScene;
    std::shared_ptr<ISceneSelector> sceneSelector;
    bool autoLoadSceneOnStart = true;
    std::shared_ptr<GameStartSettings> startSettings;
    std::vector<std::shared_ptr<IStartAction>> startActions;
  };
  explicit EntrySceneStarter(Data data) : _data(std::move(data)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<Container> injectionContainer, Ref<ServicesContainer> servicesContainer,
                 Ref<ISceneManagementService> sceneManagementService);

 protected:
  void OnCreate() override { InstallServicesAsync(DestroyToken()).Forget(); }
  void OnStart() override;

 private:
  Task<> InstallServicesAsync(CancellationToken token);
  Task<> EnterAsync(CancellationToken token);

  Data _data;
  bool _isInitialized = false;
  Ref<Container> _injectionContainer;
  Ref<ServicesContainer> _servicesContainer;
  Ref<ISceneManagementService> _sceneManagementService;
};

}  // namespace Corvane
