#pragma once

#include "engine/core/object.h"
#include "utility/namespaces.h"

namespace Lexora {

// The home screen's start page, as seen from outside while it is open.
class IStartMenuPage : public virtual Object {
 public:
  // Starts the level of the stored level progress.
  virtual void OnPlayButtonPressed() = 0;
  // Replays the reward presentation, when the page shows one.
  virtual void ReplayCoinsAnimation() = 0;
};

}  // namespace Lexora
