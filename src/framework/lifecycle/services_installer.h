/*
 * Keeps two lists of service entries, one whose position sets the starting order and one whose
 * items start together afterwards. InstallBindings can run on a const installer because it changes
 * the services and the container, not the lists.
 */
#pragma once

#include <vector>

#include "framework/lifecycle/initializables_container.h"

namespace Corvane {

// Binds the project's services and their container. It initialises nothing.
class ServicesInstaller {
 public:
  using Entries = std::vector<ServicesContainer::Entry>;
  ServicesInstaller(Entries orderedServices, Entries services)
      : _orderedServices(std::move(orderedServices)), _services(std::move(services)) {}

  void InstallBindings(Container& container) const;

  // Returns the first match, looking through the ordered services first, or null if none is a T.
  template <class T>
  std::shared_ptr<T> GetService() const {
    for (const Entries* entries : {&_orderedServices, &_services}) {
      for (const auto& entry : *entries) {
        if (auto service = std::dynamic_pointer_cast<T>(entry.item)) return service;
      }
    }
    return nullptr;
  }

 private:
  Entries _orderedServices;
  Entries _services;
};

}  // namespace Corvane
