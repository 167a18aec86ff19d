#pragma once

#include "framework/lifecycle/initializable.h"

namespace Corvane {

// Marks what lives as long as the level scene. Core-system interfaces derive from it virtually.
class ICoreSystem : public virtual IInitializable {};

class IExecutionCoreSystem : public virtual ICoreSystem {};

// A feature that lives for one level. It may also implement the tick interfaces.
class IExecutionModule : public virtual Object {
 public:
  virtual void Initialize() = 0;
  virtual void Release() = 0;
};

class IUICoreSystem : public virtual ICoreSystem {
 public:
  virtual void BlockUI(bool shouldBlock) = 0;
};

}  // namespace Corvane
