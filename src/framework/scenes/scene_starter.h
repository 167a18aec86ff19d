#pragma once

#include "engine/platform/device.h"
#include "engine/scene/component.h"
#include "framework/lifecycle/initializables_container.h"

namespace Corvane {

// Sets a scene up on its first frame, once the project's services are ready.
class SceneStarter : public Component {
 public:
  // A subclass with a Construct of its own overrides Inject and calls this first.
  INJECT_CONSTRUCT
  void Construct(Ref<Container> container, Ref<ServicesContainer> servicesContainer) {
    InjectionContainer = std::move(container);
    _servicesContainer = std::move(servicesContainer);
  }

  Task<> StartSceneAsync(CancellationToken token) {
    co_await _servicesContainer->InitializeAsync(token);
    OnServicesInitialized();
  }

  Ref<Container> InjectionContainer;

 protected:
  void OnStart() override { StartSceneAsync(Application::ExitToken()).Forget(); }
  virtual void OnServicesInitialized() = 0;

 private:
  Ref<ServicesContainer> _servicesContainer;
};

}  // namespace Corvane
