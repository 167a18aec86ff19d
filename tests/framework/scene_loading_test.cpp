/*
 * Loads an empty scene through the scene service and checks how overlapping loads treat the scene
 * and its loading screen. The registered builder counts openings, so a load that was dropped shows
 * as a missing count.
 */
#include "engine/scene/scenes.h"
#include "framework/scenes/scene_services.h"
#include "support/game_test.h"

namespace Lexora {
namespace {

// Loads an empty scene, so that no starter touches the loading screen.
struct SceneLoadingTest : GameTest {
  void SetUp() override {
    Scenes::Get().Register("Meta", [this](Node&, SceneContext&) { ++openings; });
    Start();
    game->Wait(2);
  }
  Task<> Load(bool manualClose) {
    return Get<ISceneManagementService>().LoadSceneAsync(SceneName::Meta, {}, manualClose, true);
  }
  bool IsLoading() const { return IsOpen("SliderSceneLoadingUIView"); }

  int openings = 0;
};

TEST_F(SceneLoadingTest, ASecondLoadDuringTheFirstIsIgnoredAndTheScreenClosesByItself) {
  Load(false).Forget();
  game->Step();
  EXPECT_TRUE(IsLoading());
  // The ignored load returns a finished task, and its manual close has no effect on the first.
  EXPECT_TRUE(Load(true).IsDone());
  game->Wait(3);
  EXPECT_EQ(openings, 1);
  EXPECT_FALSE(IsLoading());
}

TEST_F(SceneLoadingTest, AScreenAskedForWhileTheLastOneClosesStillAppears) {
  Load(true).Forget();
  game->Wait(3);
  EXPECT_TRUE(IsLoading());
  // The closing must still be under way here, or the next load would not overlap it.
  ASSERT_FALSE(Get<ISceneManagementService>().CloseLoadingScreen({}).IsDone());
  Load(true).Forget();
  game->Wait(3);
  EXPECT_EQ(openings, 2);
  EXPECT_TRUE(IsLoading());
}

}  // namespace
}  // namespace Lexora
