#pragma once

#include <optional>
#include <string>

#include "engine/reactive/subject.h"
#include "kit/views/ui_view.h"
#include "screens/api/settings_type.h"

namespace Corvane {
class IAdsService;
class IIapService;
class IHapticService;
class IProgressService;
class IUIService;
}  // namespace Corvane

namespace Lexora {

class ResourceRuntimeData;
class ILevelExecutionCoreSystem;
class IResourcesService;
class IOfferService;
class IShopService;
struct ProjectResourcesSettings;
namespace LiveOps {
class OfferButton;
}

class IHudUIViewModel : public IUIViewModel {};

// The top bar, in the menu and in levels.
class CommonHudUIViewModel : public IHudUIViewModel, public IDisposable {
 public:
  CommonHudUIViewModel(SettingsType settingsType, bool hasShopButton)
      : _settingsType(settingsType), _hasShopButton(hasShopButton) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IUIService> uiService, Ref<IResourcesService> resourcesService,
                 Ref<IHapticService> hapticService, Ref<IProgressService> progressService,
                 Ref<IShopService> shopService, std::shared_ptr<ProjectResourcesSettings> resourcesSettings,
                 std::optional<Ref<ILevelExecutionCoreSystem>> levelExecutionCoreSystem,
                 Ref<IAdsService> adsService, Ref<IIapService> iapService, Ref<IOfferService> offerService);
  void Dispose() override { _disposables.Dispose(); }

  ReactiveProperty<bool> IsBlockerEnabled;
  ReactiveProperty<bool> AreFreeShopItemsAvailable;
  bool HasShopButton() const { return _hasShopButton; }

  // The counter can be held at a number while a reward that the wallet already has is still to fly in.
  bool IsCoinsDisplayFrozen() const { return _frozenCoinsDisplayAmount.has_value(); }
  void FreezeCoinsDisplay(int displayAmount) { _frozenCoinsDisplayAmount = displayAmount; }
  void ReleaseCoinsDisplay();
  int DisplayedCoins() const;
  // Raised whenever the counter is to be redrawn.
  const Observable<>& OnCoinsChanged() const { return _coinsChanged; }

  // With "Coin" or "Shop": the button that was pressed.
  void OnShopPressed(const std::string& placement);
  void OnSettingsPressed(ViewTemplate popupUiView);
  // Only the level's bar shows the offer; the home screen has it in the live-ops strip.
  std::optional<Subscription> InitializeOfferButton(LiveOps::OfferButton& offerButton);

 private:
  SettingsType _settingsType;
  bool _hasShopButton;
  bool _isInLevel = false;
  std::optional<int> _frozenCoinsDisplayAmount;
  Subject<> _coinsChanged;
  Ref<IUIService> _uiService;
  Ref<IResourcesService> _resourcesService;
  Ref<IHapticService> _hapticService;
  Ref<IShopService> _shopService;
  Ref<IAdsService> _adsService;
  Ref<IIapService> _iapService;
  Ref<IOfferService> _offerService;
  DisposableBag _disposables;
};

}  // namespace Lexora
