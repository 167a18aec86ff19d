/*
 * Holds the balances of a wallet over any resource enum and announces their changes. A call first
 * passes the checks for a defined resource and, for grants, a non-negative amount, then reaches
 * the ResourceRuntimeData that stores the balance, and last raises the events. Initialisation has
 * to come before use, because it fills the resource map from the settings; after OnRelease the map
 * is empty again. Listeners and the cloud save hang on the events alone and so see nothing of a
 * silent change.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>

#include <functional>
#include <vector>
#include "engine/core/log.h"
#include "framework/system/i_system_service.h"

#include "player_data/api/i_resources_service.h"
#include "player_data/wallet/cloud_save_resource_module.h"
#include "player_data/wallet/resources_settings.h"

namespace Lexora {

template <class T>
class ResourcesServiceOf : public Initializable, public virtual IResourcesServiceOf<T> {
 public:
  using typename IResourcesServiceOf<T>::BalanceEvent;
  using typename IResourcesServiceOf<T>::DetailedEvent;

  // Builds a listener on the wallet once it is ready; other features' listeners come from the composition
  // root.
  using ListenerBuilder = std::function<std::shared_ptr<IDisposable>(Container&)>;

  explicit ResourcesServiceOf(std::shared_ptr<ResourcesSettingsOf<T>> settings,
                              std::vector<ListenerBuilder> listeners = {})
      : _settings(std::move(settings)), _listenerBuilders(std::move(listeners)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IProgressService> progressService, Ref<Container> diContainer,
                 Ref<ISystemService> systemService) {
    _progressService = progressService;
    _diContainer = diContainer;
    _systemService = systemService;
  }

  const BalanceEvent& OnResourceAdded() const override { return _added.plain; }
  const BalanceEvent& OnResourceUsed() const override { return _used.plain; }
  const Observable<T>& OnVirtualAdded() const override { return _onVirtualAdded; }
  const DetailedEvent& OnResourceAddedDetailed() const override { return _added.detailed; }
  const DetailedEvent& OnResourceUsedDetailed() const override { return _used.detailed; }

  // The new balance is stored before anyone is told, and stored even when an empty reason keeps
  // the events silent. A defined resource that the wallet does not list makes Data throw.
  void Add(T resource, int amount, const std::string& reason, ResourceAcquireType acquireType) override {
    if (IsKnown(resource) && IsGrant(resource, amount, reason))
      _added.Announce(resource, Data(resource).Add(amount), amount, acquireType, reason);
  }
  // The amount is not compared with the balance here; a caller that must not overspend asks
  // HasAmount first.
  void Subtract(T resource, int amount, const std::string& reason, ResourceAcquireType acquireType) override {
    if (IsKnown(resource))
      _used.Announce(resource, Data(resource).Subtract(amount), amount, acquireType, reason);
  }
  void AddVirtual(T resource, int amount, const std::string& reason,
                  ResourceAcquireType acquireType) override {
    if (!IsKnown(resource) || !IsGrant(resource, amount, reason)) return;
    // Announces the balance as it would be and stores nothing: with 10 owned, a virtual 5 is
    // announced as 15 while 10 remain.
    _added.Announce(resource, SaturatingAdd(this->GetAmount(resource), amount), amount, acquireType, reason);
    _onVirtualAdded.OnNext(resource);
  }
  void Set(T resource, int amount) override {
    // Raises no wallet event, so the cloud-save module does not react to it.
    if (IsKnown(resource)) Data(resource).Set(amount);
  }
  bool HasAmount(T resource, int amount) const override {
    // An undefined resource counts as not held, whereas a defined one missing from the wallet
    // throws.
    return IsKnown(resource) && Data(resource).HasAmount(amount);
  }
  const ResourceRuntimeData& GetResourceData(T resource) const override { return Data(resource); }
  Sprite GetFlyingSprite(T resource) const override {
    return IsKnown(resource) ? _settings->GetFlyingSprite(resource) : Sprite();
  }
  void Refresh() override {
    // Rereads the amounts alone; running refill timers are left as they are.
    for (const auto& [type, data] : _resources) data->RefreshFromProgress();
  }

 protected:
  Task<> OnInitializeAsync(CancellationToken) override {
    for (const ResourceSettings<T>& row : _settings->Resources) {
      const std::string name = NameOf(row.ResourceType);
      if (_resources.contains(row.ResourceType))
        throw std::logic_error("The wallet lists " + name + " twice");
      // The constructor already pays out refills missed while the game was closed, so balances are
      // current from here on.
      _resources[row.ResourceType] = std::make_unique<ResourceRuntimeData>(name, row, _progressService);
    }
    _disposables += _systemService->OnApplicationFocusChanged().Subscribe([this] {
      // Any change of focus works the refills out again from the stored times.
      for (const auto& [type, data] : _resources) data->RecheckAbsentTime();
    });
    // Built after the resources, because a listener may read balances straight away.
    for (const ListenerBuilder& build : _listenerBuilders) _listeners.push_back(build(*_diContainer));
    // Built in place, since the module cannot be copied and its subscriptions hold its address.
    _cloudSaveModule.emplace(*_diContainer, *this);
    return {};
  }

  void OnRelease() override {
    // Listeners go first, while the resources they may read still exist.
    for (const auto& listener : _listeners) listener->Dispose();
    _listeners.clear();
    if (_cloudSaveModule) _cloudSaveModule->OnRelease();
    for (const auto& [type, data] : _resources) data->Dispose();
    _resources.clear();
  }

  Ref<Container> _diContainer;

 private:
  struct Events {
    Subject<T, int, std::string> plain;
    Subject<T, int, ResourceAcquireType, std::string> detailed;

    void Announce(T resource, int balance, int amount, ResourceAcquireType acquireType, std::string reason) {
      // An empty reason makes the change silent: neither event is raised.
      if (reason.empty()) return;
      // The plain event carries the new balance, the detailed one the change: adding 5 to 10 sends
      // 15 and then 5.
      plain.OnNext(resource, balance, reason);
      detailed.OnNext(resource, amount, acquireType, reason);
    }
  };

  // Remote data can carry any number.
  static bool IsKnown(T resource) {
    if (!IsDefined(resource)) Log::Error("Skipping the unknown resource {}", NameOf(resource));
    return IsDefined(resource);
  }

  // A grant never takes anything away: what is owed is taken only by Subtract.
  static bool IsGrant(T resource, int amount, const std::string& reason) {
    if (amount < 0) Log::Error("A grant of {} {} for \"{}\" is refused", amount, NameOf(resource), reason);
    return amount >= 0;
  }

  // Can hand out a mutable object from a const method because the map holds pointers. Callers get
  // a reference owned by the wallet, valid until OnRelease.
  ResourceRuntimeData& Data(T resource) const {
    const auto found = _resources.find(resource);
    return found != _resources.end() ? *found->second
                                     : throw std::out_of_range("The wallet holds no " + NameOf(resource));
  }

  std::shared_ptr<ResourcesSettingsOf<T>> _settings;
  Events _added, _used;
  Subject<T> _onVirtualAdded;
  Ref<IProgressService> _progressService;
  Ref<ISystemService> _systemService;
  std::vector<ListenerBuilder> _listenerBuilders;
  std::vector<std::shared_ptr<IDisposable>> _listeners;
  std::optional<CloudSaveResourceModule<T>> _cloudSaveModule;
  // Held by pointer so that an entry never moves: its refill timer captures its address.
  std::map<T, std::unique_ptr<ResourceRuntimeData>> _resources;
};

}  // namespace Lexora
