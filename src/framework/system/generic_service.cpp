/*
 * Starts the listed modules and disposes of them on release.
 */
#include "framework/system/generic_service.h"

#include "engine/core/log.h"

namespace Corvane {

Task<> GenericService::OnInitializeAsync(CancellationToken) {
  for (const auto& owned : _modules) {
    IGenericServiceModule& module = *owned;
    module.Initialize(*_injectionContainer);
    // Keyed by the module's actual class, so a second module of one class replaces the first here.
    _liveModules[typeid(module)] = module;
  }
  return {};
}

void GenericService::OnRelease() {
  // The map is emptied before the first Dispose, so lookups made meanwhile find no module.
  for (const auto& entry : std::exchange(_liveModules, {})) Log::Guard([&] { entry.second->Dispose(); });
}

}  // namespace Corvane
