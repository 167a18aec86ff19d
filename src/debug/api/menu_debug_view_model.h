/*
 * Declares the model behind the home screen's debug panel, which gives the view player information
 * to show and cheats to run. Construct receives the services and has to come first, because the
 * accessors and commands work through the stored references. Text that can change while the panel
 * is open is offered as reactive properties, and the rest is returned as plain strings. Unlike the
 * level's debug model this one is disposable, and disposing it releases the contents of its bag.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/reactive/subject.h"
#include "kit/views/ui_view.h"
#include "monetisation/api/offer_conditions.h"

namespace Corvane {
struct GameStartSettings;
class IAdsService;
class IAnalyticsService;
class ICloudSaveService;
class IProgressService;
class IUIService;
}  // namespace Corvane

namespace Lexora {

class IPatchService;

namespace LiveOps {
class ILiveOpsService;
}

class ICustomSignalsModule;
class IGameGenericService;
class IOfferService;
class IResourcesService;

// The cheats of the home screen's debug panel.
class MenuDebugUIViewModel : public IUIViewModel, public IDisposable {
 public:
  // The custom signals module is the one dependency passed as an optional, so a game without it
  // can still construct this model. The patch service is taken as a parameter but has no member of
  // its own.
  INJECT_CONSTRUCT
  void Construct(Ref<Container> diContainer, Ref<IGameGenericService> gameGenericService,
                 Ref<IResourcesService> resourcesService, Ref<IUIService> uiService,
                 Ref<IProgressService> progressService, Ref<IOfferService> offerService,
                 Ref<IAnalyticsService> analyticsService,
                 std::optional<Ref<ICustomSignalsModule>> customSignals,
                 Ref<ICloudSaveService> cloudSaveService, Ref<LiveOps::ILiveOpsService> liveOpsService,
                 Ref<IAdsService> adsService, Ref<IPatchService> patchService);

  GameStartSettings& StartSettings() const;
  // Dereferences the stored service, so it may be called only after Construct.
  LiveOps::ILiveOpsService& LiveOpsService() const { return *_liveOpsService; }
  // The view can subscribe to this for updates, whereas BuildPlayerInfoString returns a string
  // made for the single call.
  const ReactiveProperty<std::string>& PlayerInfo() const { return _playerInfo; }
  std::string BuildPlayerInfoString() const;
  const ReactiveProperty<std::string>& CampaignName() const;
  // Zeros when the game has no signals.
  std::string SignalsText() const;

  // From 0. Only while the start page is open; a negative index does nothing.
  void StartLevel(int levelIndex);
  void SkipAds(bool isEnabled);
  void DisableAds();
  void AddHints();
  // The popup's builder comes from the caller, as it does for ShowCloudSaveRestore. The scene
  // supplies both through MenuDebugTemplates, which keeps this model free of concrete views.
  void OpenPrestige(ViewTemplate popup);
  void ShowOffer(OfferType offerType);
  void SetCampaignName(const std::string& name);
  void CopyPlayerInfoToClipboard() const;
  void DeleteCloudSave();
  void OpenBoxReward();
  // A made-up snapshot of a player far ahead, to be restored like a real one.
  void ShowCloudSaveRestore(ViewTemplate popup);
  void PlayCoinsTestAnimation();
  // Subscriptions that should end with the panel belong in this bag; anything left out of it is
  // not released here.
  void Dispose() override { _disposables.Dispose(); }

 private:
  Ref<Container> _diContainer;
  Ref<IGameGenericService> _gameGenericService;
  Ref<IResourcesService> _resourcesService;
  Ref<IUIService> _uiService;
  Ref<IProgressService> _progressService;
  Ref<IOfferService> _offerService;
  Ref<IAnalyticsService> _analyticsService;
  // Filled from an optional, so it can be empty; check it before use.
  Ref<ICustomSignalsModule> _customSignals;
  Ref<ICloudSaveService> _cloudSaveService;
  Ref<LiveOps::ILiveOpsService> _liveOpsService;
  Ref<IAdsService> _adsService;
  ReactiveProperty<std::string> _playerInfo;
  DisposableBag _disposables;
};

}  // namespace Lexora
