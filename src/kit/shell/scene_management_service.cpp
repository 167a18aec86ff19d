/*
 * Shows a loading screen, loads a scene behind it and drives the bar. LoadSceneAsync opens the
 * screen if CreateLoadingScreen has not done so, passes load progress to the bar, then starts the
 * activation, which closes the screen unless the caller asked to do that. The view model marks an
 * open screen: it is set on open and cleared on close, and progress sent without it is dropped.
 */
#include "kit/shell/scene_management_service.h"

#include "engine/async/waits.h"
#include "engine/core/game_time.h"
#include "kit/views/i_ui_service.h"
#include "kit/views/scene_loading_view.h"

namespace Corvane {

Task<> SceneManagementService::CreateLoadingScreen(CancellationToken token, bool isLoadingVisible) {
  return OpenLoadingScreen(_settings.InitialProgress, _settings.InitialProgressTime, isLoadingVisible, token);
}

Task<> SceneManagementService::OpenLoadingScreen(float progress, float duration, bool isLoadingVisible,
                                                 CancellationToken token) {
  // The last screen holds the one slot of its model type until it has faded out.
  co_await WaitUntil([this] { return _pendingClose.IsDone(); }, token);
  if (!_sceneLoadingUIViewModel) {
    // Set before the open is awaited, so a second call in the meantime skips the open and just
    // moves the bar.
    _sceneLoadingUIViewModel = std::make_shared<SceneLoadingUIViewModel>();
    _sceneLoadingUIViewModel->IsLoadingVisible.SetValue(isLoadingVisible);
    co_await _uiService->OpenViewAsync(_sceneLoadingUITemplate, _sceneLoadingUIViewModel, token);
  }
  ShowProgress(progress, duration);
  _initialProgressDone = progress;
}

Task<> SceneManagementService::CloseLoadingScreen(CancellationToken token) {
  // Cleared before the close starts: a repeated call finds no model and waits for the same pending
  // close.
  if (const auto model = std::exchange(_sceneLoadingUIViewModel, nullptr)) {
    // Not the caller's token: a cancelled close would leave the screen up for good.
    _pendingClose = _uiService->CloseViewAsync(model);
  }
  return WithCancellation(_pendingClose, token);
}

void SceneManagementService::ShowProgress(float progress, float duration) const {
  if (_sceneLoadingUIViewModel) _sceneLoadingUIViewModel->SetProgressCallback.OnNext(progress, duration);
}

Task<> SceneManagementService::LoadSceneAsync(SceneName sceneName, CancellationToken token,
                                              bool manualLoadingClose, bool isLoadingVisible) {
  // A call during a running load ends at once, without loading and without an error.
  if (std::exchange(_isLoading, true)) co_return;
  // Made after the check, so a declined call cannot clear the flag of the running load. It also
  // clears the flag when the load throws.
  const Subscription endLoading([this] { _isLoading = false; });

  const float base = _initialProgressDone;
  if (!_sceneLoadingUIViewModel) co_await OpenLoadingScreen(0, 0, isLoadingVisible, token);

  float current = 0;
  const double startTime = Time::Now();
  const auto onProgress = [&](float progress) {
    // The load fills what the base leaves of the bar: from 0.3, a progress of 0.5 gives 0.65. The
    // time follows the step since the last report, so 0 to 0.5 takes 1 second at the default
    // speed.
    ShowProgress(Lerp(base, 1.f, progress),
                 (progress - current) * _settings.AnimationDurationPerFullProgress);
    current = progress;
  };
  co_await Scenes::Get().LoadAsync(NameOf(sceneName), onProgress, token);

  // Runs the bar to its end at double speed: stopped at 0.6, it needs 0.4 * 2 * 0.5 = 0.4 seconds.
  if (current < 1 && Time::Now() - startTime < _settings.MinDisplayTime) {
    const float duration = (1 - current) * _settings.AnimationDurationPerFullProgress * 0.5f;
    ShowProgress(1, duration);
    co_await Delay(duration, token);
  }
  // Not awaited, so the caller's task ends while the activation may still be running, beyond the
  // reach of its token.
  ActivateAsync(sceneName, manualLoadingClose).Forget();
}

Task<> SceneManagementService::ActivateAsync(SceneName sceneName, bool manualLoadingClose) {
  co_await Scenes::Get().ActivateAsync(NameOf(sceneName));
  if (!manualLoadingClose) co_await CloseLoadingScreen({});
}

}  // namespace Corvane
