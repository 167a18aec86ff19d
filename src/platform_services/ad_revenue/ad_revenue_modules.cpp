/*
 * Passes the ad service's events on to app analytics, attribution, product analytics and the
 * game's own events. Each module subscribes in its constructor and reshapes the same impression
 * record into the names and fields its receiver takes. Three of them keep nothing between events.
 * AdsAnalyticsModule remembers the last expensive impression, because the reward that follows
 * carries no data of its own and is described from that record.
 */
#include "platform_services/ad_revenue/ad_revenue_modules.h"

#include "engine/core/unicode.h"
#include "framework/progress/monetisation_keys.h"
#include "monetisation/api/ads_settings.h"
#include "platform_services/api/i_analytics_service.h"
#include "platform_services/api/i_attribution_service.h"
#include "player_data/api/i_firebase_service.h"
#include "sdk/product_analytics.h"
#include "utility/text/conversions.h"

namespace Corvane {
namespace {

// Tells ads mediated by AdMob from the rest. Attribution and product analytics label the two kinds
// differently.
bool IsFallback(const AdImpressionData& data) { return data.Mediation == AdNetwork::Admob; }
std::string UnitName(const AdImpressionData& data) { return NameOf(data.Format) + "_" + data.AdUnitId; }
// Empty text becomes an empty value, so a missing placement or network is not reported as a blank
// name.
EventValue TextOrNull(const std::string& text) { return text.empty() ? EventValue() : EventValue(text); }

Sdk::IProductAnalytics::AdType ToAdType(AdFormat format) {
  using enum Sdk::IProductAnalytics::AdType;
  // Indexed by the format's number, so the order has to follow AdFormat. A format added there
  // needs an entry here as well, since IsDefined would let it through to the array. Undefined
  // numbers fall to Other.
  constexpr std::array Types{Banner, Interstitial, Rewarded, Mrec};
  return IsDefined(format) ? Types[static_cast<size_t>(format)] : Other;
}

// Used for both ADS_PAYED and ADS_WATCHED, so the two events describe an ad with the same fields.
EventParams SourceOf(const AdImpressionData& data) {
  return {{"placement", TextOrNull(data.Placement)},
          {"network", TextOrNull(data.Network)},
          {"mediation", NameOf(data.Mediation)},
          {"format", NameOf(data.Format)}};
}

}  // namespace

AdsFirebaseModule::AdsFirebaseModule(IAdsService& adsService, Ref<IFirebaseService> firebaseService) {
  // The service is captured by value, because the handler goes on running after the constructor's
  // parameter is gone.
  _disposables += adsService.OnImpression().Subscribe([firebaseService](const AdImpressionData& data) {
    const std::string platform = data.PlatformName();
    firebaseService->LogEvent("ad_impression", {
                                                   {"ad_platform", platform},
                                                   {"ad_source", data.SourceName()},
                                                   {"ad_unit_name", UnitName(data)},
                                                   {"ad_format", platform + "_" + NameOf(data.Format)},
                                                   {"value", data.Revenue},
                                                   {"currency", data.Currency},
                                                   {"ad_placement", Unicode::ToLower(data.Placement)},
                                               });
  });
}

AdsAdjustModule::AdsAdjustModule(IAdsService& adsService, Ref<IAttributionService> attributionService) {
  _disposables +=
      adsService.OnImpression().Subscribe([&adsService, attributionService](const AdImpressionData& data) {
        // The setting is read at each impression, so a change applies from the next one. It
        // concerns banners alone; other formats are sent whatever it says. The ads service is
        // captured by reference and must outlive the subscription.
        if (data.Format == AdFormat::Banner && !adsService.Settings().AdsAnalyticsSettings->AddBannerRevenue)
          return;
        attributionService->TrackAdRevenue({
            .source = IsFallback(data) ? "admob_sdk" : "applovin_max_sdk",
            .revenue = data.Revenue,
            .currency = data.Currency,
            .network = data.Network,
            .adRevenueUnit = UnitName(data),
            .partnerParameters = {{"ad_format", NameOf(data.Format)}, {"ad_unit_id", data.AdUnitId}},
        });
      });
}

AdsMetricaModule::AdsMetricaModule(IAdsService& adsService, Ref<Sdk::IProductAnalytics> productAnalytics) {
  _disposables += adsService.OnImpression().Subscribe([productAnalytics](const AdImpressionData& data) {
    // For AdMob impressions the network is replaced by one fixed name; for others the network that
    // filled the ad is passed on.
    productAnalytics->ReportAdRevenue({
        .amount = data.Revenue,
        .currency = data.Currency,
        .adType = ToAdType(data.Format),
        .adNetwork = IsFallback(data) ? "Admob_Native" : data.Network,
        .adUnitId = data.AdUnitId,
        .adPlacementName = data.Placement,
    });
  });
}

AdsAnalyticsModule::AdsAnalyticsModule(IAdsService& adsService, Ref<IAnalyticsService> analyticsService,
                                       Ref<IProgressService> progressService)
    : _analyticsService(std::move(analyticsService)), _progressService(std::move(progressService)) {
  // Works through the members, since the constructor's parameters have been moved from by now.
  const auto reportGroup = [this, &adsService] {
    _analyticsService->SetUserProperty("Metica_Enabled", BoolText(adsService.IsMeticaEnabled()), true);
  };
  // Gives the property a value before the SDK has started. The subscription below sends it again
  // only if Metica turns out to be enabled; otherwise this first report stands.
  reportGroup();
  // The SDK starts after this module, and only then is the player's group known.
  _disposables += adsService.OnInitialized()
                      .Where([&adsService] { return adsService.IsMeticaEnabled(); })
                      .Subscribe(reportGroup);

  _disposables += adsService.OnAdClicked().Subscribe([this](const std::string& placement) {
    _analyticsService->LogEvent("ADS_BUTTON_CLICKED", {{"placement", placement}});
  });
  _disposables += adsService.OnInterstitialAttempt().Subscribe(
      [this](bool hasAds) { _analyticsService->LogEvent("ADS_INTERSTITIAL_CHECK", {{"has_ads", hasAds}}); });
  _disposables +=
      adsService.OnImpression().Subscribe([this](const AdImpressionData& data) { OnImpression(data); });
  _disposables += adsService.OnReceivedReward().Subscribe([this] { OnReward(); });
}

void AdsAnalyticsModule::OnImpression(const AdImpressionData& data) {
  const std::optional<std::string> level = GetVisualProgress(*_progressService);
  EventValue placement;
  // Only expensive formats are remembered. Other impressions leave the record alone, so one that
  // arrives between a rewarded ad and its reward cannot take that ad's place.
  if (IsExpensive(data.Format)) {
    _lastRewardImpression = data;
    // Nests the level under the placement: "shop" at level "12" goes out as shop: level_12, and
    // with no level known as shop: level_. For other formats the value stays empty.
    placement = EventParams{{data.Placement, "level_" + level.value_or("")}};
  }

  EventParams payed = SourceOf(data);
  payed.push_back({"price", data.Revenue});
  payed.push_back({"level", level});
  _analyticsService->LogEvent("ADS_PAYED", payed);
  _analyticsService->LogEvent("AdsPlacements", {{NameOf(data.Format), placement}});
  _analyticsService->LogAdjustEvent({
      {"adjust_event_name", "ad_impression"},
      {"level", level},
      {"ad_platform", NameOf(data.Mediation)},
      {"ad_source", data.Network},
      {"ad_unit_name", data.AdUnitId},
      {"ad_format", NameOf(data.Format)},
      {"ad_placement", data.Placement},
      {"ad_revenue", data.Revenue},
      {"currency", data.Currency},
  });
}

void AdsAnalyticsModule::OnReward() {
  _analyticsService->SetUserProperty("Ads_watched", UpdateAdsWatchedProgress(*_progressService));
  // Takes the record and leaves a blank one, so a second reward without a new impression is not
  // credited to the same ad. The impression has to arrive before its reward; if it has not, the
  // event carries the defaults, with placement and network empty.
  EventParams watched = SourceOf(std::exchange(_lastRewardImpression, {}));
  watched.push_back({"level", GetVisualProgress(*_progressService)});
  _analyticsService->LogEvent("ADS_WATCHED", watched);
}

}  // namespace Corvane
