#pragma once

#include "framework/lifecycle/initializable.h"

namespace Corvane {

class IRateMeService : public virtual IService {
 public:
  virtual bool HasRated() const = 0;
  // Opens the prompt, or joins the open one, and completes when the player has answered.
  virtual Task<> Rate() = 0;
  // As Rate, if the prompt is due after this level (counted from 1).
  virtual Task<> RateOnLevel(int level) = 0;
};

}  // namespace Corvane
