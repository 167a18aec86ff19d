/*
 * Registers the services of the app's shell (system, network, scenes, generic modules, cursor) and
 * builds the entry scene that leads to the menu. InstallFramework works on the composition;
 * BuildEntryScene works on a scene's container and resolves the start settings that
 * InstallFramework loads, so it has to come later.
 */
#include "app/installers.h"
#include "engine/assets/string_tables.h"
#include "engine/platform/preferences.h"
#include "engine/ui/log_console.h"
#include "framework/lifecycle/engine_callbacks.h"
#include "framework/scenes/debug_console_start_action.h"
#include "framework/scenes/entry_scene_starter.h"
#include "framework/scenes/scene_contexts_service.h"
#include "framework/system/game_start_settings.h"
#include "framework/system/generic_service.h"
#include "framework/system/system_service.h"
#include "kit/shell/custom_cursor_service.h"
#include "kit/shell/network_service.h"
#include "kit/shell/scene_management_service.h"
#include "kit/views/no_internet_view.h"
#include "kit/views/scene_loading_view.h"
#include "monetisation/api/i_ads_service.h"
#include "screens/game_cursor_view.h"
#include "sdk/save_notices.h"
#include "utility/platform/debug_console_open_handler.h"
#include "utility/reactive/stream_utilities.h"

namespace Lexora {
namespace {

// Wraps a free function as a start action, so that it can stand in the starter's list.
class SaveNotices : public IStartAction {
 public:
  void Apply() override { Sdk::TellSaveNotices(); }
};

}  // namespace

void InstallFramework(Composition& app) {
  StreamProviderInitializer::Initialize();
  GameCallbacksInstaller::InstallBindings(app.container);

  // The serializable and the service get the same pointer, so what one changes the other sees. The
  // network and scene-loading settings below are dereferenced instead and have no serializable
  // here.
  const auto systemSettings = app.Settings<SystemSettings>("system");
  app.List<IRemoteSerializable>().push_back(std::make_shared<SystemSettingsSerializable>(systemSettings));
  app.services.Add<ISystemService>(
      ServiceSlot::System,
      std::make_shared<SystemService>(app.Settings<GameStartSettings>("start"), systemSettings));
  app.services.Add<INetworkService>(
      ServiceSlot::Network,
      std::make_shared<NetworkService>(&BuildNoInternetPopup, *app.Settings<NetworkSettings>("network")));

  app.services.Add<ISceneContextsService>(ServiceSlot::SceneContexts,
                                          std::make_shared<SceneContextsService>());
  app.services.Add<ISceneManagementService>(
      ServiceSlot::SceneManagement,
      std::make_shared<SceneManagementService>(&BuildSliderLoadingScreen,
                                               *app.Settings<SceneLoadingSettings>("scene_loading")));
  // This is the list that the extra-sale and custom-signals installers push their modules into.
  app.services.Add<IGenericService>(ServiceSlot::Generic,
                                    std::make_shared<GenericService>(app.List<IGenericServiceModule>()));
  app.services.Add<ICustomCursorService>(
      ServiceSlot::CustomCursor, std::make_shared<CustomCursorService>(
                                     &BuildCustomCursor, app.Settings<CustomCursorSettings>("cursor")));
}

void BuildEntryScene(Node& root, SceneContext& context) {
  // The ads service is resolved once, while the scene is built, so it must be bound by then. The
  // lambda keeps it for the banner callback.
  const auto buildConsole = [ads = context.GetContainer().Resolve<IAdsService>()](Node& parent) {
    const Ref<LogConsole> console = LogConsole::Build(parent);
    // The handler sits on the console's own node and refers to the console, so the console has to
    // be built first.
    console->GetNode().Add<DebugConsoleOpenHandler>(*console,
                                                    [ads](bool show) { return ads->ShowBanner(show); });
    return console;
  };
  // The console action is given its builder, not a console, so listing it here creates no nodes.
  root.Add<EntrySceneStarter>(EntrySceneStarter::Data{
      .firstScene = {.scene = SceneName::Menu, .manualLoadingClose = true},
      .startSettings = context.GetContainer().ResolveShared<GameStartSettings>(),
      .startActions = {std::make_shared<DebugConsoleStartAction>(buildConsole),
                       std::make_shared<SaveNotices>()},
  });
}

}  // namespace Lexora
