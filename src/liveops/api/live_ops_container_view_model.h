/*
 * Carries what the live-op icon strip needs from the home screen to its view. The creator passes
 * in the offer task, then injection calls Construct to supply the services, and the view reads
 * both through public fields and accessors.
 */
#pragma once

#include "engine/async/task.h"
#include "kit/views/ui_view.h"
#include "utility/namespaces.h"

namespace Corvane {
class IAdsService;
class IHapticService;
class IIapService;
class IProgressService;
class IUIService;
}  // namespace Corvane

namespace Lexora {
class IOfferService;
}

namespace Lexora::LiveOps {

// Forward declarations are enough here, since the class only stores and returns references to
// these services.
class ILiveOpsService;

// The home screen's strip of live-op icons. Its work waits for the offer the home screen shows first.
class LiveOpsContainerViewModel : public IUIViewModel {
 public:
  explicit LiveOpsContainerViewModel(Task<> offerShownTask) : OfferShownTask(std::move(offerShownTask)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<Container> diContainer, Ref<ILiveOpsService> liveOpsService, Ref<IUIService> uiService,
                 Ref<IOfferService> offerService, Ref<IProgressService> progressService,
                 Ref<IAdsService> adsService, Ref<IIapService> iapService, Ref<IHapticService> hapticService);

  // Set by the constructor, so it is available even before Construct has run.
  Task<> OfferShownTask;
  Ref<ILiveOpsService> LiveOpsService;
  Ref<IUIService> UIService;
  Ref<IOfferService> OfferService;
  Ref<IProgressService> ProgressService;

  // This and the accessors below dereference injected references without a check, so call them
  // only after Construct.
  Container& DiContainer() const { return *_diContainer; }
  IAdsService& Ads() const { return *_adsService; }
  IIapService& Iap() const { return *_iapService; }
  IHapticService& Haptic() const { return *_hapticService; }

 private:
  Ref<Container> _diContainer;
  Ref<IAdsService> _adsService;
  Ref<IIapService> _iapService;
  Ref<IHapticService> _hapticService;
};

}  // namespace Lexora::LiveOps
