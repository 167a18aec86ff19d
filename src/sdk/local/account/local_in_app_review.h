#pragma once

#include "sdk/in_app_review.h"
#include "sdk/local/stand_in.h"
#include "sdk/local/system_dialog.h"

namespace Sdk {

class LocalInAppReview : public StandIn, public IInAppReview {
 public:
  LocalInAppReview() : StandIn("review", {"ok", "fail", "fail_launch", "silent"}) {}

  Task<Request> RequestReviewFlow() override {
    Record("RequestReviewFlow");
    return Answer([this] {
      return Mode() == "fail" ? Request{.error = ReviewErrorCode::ErrorRequestingFlow}
                              : Request{.ticket = ReviewTicket{++_lastTicket}};
    });
  }

  Task<ReviewErrorCode> LaunchReviewFlow(ReviewTicket ticket) override {
    Record("LaunchReviewFlow", Args()("ticket", ticket.id));
    const CompletionSource<ReviewErrorCode> result;
    Later([this, result] {
      if (Mode() == "fail_launch") {
        result.TrySetResult(ReviewErrorCode::ErrorLaunchingFlow);
        return;
      }
      const auto finish = [result] { result.TrySetResult(ReviewErrorCode::NoError); };
      ShowDialog("Store review",
                 "⭐⭐⭐⭐⭐\nOn a phone, the store asks for your review here. Nothing is sent.",
                 {{"Accept", "Submit", finish}, {"Decline", "Not now", finish}});
    });
    return result.GetTask();
  }

 private:
  int _lastTicket = 0;
};

}  // namespace Sdk
