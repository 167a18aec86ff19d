#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/service_order.h"
#include "engine/assets/assets.h"
#include "framework/core_systems/core_systems_installer.h"
#include "framework/progress/stored_values.h"
#include "sdk/local/stand_in.h"

namespace Lexora {

// Gathers items from the feature installers and puts them in the order of their slots.
template <class Slot, class Group>
class SlotList {
 public:
  // Add<IFirst, ISecond>(slot, item) binds the item under those interfaces.
  template <class... Interfaces, class Item>
  void Add(Slot slot, std::shared_ptr<Item> item) {
    if (!_entries.emplace(slot, Group::Entry::template As<Interfaces...>(std::move(item))).second) {
      throw std::logic_error("Two items share one slot");
    }
  }

  std::vector<typename Group::Entry> InOrder(bool (*wanted)(Slot) = nullptr) const {
    std::vector<typename Group::Entry> entries;
    for (const auto& [slot, entry] : _entries) {
      if (!wanted || wanted(slot)) entries.push_back(entry);
    }
    return entries;
  }

 private:
  std::map<Slot, typename Group::Entry> _entries;
};

// What the feature installers fill in at launch.
class Composition {
 public:
  explicit Composition(Container& project) : container(project) {}

  // settings/<name>.json, read once and bound in the project container.
  template <class T>
  std::shared_ptr<T> Settings(const std::string& name) {
    if (!container.TryResolve<T>()) container.Bind<T>(Assets::LoadSettings<T>(name));
    return container.ResolveShared<T>();
  }

  // StandIn<Sdk::IStore>(std::make_shared<Sdk::LocalStore>()) binds it and shows it to the driver.
  template <class... Interfaces, class T>
  std::shared_ptr<T> StandIn(std::shared_ptr<T> standIn) {
    container.Resolve<Sdk::StandIns>()->Add(*standIn);
    (container.Bind<Interfaces>(standIn), ...);
    return standIn;
  }

  // A list that features add to, such as List<IRemoteSerializable>(). Its reader is installed after them.
  template <class T>
  std::vector<std::shared_ptr<T>>& List() {
    using Items = std::vector<std::shared_ptr<T>>;
    if (!_lists.TryResolve<Items>()) _lists.Bind<Items>(std::make_shared<Items>());
    return *_lists.Resolve<Items>();
  }

  // What each stored value may hold, as its owner registers it; the cloud save tells damage by it.
  StoredValues& Stored() {
    if (!container.TryResolve<StoredValues>()) container.Bind<StoredValues>(std::make_shared<StoredValues>());
    return *container.ResolveShared<StoredValues>();
  }

  Container& container;
  SlotList<ServiceSlot, ServicesContainer> services;

 private:
  Container _lists;
};

using CoreSystems = SlotList<CoreSlot, CoreSystemsContainer>;

}  // namespace Lexora
