/*
 * Switches the ads off when a paid offer contains the ad-removal item. Initialize must fetch the
 * ads service before the first Handle.
 */
#include "monetisation/purchases/iap_products.h"

#include "engine/core/log.h"
#include "monetisation/api/i_ads_service.h"

namespace Corvane {

void NoAdsIapHandler::Initialize(Container& container) { _adsService = container.Resolve<IAdsService>(); }

Task<> NoAdsIapHandler::Handle(const DisableAdsProduct& product, PurchasePlacement) {
  Log::Info("IAP NoAdsIapHandler Handle. iapSettings.DisableAd: {}", product.ProductId());
  _adsService->DisableAds(true);
  return {};
}

}  // namespace Corvane
