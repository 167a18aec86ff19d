#pragma once

#include <optional>

#include "engine/async/task.h"
#include "engine/core/enum_names.h"

namespace Sdk {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow };
ENUM_NAMES(ReviewErrorCode, NoError, ErrorRequestingFlow, ErrorLaunchingFlow)

// Good for one launch.
struct ReviewTicket {
  int id = 0;
};

// The store's own review dialog. The game never learns whether a review was left.
class IInAppReview : public virtual Engine::Object {
 public:
  struct Request {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    std::optional<ReviewTicket> ticket;
  };

  virtual Engine::Task<Request> RequestReviewFlow() = 0;
  virtual Engine::Task<ReviewErrorCode> LaunchReviewFlow(ReviewTicket ticket) = 0;
};

}  // namespace Sdk
