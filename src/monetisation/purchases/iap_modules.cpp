/*
 * Listens to the purchase service and acts on what it reports, without ever starting a purchase.
 * One module switches the ads off for payers; the other sends each outcome to the analytics and
 * attribution services and updates the spend records in the player's progress. All the work is
 * wired up in the constructors, and the subscriptions last until Dispose.
 */
#include "monetisation/purchases/iap_modules.h"

#include <cmath>

#include "engine/core/log.h"
#include "framework/progress/monetisation_keys.h"
#include "kit/views/i_ui_service.h"
#include "monetisation/api/i_ads_service.h"
#include "monetisation/purchases/iap_views.h"
#include "platform_services/api/i_analytics_service.h"
#include "platform_services/api/i_attribution_service.h"
#include "sdk/app_analytics.h"
#include "sdk/product_analytics.h"

namespace Corvane {
namespace {

constexpr auto PurchaseEvent = "PURCHASE_COMPLETED";
constexpr auto FailureEvent = "PURCHASE_ERROR";
constexpr auto RestoreEvent = "PURCHASE_RESTORED";
// The dashboards know it by this spelling.
constexpr auto PlacementsEvent = "IapPacements";

// In millionths, so that 1.99 and 0.99 make 2.98.
double AddPrice(double total, const Sdk::StoreProduct& product) {
  constexpr double Micros = Sdk::StoreProduct::MicrosPerUnit;
  // The stored total is a binary fraction, so it is rounded back to whole millionths before the
  // sum: 1.99 becomes exactly 1990000, and adding 990000 gives 2980000. Without this, small errors
  // would pile up from purchase to purchase.
  return (std::round(total * Micros) + static_cast<double>(product.priceMicros)) / Micros;
}

}  // namespace

IapExtraModule::IapExtraModule(const IIapService& iapService, Ref<IAdsService> adsService) {
  // With the setting off, or the ads already disabled, the module subscribes to nothing and stays
  // idle for its whole life.
  if (!iapService.Settings().DisableAdsForPayers || !adsService->AdsEnabled().Value()) return;
  const auto removeAds = [this, adsService] {
    // Goes before Dispose, which drops the subscriptions that hold this lambda and its captured
    // service. Ending both of them makes this a one-time action.
    adsService->DisableAds(true);
    Dispose();
  };
  _disposables += iapService.OnPurchaseSuccess().Subscribe(removeAds);
  _disposables += iapService.OnPurchaseRestored().Subscribe(removeAds);
}

IapAnalyticsModule::IapAnalyticsModule(const Container& container)
    : _analyticsService(container.Resolve<IAnalyticsService>()),
      _attributionService(container.Resolve<IAttributionService>()),
      _iapService(container.Resolve<IIapService>()),
      _progressService(container.Resolve<IProgressService>()),
      _productAnalytics(container.Resolve<Sdk::IProductAnalytics>()),
      _appAnalytics(container.Resolve<Sdk::IAppAnalytics>()) {
  _disposables += _iapService->OnPurchaseSuccessDetailed().Subscribe(
      [this](const Sdk::StoreProduct& product, const std::string&, const PurchasePlacement& placement) {
        OnPurchase(product, placement);
      });
  _disposables += _iapService->OnPurchaseFailed().Subscribe(
      [this](const PurchaseFailArgs& failure) { OnFailure(failure); });
  // A restore is logged without revenue and leaves the spend records alone, since no new payment
  // was made.
  _disposables += _iapService->OnPurchaseRestored().Subscribe([this](const std::string& storeId) {
    _analyticsService->LogEvent(RestoreEvent, {{"purchase_id", storeId}, {"level", Level()}});
  });
  _disposables += container.Resolve<IUIService>()->OnBeforeOpenView().Subscribe(
      [this](const Ref<IUIViewModel>& model) { OnBeforeOpenView(model); });
}

std::optional<std::string> IapAnalyticsModule::Level() const { return GetVisualProgress(*_progressService); }

void IapAnalyticsModule::OnPurchase(const Sdk::StoreProduct& product, const PurchasePlacement& placement) {
  const std::string& id = product.id;
  // An id that the catalogue does not know stops here, before any revenue or spend is recorded.
  if (!_iapService->GetOfferInfoByStoreId(id))
    return Log::Error("cant find pack with id: {}, stop sending analytics", id);

  // The store id is itself a key, with the placement as its value, so the event nests as
  // purchase_id, then id, then placement.
  _analyticsService->LogEvent(PurchaseEvent,
                              {{"purchase_id", EventParams{{id, placement}}}, {"level", Level()}});
  UpdateSpend(product);
  const double price = product.LocalizedPrice();
  const std::string& currency = product.isoCurrencyCode;
  // Product analytics takes whole millionths, while the calls below take a decimal price: 4990000
  // here is 4.99 there.
  _productAnalytics->ReportRevenue(product.priceMicros, currency);
  _attributionService->TrackRevenue(_iapService->AdjustPurchaseToken(), price, currency, id);
  _appAnalytics->LogEvent(PurchaseEvent,
                          {{Sdk::IAppAnalytics::ValueParameter, price}, {"currency", currency}});
  _analyticsService->LogEvent(PlacementsEvent, EventParams{{id, "Purchased"}});
  LogOutcome("Success", id, product);
}

void IapAnalyticsModule::UpdateSpend(const Sdk::StoreProduct& product) {
  const std::string& currency = product.isoCurrencyCode;
  const SpendData total = GetTotalSpend(*_progressService);
  // Currencies are not converted. A total in another currency starts again from zero: after 5.00
  // USD, a purchase of 2.00 EUR leaves 2.00 EUR.
  SetTotalSpend(*_progressService,
                {AddPrice(total.IsoCode == currency ? total.Value : 0, product), currency});

  const SpendData top = GetTopSpend(*_progressService);
  // A change of currency replaces the record even with a smaller price: 0.99 EUR takes the place
  // of 9.99 USD. Within one currency, an equal price changes nothing.
  if (top.Value < product.LocalizedPrice() || top.IsoCode != currency)
    SetTopSpend(*_progressService, {product.LocalizedPrice(), currency});
}

void IapAnalyticsModule::OnFailure(const PurchaseFailArgs& failure) {
  const std::string reason = NameOf(failure.Reason);
  _analyticsService->LogEvent(FailureEvent,
                              {{"purchase_id", failure.IapId}, {"level", Level()}, {"reason", reason}});
  LogOutcome(reason, failure.IapId, _iapService->GetProductInfoByStoreId(failure.IapId));
}

// Successes and failures share one event name and differ in iap_status, which is "Success" or the
// name of the failure reason. Without product details, price and currency are still sent, as empty
// values.
void IapAnalyticsModule::LogOutcome(const std::string& status, const std::string& storeId,
                                    const std::optional<Sdk::StoreProduct>& product) {
  _analyticsService->LogAdjustEvent({
      {"adjust_event_name", "iap_purchased"},
      {"level", Level()},
      {"iap_status", status},
      {"iap_product_id", storeId},
      {"iap_price", product ? EventValue(product->LocalizedPrice()) : EventValue()},
      {"iap_currency", product ? EventValue(product->isoCurrencyCode) : EventValue()},
  });
}

void IapAnalyticsModule::OnBeforeOpenView(const Ref<IUIViewModel>& model) {
  const Ref<NoAdsPopupViewModel> popup = model.As<NoAdsPopupViewModel>();
  // The signal comes for other views as well; only the no-ads popup is counted as shown.
  if (!popup) return;
  const EventParams shown{{"Shown", popup->Placement()}};
  _analyticsService->LogEvent(PlacementsEvent, EventParams{{NoAdsPopupViewModel::IapKey, shown}});
}

}  // namespace Corvane
