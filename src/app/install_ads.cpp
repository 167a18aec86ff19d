#include "app/installers.h"
#include "monetisation/ads/ad_break/ad_break_view.h"
#include "monetisation/ads/ad_break/ads_core_system.h"
#include "monetisation/ads/ads_service.h"
#include "monetisation/modules/segmentation.h"
#include "platform_services/ad_revenue/ads_signals_modules.h"
#include "sdk/local/ads/local_ad_mediation.h"
#include "sdk/local/ads/local_ad_monetisation.h"
#include "sdk/local/ads/local_ad_plugins.h"
#include "sdk/local/ads/local_fallback_ads.h"
#include "sdk/local/device/local_toast.h"
#include "ui/kit/style.h"

namespace Lexora {

static_assert(Sdk::AdPanels::BannerHeight <= Kit::Metrics::BannerHeight,
              "The screens keep only this much clear");

void InstallAds(Composition& app) {
  app.StandIn<Sdk::IFallbackAds>(std::make_shared<Sdk::LocalFallbackAds>());
  app.StandIn<Sdk::IAdMediation>(std::make_shared<Sdk::LocalAdMediation>());
  app.StandIn<Sdk::IAdMonetisation>(std::make_shared<Sdk::LocalAdMonetisation>());
  app.StandIn<Sdk::IAdvertisingId>(std::make_shared<Sdk::LocalAdvertisingId>());
  app.StandIn<Sdk::IAdSessionGuard>(std::make_shared<Sdk::LocalAdSessionGuard>());
  app.StandIn<Sdk::IToast>(std::make_shared<Sdk::LocalToast>());

  const auto settings = app.Settings<AdsSettings>("ads");
  settings->AdsAnalyticsSettings = app.Settings<AdsAnalyticsSettings>("ads_analytics");
  const auto segmentation = app.Settings<SegmentationSettings>("segmentation");
  segmentation->AdsSettings = settings;

  auto& remote = app.List<IRemoteSerializable>();
  remote.push_back(std::make_shared<AdsSettingsSerializable>(settings));
  remote.push_back(std::make_shared<AdsAnalyticsSettingsSerializable>(settings->AdsAnalyticsSettings));
  remote.push_back(std::make_shared<SegmentationSettingsSerializable>(segmentation));

  app.services.Add<IAdsService>(ServiceSlot::Ads, std::make_shared<AdsService>(settings));
  app.List<IGenericServiceModule>().push_back(std::make_shared<SegmentationModule>(segmentation));
  app.List<ISocialModule>().push_back(std::make_shared<SocialSignalsStarter>());
}

void InstallAdSystems(CoreSystems& systems, Container&) {
  systems.Add<IAdsCoreSystem>(CoreSlot::Ads, std::make_shared<AdsCoreSystem>(&BuildAdBreak));
}

}  // namespace Lexora
