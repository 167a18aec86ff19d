/*
 * Declares the reason strings for wallet changes, and the ad-removal product with the handler that
 * carries it out.
 */
#pragma once

#include <string>

#include "monetisation/api/i_iap_service.h"

namespace Corvane {

class IAdsService;

// The reasons given to the wallet.
namespace ResourceUsageType {
inline constexpr auto ShopAds = "ShopAds";
inline constexpr auto ShopFree = "ShopFree";
inline constexpr auto ShopPaid = "ShopPaid";
inline constexpr auto ShopSoft = "ShopSoft";
inline constexpr auto For = "For";
inline constexpr auto PopupAds = "PopupAds";
}  // namespace ResourceUsageType

struct DisableAdsProduct : IIapProduct {
  // Used for logs and for the written catalogue. The purchase service finds the handler by the
  // product's C++ type, not by this id.
  std::string ProductId() const override { return "RemoveAds"; }
};

class NoAdsIapHandler : public BaseIapHandler<DisableAdsProduct> {
 public:
  void Initialize(Container& container) override;
  Task<> Handle(const DisableAdsProduct& product, PurchasePlacement placement) override;

 private:
  Ref<IAdsService> _adsService;
};

}  // namespace Corvane
