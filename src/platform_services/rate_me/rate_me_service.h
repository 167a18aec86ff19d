/*
 * Declares the service that asks for a rating, either on request or after the levels named in its
 * settings. The two tasks it stores keep prompts from overlapping: one is the prompt in progress,
 * the other the closing of the last.
 */
#pragma once

#include "platform_services/api/i_rate_me_service.h"
#include "platform_services/rate_me/rate_me_settings.h"
#include "platform_services/rate_me/rate_me_view.h"
#include "platform_services/rate_me/review_manager.h"

namespace Corvane {

class IProgressService;
class IUIService;

class RateMeService : public Initializable, public IRateMeService {
 public:
  RateMeService(std::shared_ptr<RateMeSettings> settings, ViewTemplate viewTemplate)
      : _rateMeSettings(std::move(settings)), _rateMeUiView(std::move(viewTemplate)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IProgressService> progressService, Ref<IUIService> uiService,
                 Ref<Sdk::IInAppReview> review);

  bool HasRated() const override;
  // Completes when the prompt has been answered. It does not wait for the review flow that an
  // acceptance starts.
  Task<> Rate() override;
  Task<> RateOnLevel(int level) override;

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;
  void OnRelease() override;

 private:
  Task<> PromptAsync();
  void Accept();

  // Shared and read at each RateOnLevel call, so changed values apply from the next level.
  std::shared_ptr<RateMeSettings> _rateMeSettings;
  ViewTemplate _rateMeUiView;
  Ref<IProgressService> _progressService;
  Ref<IUIService> _uiService;
  Ref<Sdk::IInAppReview> _review;
  // Present from initialisation until release; Rate() starts a prompt only while it is.
  std::shared_ptr<RateMeUiViewModel> _rateMeUiViewModel;
  std::shared_ptr<IReviewManager> _reviewManager;
  // Done while no prompt is open.
  Task<> _prompt;
  // The last prompt's fade-out, during which the next one could not open.
  Task<> _closing;
};

}  // namespace Corvane
