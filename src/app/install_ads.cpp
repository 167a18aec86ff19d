#include "app/installers.h"
#include "framework/system/i_system_service.h"
#include "kit/style.h"
#include "monetisation/ads/ad_break/ad_break_view.h"
#include "monetisation/ads/ad_break/ads_core_system.h"
#include "monetisation/ads/ads_service.h"
#include "monetisation/modules/segmentation.h"
#include "platform_services/ad_revenue/ad_revenue_modules.h"
#include "platform_services/ad_revenue/ad_session_guard_module.h"
#include "platform_services/ad_revenue/ads_signals_modules.h"
#include "platform_services/api/i_analytics_service.h"
#include "platform_services/api/i_attribution_service.h"
#include "player_data/api/i_firebase_service.h"
#include "sdk/local/ads/local_ad_mediation.h"
#include "sdk/local/ads/local_ad_monetisation.h"
#include "sdk/local/ads/local_ad_plugins.h"
#include "sdk/local/ads/local_fallback_ads.h"
#include "sdk/local/device/local_toast.h"

namespace Lexora {

static_assert(Sdk::AdPanels::BannerHeight <= Kit::Metrics::BannerHeight,
              "The screens keep only this much clear");

namespace {

// The revenue reports and the session guard that listen to the ads service.
std::vector<AdsModuleBuilder> AdsModules(std::shared_ptr<AdsSettings> settings) {
  using Host = const AdsModuleHost&;
  // Builders rather than modules, because this list is itself an argument to the constructor of
  // the ads service that the modules need.
  return {
      [](Host h) {
        return std::make_shared<AdsFirebaseModule>(h.Ads, h.Services.Resolve<IFirebaseService>());
      },
      [](Host h) {
        return std::make_shared<AdsAdjustModule>(h.Ads, h.Services.Resolve<IAttributionService>());
      },
      [](Host h) {
        return std::make_shared<AdsMetricaModule>(h.Ads, h.Services.Resolve<Sdk::IProductAnalytics>());
      },
      [](Host h) {
        return std::make_shared<AdsAnalyticsModule>(h.Ads, h.Services.Resolve<IAnalyticsService>(),
                                                    h.Services.Resolve<IProgressService>());
      },
      [](Host h) {
        return std::make_shared<AdsFirebaseSignalsModule>(h.Ads, h.Services.Resolve<IProgressService>(),
                                                          h.Services.Resolve<IFirebaseService>());
      },
      [settings](Host h) -> std::shared_ptr<IDisposable> {
        // The switch is read when the builder runs, through the shared settings object, so a value
        // changed after installation but before that still counts. Off gives null in place of a
        // module; the two kinds of return are why this lambda spells out its return type.
        if (!settings->EnableAdSessionGuard) return nullptr;
        return std::make_shared<AdSessionGuardModule>(
            h.Services.Resolve<ISystemService>()->GetSystemSettings(), h.Interstitial,
            h.Services.Resolve<Sdk::IAdSessionGuard>());
      },
  };
}

}  // namespace

void InstallAds(Composition& app) {
  // Each call also registers the object with the project's StandIns, which must already be bound
  // by then.
  app.StandIn<Sdk::IFallbackAds>(std::make_shared<Sdk::LocalFallbackAds>());
  app.StandIn<Sdk::IAdMediation>(std::make_shared<Sdk::LocalAdMediation>());
  app.StandIn<Sdk::IAdMonetisation>(std::make_shared<Sdk::LocalAdMonetisation>());
  app.StandIn<Sdk::IAdvertisingId>(std::make_shared<Sdk::LocalAdvertisingId>());
  app.StandIn<Sdk::IAdSessionGuard>(std::make_shared<Sdk::LocalAdSessionGuard>());
  app.StandIn<Sdk::IToast>(std::make_shared<Sdk::LocalToast>());

  const auto settings = app.Settings<AdsSettings>("ads");
  settings->AdsAnalyticsSettings = app.Settings<AdsAnalyticsSettings>("ads_analytics");
  const auto segmentation = app.Settings<SegmentationSettings>("segmentation");
  // Linked, not loaded again: segmentation refers to the same ads settings object that the service
  // and the remote serializer get.
  segmentation->AdsSettings = settings;

  // Has to be a reference, since items pushed to a copy would never reach the list's reader.
  auto& remote = app.List<IRemoteSerializable>();
  remote.push_back(std::make_shared<AdsSettingsSerializable>(settings));
  remote.push_back(std::make_shared<AdsAnalyticsSettingsSerializable>(settings->AdsAnalyticsSettings));
  remote.push_back(std::make_shared<SegmentationSettingsSerializable>(segmentation));

  // A slot holds one item, so adding a second service under it throws at launch.
  app.services.Add<IAdsService>(ServiceSlot::Ads,
                                std::make_shared<AdsService>(settings, AdsModules(settings)));
  app.List<IGenericServiceModule>().push_back(std::make_shared<SegmentationModule>(segmentation));
  app.List<ISocialModule>().push_back(std::make_shared<SocialSignalsStarter>());
}

void InstallAdSystems(CoreSystems& systems, Container&) {
  // The ad break's builder is passed as a function, so no view is built here.
  systems.Add<IAdsCoreSystem>(CoreSlot::Ads, std::make_shared<AdsCoreSystem>(&BuildAdBreak));
}

}  // namespace Lexora
