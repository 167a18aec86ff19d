/*
 * Opens the same popup twice and closes it twice, and checks that the awaitable task and the close
 * event follow the one view that was shown.
 */
#include "kit/views/i_ui_service.h"
#include "kit/views/no_internet_view.h"
#include "support/game_test.h"

namespace Lexora {
namespace {

using UIServiceTest = GameTest;

TEST_F(UIServiceTest, AwaitableOpenEndsWithItsViewAndAtOnceWhenDeclined) {
  Start();
  IUIService& ui = Get<IUIService>();
  const auto model = std::make_shared<NoInternetUIViewModel>();
  const Task<> shown = ui.OpenViewAwaitable(&BuildNoInternetPopup, model);
  // While the first popup is open a second is declined, and its task is done at once.
  EXPECT_TRUE(
      ui.OpenViewAwaitable(&BuildNoInternetPopup, std::make_shared<NoInternetUIViewModel>()).IsDone());

  Tap("Retry");
  game->Wait(1);
  EXPECT_FALSE(shown.IsDone());

  int closes = 0;
  const Subscription counting = ui.OnAfterCloseView().Subscribe(
      [&](const Ref<IUIViewModel>& closed) { closes += closed.Get() == model.get(); });
  // Two requests, but one close event.
  ui.CloseViewAsync(model).Forget();
  ui.CloseViewAsync(model).Forget();
  game->Wait(1);
  EXPECT_TRUE(shown.IsDone());
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(IsOpen("NoInternetUIView"));
}

}  // namespace
}  // namespace Lexora
