/*
 * Opens stock views over a board or during a scene change and checks what they block, show and
 * follow. Where a test needs a view's controls, the builder fills the references while it builds,
 * and the model shared with the view then drives it from outside.
 */
#include "kit/kit.h"
#include "kit/shell/custom_cursor_service.h"
#include "kit/views/close_popup_view.h"
#include "kit/views/custom_cursor_view.h"
#include "kit/views/no_internet_view.h"
#include "kit/views/scene_loading_view.h"
#include "puzzle/api/i_input_core_system.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "support/board_test.h"

namespace Lexora {
namespace {

using namespace Kit;
using StockViews = BoardTest;

TEST_F(StockViews, TheCloseOnlyPopupHoldsTheBoardUntilItIsClosed) {
  OpenLevel(4);
  const auto build = [](Node& parent) {
    Ref<ButtonControl> close;
    // Popup must fill close before Add reads it, and the call chain sets that order.
    return Popup(parent, {.title = Fixed("Note"), .close = &close}, Label(Fixed("Read me"), TextStyle::Body))
        .Add<ClosePopupView>(close);
  };
  const Task<> shown = Get<IUIService>().OpenViewAwaitable(build, std::make_shared<ClosePopupViewModel>());
  EXPECT_TRUE(game->Board().blocked);
  Tap("Close");
  EXPECT_TRUE(shown.IsDone());
  EXPECT_FALSE(game->Board().blocked);
}

TEST_F(StockViews, TheFillLoadingScreenGrowsFromItsLeftEndAndNeverBack) {
  OpenLevel(4);
  ManualSceneLoadingUIView::Controls c;
  const auto build = [&c](Node& parent) {
    const Widget bar = Box({640, 52}, Box({40, 38}).At(Anchor::Left, {27, 0}).Bind(&c.empty),
                           Box({626, 38}).Bind(&c.filled), Widget().Plate("BarFill").Bind(&c.fill));
    return Screen(parent, Layer::Loading, Backdrop(), bar.Plate("BarTrack").Bind(&c.loadingPart))
        .Add<ManualSceneLoadingUIView>(c);
  };
  const auto model = std::make_shared<SceneLoadingUIViewModel>();
  Get<IUIService>().OpenViewAsync(build, model).Forget();

  const auto leftOf = [](const Node& node) { return node.Position().x - node.Size().x / 2; };
  // The width runs from the 40 of the empty part to the full 626: at 0.5 it is 40 + 0.5 * 586 =
  // 333. A smaller 0.2 leaves it there, and 3 counts as 1.
  for (const auto [progress, width] : {std::pair{0.5f, 333}, {0.2f, 333}, {3.f, 626}}) {
    model->SetProgressCallback.OnNext(progress, 0.2f);
    game->Wait(0.3);
    EXPECT_NEAR(c.fill->Size().x, width, 0.01) << progress;
    EXPECT_NEAR(leftOf(*c.fill), leftOf(*c.empty), 0.01) << progress;
  }
  model->IsLoadingVisible.SetValue(false);
  EXPECT_FALSE(c.loadingPart->ActiveSelf());
}

TEST_F(StockViews, TheCursorFollowsEachNewLevelScene) {
  Get<CustomCursorSettings>() = {};
  // The second visit checks that the cursor listens to the input of the new level and not to that
  // of the one that ended.
  for (int visit = 0; visit < 2; ++visit) {
    OpenLevel(4);
    ASSERT_TRUE(IsOpen("CustomCursorUIView"));
    IUIService& ui = Get<IUIService>();
    // Looked up anew on each visit. The cursor is read again after the level ends, so its view
    // must last into the menu.
    const Node& cursor = *ui.TryGetView(*ui.TryGetModel<CustomCursorUIViewModel>())->GetNode().Children()[0];
    const auto looksPressed = [&] { return cursor.Children()[1]->ActiveSelf(); };

    IInputCoreSystem& input = Get<IInputCoreSystem>();
    EXPECT_FALSE(looksPressed());
    input.SetIsSimulated(true);
    input.StartInput({400, 900}, true);
    game->Step();
    EXPECT_TRUE(looksPressed());
    EXPECT_EQ(cursor.Position(), Vec2(400, 900));

    Get<ILevelExecutionCoreSystem>().ExitLevel(LevelEndReason::Quit);
    ASSERT_TRUE(WaitForView("StartMenuUIView"));
    EXPECT_FALSE(looksPressed());
  }
}

TEST_F(StockViews, OpenInAnyFrameOfASceneChange) {
  OpenLevel(4);
  Get<ILevelExecutionCoreSystem>().ExitLevel(LevelEndReason::Quit);
  IUIService& ui = Get<IUIService>();
  EXPECT_TRUE(game->WaitUntil([&] {
    // Each check opens and closes a fresh popup until the menu is up. The tasks are not awaited,
    // so the popups overlap with the change of scene.
    const auto model = std::make_shared<NoInternetUIViewModel>();
    ui.OpenViewAsync(&BuildNoInternetPopup, model, {}, {.tryUseFade = false}).Forget();
    ui.CloseViewAsync(model, {}, false).Forget();
    return IsOpen("StartMenuUIView");
  }));
}

}  // namespace
}  // namespace Lexora
