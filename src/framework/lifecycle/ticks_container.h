#pragma once

#include "engine/inject/container.h"
#include "engine/inject/tick_manager.h"
#include "utility/namespaces.h"

namespace Corvane {

// The one registry through which services and core systems get their ticks.
class ITicksContainer : public virtual Object {
 public:
  virtual bool Initialized() const = 0;
  virtual void TryInitialize(TickManager& tickManager) = 0;
  // Does nothing while any tick is still registered.
  virtual void TryRelease() = 0;
  virtual void TryAddTicks(Object& target) = 0;
  virtual void TryRemoveTicks(Object& target) = 0;
};

class TicksContainer : public ITicksContainer, public ITickable, public IFixedTickable, public ILateTickable {
 public:
  bool Initialized() const override { return static_cast<bool>(_tickManager); }
  void TryInitialize(TickManager& tickManager) override;
  void TryRelease() override;
  void TryAddTicks(Object& target) override { _lists.Add(target); }
  void TryRemoveTicks(Object& target) override { _lists.Remove(target); }

  void Tick() override { _lists.update.Run(); }
  void FixedTick() override { _lists.fixed.Run(); }
  void LateTick() override { _lists.late.Run(); }

 private:
  TickLists _lists;
  Ref<TickManager> _tickManager;
};

namespace TicksContainerExtensions {
// False, with an error logged, when the container has no tick manager.
bool Initialize(ITicksContainer& ticks, const Container& injectionContainer);
}  // namespace TicksContainerExtensions

}  // namespace Corvane
