/*
 * Forwards ad impressions and store purchases to the social SDK. Initialize resolves the SDK and
 * the settings before it subscribes, because the handlers use both without a null check.
 * Impressions are forwarded unconditionally, purchases only while their setting is on.
 */
#include "platform_services/social/facebook_analytics_module.h"

#include "monetisation/api/ad_records.h"
#include "monetisation/api/ads_settings.h"
#include "monetisation/api/i_ads_service.h"
#include "monetisation/api/i_iap_service.h"

namespace Corvane {

void FacebookAnalyticsModule::Initialize(Container& container) {
  const Ref<IAdsService> ads = container.Resolve<IAdsService>();
  _sdk = container.Resolve<Sdk::ISocialEvents>();
  // Keeps the shared settings object, not a copy of the flag, so OnPurchase reads the flag afresh
  // for each purchase.
  _analyticsSettings = ads->Settings().AdsAnalyticsSettings;
  _disposables += ads->OnImpression().Subscribe([this](const AdImpressionData& data) { OnImpression(data); });
  _disposables += container.Resolve<IIapService>()->OnPurchaseSuccessDetailed().Subscribe(
      [this](const Sdk::StoreProduct& product, const std::string&, const PurchasePlacement&) {
        OnPurchase(product);
      });
}

void FacebookAnalyticsModule::OnImpression(const AdImpressionData& data) {
  Sdk::TextParameters parameters = {
      {"ad_platform", data.PlatformName()},
      {"ad_source", data.SourceName()},
      {"ad_format", NameOf(data.Format)},
      {"ad_placement_id", data.Placement},
      {Sdk::ISocialEvents::CurrencyParameter, data.Currency},
  };
  // An impression without a precision omits the parameter instead of sending an empty one.
  if (!data.Precision.empty()) parameters.push_back({"precision", data.Precision});
  // The revenue is the event's value, narrowed to float; its currency travels among the
  // parameters.
  _sdk->LogAppEvent("ad_impression", static_cast<float>(data.Revenue), parameters);
}

void FacebookAnalyticsModule::OnPurchase(const Sdk::StoreProduct& product) {
  if (!_analyticsSettings->EnableMetaPurchases) return;
  // Price and currency code come from the same product, as the amount means nothing without its
  // currency.
  _sdk->LogPurchase(product.LocalizedPrice(), product.isoCurrencyCode,
                    {{"fb_content_type", "product"},
                     {"fb_content_id", product.id},
                     {"fb_order_id", product.transactionId}});
}

}  // namespace Corvane
