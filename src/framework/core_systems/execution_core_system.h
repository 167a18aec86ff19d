/*
 * Gives a level's modules their dependencies and their start, then forwards each tick to them. The
 * modules come from ExecutionModules, which a derived class overrides.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/inject/tick_manager.h"
#include "framework/core_systems/core_system.h"

namespace Corvane {

// Passes the three ticks on to the running level's modules.
class ExecutionCoreSystem : public Initializable,
                            public virtual IExecutionCoreSystem,
                            public ITickable,
                            public IFixedTickable,
                            public ILateTickable {
 public:
  using Modules = std::vector<std::shared_ptr<IExecutionModule>>;
  // Called anew for initialisation and for each tick, so an override should return the same
  // modules every time, not freshly made ones.
  virtual Modules ExecutionModules() const { return {}; }

  void InitializeModules(Container& injectionContainer) {
    for (const auto& module : ExecutionModules()) {
      module->Inject(injectionContainer);
      module->Initialize();
    }
  }

  void Tick() override { Forward(&ITickable::Tick); }
  void FixedTick() override { Forward(&IFixedTickable::FixedTick); }
  void LateTick() override { Forward(&ILateTickable::LateTick); }

 private:
  template <class Kind>
  void Forward(void (Kind::*step)()) const {
    for (const auto& module : ExecutionModules()) {
      // A module without this tick interface is passed over.
      if (auto* tickable = dynamic_cast<Kind*>(module.get())) (tickable->*step)();
    }
  }
};

}  // namespace Corvane
