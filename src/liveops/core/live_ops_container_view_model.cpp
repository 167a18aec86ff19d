/*
 * Takes over the services that the home strip works with and calls nothing on them. The view uses
 * UIService and LiveOpsService without a null check as soon as it opens, so Construct has to run
 * before that with both of them set.
 */
#include "liveops/api/live_ops_container_view_model.h"

namespace Lexora::LiveOps {

void LiveOpsContainerViewModel::Construct(Ref<Container> diContainer, Ref<ILiveOpsService> liveOpsService,
                                          Ref<IUIService> uiService, Ref<IOfferService> offerService,
                                          Ref<IProgressService> progressService, Ref<IAdsService> adsService,
                                          Ref<IIapService> iapService, Ref<IHapticService> hapticService) {
  _diContainer = std::move(diContainer);
  LiveOpsService = std::move(liveOpsService);
  UIService = std::move(uiService);
  OfferService = std::move(offerService);
  ProgressService = std::move(progressService);
  _adsService = std::move(adsService);
  _iapService = std::move(iapService);
  _hapticService = std::move(hapticService);
}

}  // namespace Lexora::LiveOps
