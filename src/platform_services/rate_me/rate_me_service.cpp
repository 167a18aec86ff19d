/*
 * Shows the rating popup, waits for the player's answer and, if it is yes, records it and starts
 * the review flow. Requests made while a prompt is open share its task, and a new prompt first
 * waits for the last one to finish closing.
 */
#include "platform_services/rate_me/rate_me_service.h"

#include <algorithm>

#include "framework/progress/monetisation_keys.h"
#include "kit/views/i_ui_service.h"

namespace Corvane {

void RateMeService::Construct(Ref<IProgressService> progressService, Ref<IUIService> uiService,
                              Ref<Sdk::IInAppReview> review) {
  _progressService = progressService;
  _uiService = uiService;
  _review = review;
}

Task<> RateMeService::OnInitializeAsync(CancellationToken) {
  _rateMeUiViewModel = std::make_shared<RateMeUiViewModel>();
  _reviewManager = std::make_shared<AndroidReviewManager>(_review);
  return {};
}

void RateMeService::OnRelease() {
  // The service may be released without having been constructed. Release does not wait for the
  // view to close.
  if (_uiService) _uiService->TryCloseViewAsync<RateMeUiViewModel>().Forget();
  // With no model, a later Rate() opens nothing.
  _rateMeUiViewModel = nullptr;
  _reviewManager = nullptr;
}

bool RateMeService::HasRated() const { return GetRateMe(*_progressService); }

Task<> RateMeService::RateOnLevel(int level) {
  // With Levels {5, 10}, level 5 asks and level 6 does not; a level listed twice still asks once.
  const bool isDue =
      _rateMeSettings->Enable && !HasRated() && std::ranges::count(_rateMeSettings->Levels, level) > 0;
  return isDue ? Rate() : Task<>();
}

Task<> RateMeService::Rate() {
  if (_prompt.IsDone() && _rateMeUiViewModel) _prompt = PromptAsync();
  return _prompt;
}

Task<> RateMeService::PromptAsync() {
  const CancellationToken token = LifetimeCancellationToken();
  // Keeps the model alive through the waits below, even if OnRelease clears the member meanwhile.
  const std::shared_ptr<RateMeUiViewModel> model = _rateMeUiViewModel;
  co_await _closing;

  // The first answer stands: the view closing after an acceptance does not turn it into a
  // rejection.
  const CompletionSource<bool> answer;
  DisposableBag commands;
  commands += model->AcceptCommand.Subscribe([answer] { answer.TrySetResult(true); });
  commands += model->RejectCommand.Subscribe([answer] { answer.TrySetResult(false); });
  // Closed from outside, it counts as rejected: later requests must not join a prompt that is gone.
  _uiService->OpenViewAwaitable(_rateMeUiView, model, token).WhenDone([answer] {
    answer.TrySetResult(false);
  });

  if (co_await answer.GetTask()) Accept();
  // Kept rather than awaited, so those waiting for the prompt need not sit through the fade-out.
  if (_uiService) _closing = _uiService->TryCloseViewAsync<RateMeUiViewModel>(token);
}

void RateMeService::Accept() {
  // Recorded before the review flow starts, so the player counts as having rated even if that flow
  // fails.
  SetRateMe(*_progressService, true);
  if (_reviewManager) _reviewManager->RateMeAsync(LifetimeCancellationToken()).Forget();
}

}  // namespace Corvane
