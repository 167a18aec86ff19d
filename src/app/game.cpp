#include "app/game.h"

#include "app/installers.h"
#include "framework/lifecycle/services_installer.h"
#include "framework/scenes/scene_settings.h"

namespace Lexora::Game {

const char* Version() { return LEXORA_VERSION; }

RuntimeOptions DefaultOptions() { return {.version = Version(), .assetsDir = Assets::FindRoot("lexora")}; }

void Install(Runtime& runtime) {
  Composition app(runtime.ProjectContainer());
  app.container.Bind<Sdk::StandIns>(std::make_shared<Sdk::StandIns>());

  // Those that read a shared list come after those that add to it.
  InstallUi(app);
  InstallLocalization(app);
  InstallPuzzle(app);
  InstallBoard(app);
  InstallAds(app);
  InstallShop(app);
  InstallOffers(app);
  InstallPlatformServices(app);
  InstallTutorials(app);
  InstallFramework(app);
  InstallPlayerData(app);

  ServicesInstaller(
      app.services.InOrder([](ServiceSlot slot) { return slot < ServiceSlot::FirstConcurrent; }),
      app.services.InOrder([](ServiceSlot slot) { return slot >= ServiceSlot::FirstConcurrent; }))
      .InstallBindings(app.container);

  Scenes::Get().Register(k::Scenes::ENTRY, &BuildEntryScene);
  Scenes::Get().Register(k::Scenes::MENU, &BuildMenuScene);
  Scenes::Get().Register(k::Scenes::CORE, &BuildCoreScene);
}

void Start() { Scenes::Get().Open(k::Scenes::ENTRY); }

}  // namespace Lexora::Game
