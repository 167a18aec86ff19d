/*
 * Connects the ticks container to the tick manager and disconnects it again when no ticks are
 * left.
 */
#include "framework/lifecycle/ticks_container.h"

#include "engine/core/log.h"

namespace Corvane {

void TicksContainer::TryInitialize(TickManager& tickManager) {
  // Several groups may call this; a second Add would register the container twice.
  if (_tickManager) return;
  _tickManager = tickManager;
  tickManager.Add(*this);
}

void TicksContainer::TryRelease() {
  // The field is cleared before Remove, so Initialized is already false during that call.
  if (_tickManager && _lists.IsEmpty()) std::exchange(_tickManager, nullptr)->Remove(*this);
}

bool TicksContainerExtensions::Initialize(ITicksContainer& ticks, const Container& injectionContainer) {
  const Ref<TickManager> tickManager = injectionContainer.TryResolve<TickManager>();
  if (tickManager) {
    ticks.TryInitialize(*tickManager);
  } else {
    Log::Error("Cannot resolve the tick manager");
  }
  return static_cast<bool>(tickManager);
}

}  // namespace Corvane
