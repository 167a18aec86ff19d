/*
 * Checks that the cursor and the small core and menu starters work without the full scenes. Open
 * registers a hand-built scene under a key, activates it and waits for the switch, which also ends
 * the scene before it.
 */
#include "engine/ui/text.h"
#include "framework/core_systems/core_systems_installer.h"
#include "framework/scenes/scene_services.h"
#include "kit/shell/custom_cursor_service.h"
#include "kit/shell/minimal_scene_starters.h"
#include "support/game_test.h"

namespace Lexora {
namespace {

struct BareSystem : Initializable, ICoreSystem {};

struct SceneStartersTest : GameTest {
  void Open(const std::string& key, SceneBuilder builder) {
    Scenes::Get().Register(key, std::move(builder));
    Scenes::Get().ActivateAsync(key).Forget();
    game->Wait(1);
  }
};

TEST_F(SceneStartersTest, TheCursorOpensInASceneWithoutAUICoreSystem) {
  Get<CustomCursorSettings>() = {};
  Start();
  EXPECT_TRUE(WaitForView("CustomCursorUIView"));
}

TEST_F(SceneStartersTest, TheBareStartersRunTheirScenesAndCoreSystemsEndWithTheirs) {
  Start();
  game->Wait(2);
  const auto system = std::make_shared<BareSystem>();
  Open("BareCore", [&](Node& root, SceneContext& context) {
    CoreSystemsInstaller::InstallBindings(context.GetContainer(),
                                          {CoreSystemsContainer::Entry::As<>(system)});
    root.Add<Corvane::CoreSceneStarter>(context);
  });
  EXPECT_TRUE(system->Initialized());

  // Kept outside the builder, which fills it by reference, so the test can reach the texts and the
  // button afterwards.
  Corvane::MenuSceneStarter::Controls controls;
  Open("BareMenu", [&](Node& root, SceneContext&) {
    controls = {root.AddChild().Add<Text>(), root.AddChild().Add<Text>(), root.Add<ButtonControl>()};
    root.Add<Corvane::MenuSceneStarter>(controls);
  });
  // The system was bound in the container of the core scene, so leaving that scene ended it.
  EXPECT_FALSE(system->Initialized());
  EXPECT_EQ(controls.currentLevelText->GetText(), "1");
  controls.startLevelButton->OnPointerClick({});
  EXPECT_TRUE(game->WaitUntil([] { return Scenes::Get().ActiveKey() == "Core"; }));
}

}  // namespace
}  // namespace Lexora
