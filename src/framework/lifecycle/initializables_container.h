#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/lifecycle/initializable.h"

namespace Corvane {

class ITicksContainer;

// Initialises a group, registers its ticks once all of it is up, and releases it on quit.
class InitializablesGroup : public Object {
 public:
  ~InitializablesGroup() override;

  Task<> InitializeAsync(CancellationToken token);
  void Release();

  static Task<> WaitUntilAllInitializedAsync(InitializableUtility::Items items, CancellationToken token) {
    return InitializableUtility::WaitUntilAllInitializedAsync(std::move(items), std::move(token));
  }

 protected:
  InitializablesGroup(Container& injectionContainer, std::string itemTypeName)
      : _injectionContainer(injectionContainer), _itemTypeName(std::move(itemTypeName)) {}
  void Add(std::shared_ptr<IInitializable> item);

 private:
  template <class T>
  Ref<T> Require(const char* name) const;

  InitializableUtility::Items _runtimeList;
  // Released items stay in memory until the group goes: their late callbacks may still run.
  InitializableUtility::Items _released;
  Ref<Container> _injectionContainer;
  std::string _itemTypeName;
  Ref<ITicksContainer> _ticksContainer;
  Subscription _quitHandler;
  CancellationTokenSource _pass;
  bool _initialized = false;
};

template <class T>
class InitializablesContainer : public InitializablesGroup {
 public:
  // An item, and how to bind it under its interfaces.
  struct Entry {
    std::shared_ptr<T> item;
    std::function<void(Container&)> bind;

    template <class... Interfaces, class Item>
    static Entry As(std::shared_ptr<Item> item) {
      return {item,
              [item]([[maybe_unused]] Container& container) { (container.Bind<Interfaces>(item), ...); }};
    }
  };

  using InitializablesGroup::InitializablesGroup;
  void AddToRuntimeList(std::shared_ptr<T> item) { Add(std::move(item)); }
};

class ServicesContainer : public InitializablesContainer<IService> {
 public:
  explicit ServicesContainer(Container& container)
      : InitializablesContainer(container, "Corvane.Services.IService") {}
};

}  // namespace Corvane
