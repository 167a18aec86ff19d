#include "app/game.h"

#include "app/installers.h"
#include "build_info.h"
#include "engine/render/rasterizer.h"
#include "engine/ui/rig_player.h"
#include "framework/lifecycle/services_installer.h"
#include "framework/scenes/scene_settings.h"
#include "framework/system/game_start_settings.h"
#include "kit/style.h"

namespace Lexora::Game {

namespace {

// What views load only when they open: a missing or broken file should stop the start, not a later screen.
void Preload() {
  for (const char* key : {LEXORA_ART}) Sprite::Art(key);
  for (const char* key : {LEXORA_RIGS}) RigPlayer rig(key);
  // These folders are read whole, so nothing else would notice a gap.
  for (const char* key : {LEXORA_STRINGS}) Assets::Read(fmt::format("strings/{}.json", key));
  for (const char* key : {LEXORA_THEMES}) Assets::Read(fmt::format("themes/{}.json", key));
  for (const auto style : {Kit::TextStyle::Heading, Kit::TextStyle::Body}) {
    Rasterizer::Get().FitText("Lexora", Kit::LookOf(style).format, CanvasSize);
  }
}

}  // namespace

const char* Version() { return LEXORA_VERSION; }

RuntimeOptions DefaultOptions() { return {.version = Version(), .assetsDir = Assets::FindRoot("lexora")}; }

void Install(Runtime& runtime, LaunchSwitches switches) {
  Preload();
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
  InstallLiveOps(app);
  InstallDebug(app);
  InstallFramework(app);
  InstallPlayerData(app);
  if (switches.debug) app.Settings<GameStartSettings>("start")->Debug = true;

  ServicesInstaller(
      app.services.InOrder([](ServiceSlot slot) { return slot < ServiceSlot::FirstConcurrent; }),
      app.services.InOrder([](ServiceSlot slot) { return slot >= ServiceSlot::FirstConcurrent; }))
      .InstallBindings(app.container);

  Scenes::Get().Register(SceneKeys::ENTRY, &BuildEntryScene);
  Scenes::Get().Register(SceneKeys::MENU, &BuildMenuScene);
  Scenes::Get().Register(SceneKeys::CORE, &BuildCoreScene);
}

void Start() { Scenes::Get().Open(SceneKeys::ENTRY); }

}  // namespace Lexora::Game
