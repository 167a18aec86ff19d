/*
 * Links the wallet's change events to the cloud save: an announced grant, use or virtual grant
 * ends in Save, which starts a save without waiting for it.
 */
#pragma once

#include "player_data/api/i_cloud_save_service.h"
#include "player_data/api/i_resources_service.h"

namespace Lexora {

// Starts a cloud save whenever the wallet announces a change. Inert without a cloud-save service.
template <class T>
class CloudSaveResourceModule {
 public:
  CloudSaveResourceModule(const Container& container, const IResourcesServiceOf<T>& wallet)
      : _cloudSaveService(container.TryResolve<ICloudSaveService>()) {
    if (!_cloudSaveService) return;
    const auto save = [this] { Save(); };
    _disposables += wallet.OnResourceAdded().Subscribe(save);
    _disposables += wallet.OnResourceUsed().Subscribe(save);
    _disposables += wallet.OnVirtualAdded().Subscribe(save);
    _disposables += wallet.OnResourceAddedDetailed().Subscribe(save);
    _disposables += wallet.OnResourceUsedDetailed().Subscribe(save);
  }
  // The subscriptions capture this, so the module has to stay where it was built.
  CloudSaveResourceModule(const CloudSaveResourceModule&) = delete;

  void Save() {
    // Asked at each change, so switching the service on or off later takes effect without
    // subscribing anew.
    if (_cloudSaveService && _cloudSaveService->IsEnabled()) _cloudSaveService->SaveAsync().Forget();
  }
  void OnRelease() { _disposables.Dispose(); }

 private:
  Ref<ICloudSaveService> _cloudSaveService;
  DisposableBag _disposables;
};

}  // namespace Lexora
