/*
 * Hosts small modules and finds them by class. The service shares ownership of the listed modules,
 * while a second map refers to those that are live, from initialisation to release. A lookup goes
 * from the typed template through the virtual ModuleOf to that map.
 */
#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "framework/lifecycle/initializable.h"
#include "utility/collections/serializable_dictionary.h"

namespace Corvane {

// A feature too small for a service of its own.
class IGenericServiceModule : public virtual Object, public IDisposable {
 public:
  // Called in list order, and the module is entered for lookup only afterwards. It can therefore
  // find the modules listed before it, but not itself or later ones.
  virtual void Initialize(Container& injectionContainer) = 0;
};

class IGenericService : public virtual IService {
 public:
  // By exact class; throws for a class that is not listed.
  template <class T>
  Ref<T> GetServiceModule() const {
    return ModuleOf(typeid(T)).template As<T>();
  }

 protected:
  // A template cannot be virtual, so GetServiceModule passes the type through here as a plain
  // value.
  virtual Ref<IGenericServiceModule> ModuleOf(std::type_index type) const = 0;
};

struct GenericSettings {};

class GenericService : public Initializable, public IGenericService {
 public:
  explicit GenericService(std::vector<std::shared_ptr<IGenericServiceModule>> modules)
      : _modules(std::move(modules)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<Container> injectionContainer) { _injectionContainer = injectionContainer; }

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;
  void OnRelease() override;
  Ref<IGenericServiceModule> ModuleOf(std::type_index type) const override { return _liveModules.at(type); }

 private:
  Ref<Container> _injectionContainer;
  // Kept through release, so the modules can be initialised again.
  std::vector<std::shared_ptr<IGenericServiceModule>> _modules;
  SerializableDictionary<std::type_index, Ref<IGenericServiceModule>> _liveModules;
};

}  // namespace Corvane
