#pragma once

#include <string>

#include "monetisation/api/i_iap_service.h"

namespace Sdk {
class IAppAnalytics;
class IProductAnalytics;
}  // namespace Sdk

namespace Corvane {

class IAdsService;
class IAnalyticsService;
class IAttributionService;
class IProgressService;
class IUIViewModel;

// A part of the purchase service that only listens to it.
class IServiceModule : public IDisposable {
 public:
  void Dispose() override { _disposables.Dispose(); }

 protected:
  DisposableBag _disposables;
};

// Removes the ads at the first purchase or restore of anything, when the catalogue says so.
class IapExtraModule : public IServiceModule {
 public:
  IapExtraModule(const IIapService& iapService, Ref<IAdsService> adsService);
};

// Reports purchases and their revenue, and keeps the player's spend records.
class IapAnalyticsModule : public IServiceModule {
 public:
  explicit IapAnalyticsModule(const Container& container);

 private:
  void OnPurchase(const Sdk::StoreProduct& product, const PurchasePlacement& placement);
  void OnFailure(const PurchaseFailArgs& failure);
  void OnBeforeOpenView(const Ref<IUIViewModel>& model);
  void UpdateSpend(const Sdk::StoreProduct& product);
  void LogOutcome(const std::string& status, const std::string& storeId,
                  const std::optional<Sdk::StoreProduct>& product);
  std::optional<std::string> Level() const;

  Ref<IAnalyticsService> _analyticsService;
  Ref<IAttributionService> _attributionService;
  Ref<IIapService> _iapService;
  Ref<IProgressService> _progressService;
  Ref<Sdk::IProductAnalytics> _productAnalytics;
  Ref<Sdk::IAppAnalytics> _appAnalytics;
};

}  // namespace Corvane
