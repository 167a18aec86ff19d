#pragma once

#include "engine/scene/stage.h"
#include "framework/scenes/entry_scene_starter.h"
#include "framework/system/game_start_settings.h"
#include "framework/system/i_system_service.h"

namespace Corvane {

// With the debug switch on, puts the log console on screen for the rest of the run.
class DebugConsoleStartAction : public IStartAction {
 public:
  explicit DebugConsoleStartAction(Template<Component> consoleTemplate)
      : _template(std::move(consoleTemplate)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<ISystemService> systemService, Ref<Container> injectionContainer) {
    _systemService = std::move(systemService);
    _injectionContainer = std::move(injectionContainer);
  }

  void Apply() override {
    if (!_systemService->StaticSettings().Debug || !_template) return;
    _template(Stage::Get().CreatePersistentRoot("DebugConsole"))->GetNode().InjectTree(*_injectionContainer);
  }

 private:
  Template<Component> _template;
  Ref<ISystemService> _systemService;
  Ref<Container> _injectionContainer;
};

}  // namespace Corvane
