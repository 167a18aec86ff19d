/*
 * Passes the application's quit event on to subscribers and binds the tick and event containers
 * that the initialisable groups need.
 */
#include "framework/lifecycle/engine_callbacks.h"

#include "engine/platform/device.h"
#include "engine/scene/stage.h"
#include "framework/lifecycle/ticks_container.h"

namespace Corvane {

void EngineCallbacks::OnCreate() {
  Own(Application::OnQuit().Subscribe([this] { _quit.OnNext(); }));
}

void GameCallbacksInstaller::InstallBindings(Container& container) {
  container.Bind<ITicksContainer>(std::make_shared<TicksContainer>());
  // The root is persistent so that the quit event still arrives after a scene change.
  container.Bind<IGameEventsContainer>(
      Stage::Get().CreatePersistentRoot("EngineCallbacks").Add<EngineCallbacks>().Lock());
}

}  // namespace Corvane
