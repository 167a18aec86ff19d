/*
 * Runs the in-app review in two steps, first requesting a ticket and then launching the review
 * with it, and reports errors as non-fatal.
 */
#pragma once

#include "engine/async/waits.h"
#include "sdk/crash_reporter.h"
#include "sdk/in_app_review.h"
#include "utility/namespaces.h"

namespace Corvane {

class IReviewManager : public virtual Object {
 public:
  // A failure goes to the crash reporter, never to the player.
  virtual Task<> RateMeAsync(CancellationToken token) = 0;
};

class AndroidReviewManager : public IReviewManager {
 public:
  explicit AndroidReviewManager(Ref<Sdk::IInAppReview> reviewManager)
      : _reviewManager(std::move(reviewManager)) {}

  Task<> RateMeAsync(CancellationToken token) override {
    const Sdk::IInAppReview::Request request =
        co_await WithCancellation(_reviewManager->RequestReviewFlow(), token);
    // An error alone does not end the flow; what decides is whether a ticket came. A request with
    // an error and no ticket therefore makes two reports.
    Report(request.error);
    if (!request.ticket) co_return Sdk::ReportNonFatal("RateMe PlayReviewInfo == null");
    Report(co_await WithCancellation(_reviewManager->LaunchReviewFlow(*request.ticket), token));
  }

 private:
  // Does nothing on NoError, so the result of each step can be passed in unchecked.
  static void Report(Sdk::ReviewErrorCode error) {
    if (error != Sdk::ReviewErrorCode::NoError) Sdk::ReportNonFatal(NameOf(error));
  }

  Ref<Sdk::IInAppReview> _reviewManager;
};

}  // namespace Corvane
