/*
 * Registers the core systems with the container and lists them in one CoreSystemsContainer that
 * keeps their order.
 */
#pragma once

#include <vector>

#include "framework/core_systems/core_system.h"
#include "framework/lifecycle/initializables_container.h"

namespace Corvane {

class CoreSystemsContainer : public InitializablesContainer<ICoreSystem> {
 public:
  explicit CoreSystemsContainer(Container& container)
      : InitializablesContainer(container, "Corvane.CoreSystems.ICoreSystem") {}
};

namespace CoreSystemsInstaller {

// The list's order is the order of initialisation, ticks and release.
inline void InstallBindings(Container& container, const std::vector<CoreSystemsContainer::Entry>& systems) {
  const auto coreSystems = std::make_shared<CoreSystemsContainer>(container);
  container.Bind<CoreSystemsContainer>(coreSystems);
  for (const auto& entry : systems) {
    // An entry is bound and its item listed before the next entry begins, so a bind may build on
    // the entries before it.
    entry.bind(container);
    coreSystems->AddToRuntimeList(entry.item);
  }
}

}  // namespace CoreSystemsInstaller
}  // namespace Corvane
