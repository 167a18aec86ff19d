#pragma once

#include "engine/reactive/subject.h"
#include "framework/core_systems/core_system.h"

namespace Lexora {

// Both blocks are counted: pair every true with one false.
class IUICoreSystem : public virtual ICoreSystem {
 public:
  virtual const ReactiveProperty<bool>& IsResourceButtonsBlocked() const = 0;
  virtual void BlockUI(bool shouldBlock) = 0;
  virtual void BlockResourceButtons(bool shouldBlock) = 0;
};

}  // namespace Lexora
