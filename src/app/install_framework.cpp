#include "app/installers.h"
#include "framework/lifecycle/engine_callbacks.h"
#include "framework/scenes/entry_scene_starter.h"
#include "framework/scenes/scene_contexts_service.h"
#include "framework/scenes/scene_management_service.h"
#include "framework/system/game_start_settings.h"
#include "framework/system/generic_service.h"
#include "ui/framework/scene_loading_view.h"

namespace Lexora {

void InstallFramework(Composition& app) {
  GameCallbacksInstaller::InstallBindings(app.container);
  app.Settings<GameStartSettings>("start");

  app.services.Add<ISceneContextsService>(ServiceSlot::SceneContexts,
                                          std::make_shared<SceneContextsService>());
  app.services.Add<ISceneManagementService>(
      ServiceSlot::SceneManagement,
      std::make_shared<SceneManagementService>(&BuildSliderLoadingScreen,
                                               *app.Settings<SceneLoadingSettings>("scene_loading")));
  app.services.Add<IGenericService>(ServiceSlot::Generic,
                                    std::make_shared<GenericService>(app.List<IGenericServiceModule>()));
}

void BuildEntryScene(Node& root, SceneContext& context) {
  root.Add<EntrySceneStarter>(EntrySceneStarter::Data{
      .firstScene = {.scene = SceneName::Menu, .manualLoadingClose = true},
      .startSettings = context.GetContainer().ResolveShared<GameStartSettings>(),
  });
}

}  // namespace Lexora
