/*
 * Binds the services and queues them in a new ServicesContainer, leaving their start to a later
 * InitializeAsync.
 */
#include "framework/lifecycle/services_installer.h"

namespace Corvane {

void ServicesInstaller::InstallBindings(Container& container) const {
  const auto services = std::make_shared<ServicesContainer>(container);
  container.Bind<ServicesContainer>(services);

  const auto configureService = [&](const ServicesContainer::Entry& entry, int order) {
    const Ref<IService> service = entry.item;
    service->SetOrder(order);
    // An initialised service would be skipped by the next initialisation pass, so it is released
    // here to be started again.
    if (service->Initialized()) service->Release();
    entry.bind(container);
    services->AddToRuntimeList(entry.item);
  };
  // Position becomes order: the first three entries get 0, 1 and 2.
  for (int order = 0; const auto& entry : _orderedServices) configureService(entry, order++);
  for (const auto& entry : _services) configureService(entry, -1);
}

}  // namespace Corvane
