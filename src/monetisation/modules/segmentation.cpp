/*
 * Applies a campaign's ad settings over the general ones. Each campaign name that analytics
 * reports makes UpdateData look up the stored name and copy the matching campaign into
 * AdsSettings, after which the banner may be turned off.
 */
#include "monetisation/modules/segmentation.h"

#include "framework/progress/monetisation_keys.h"
#include "monetisation/api/i_ads_service.h"
#include "platform_services/api/i_analytics_service.h"

namespace Lexora {

void CampaignSettings::Bind(JsonFields& field) {
  field("Name", Name);
  field("EnableBanner", EnableBanner);
  field("FromLevel", FromLevel);
  BindSkippingNulls(field, "TimerData", TimerData);
  field("RewardedFromLevel", RewardedFromLevel);
  field("BannerFromLevel", BannerFromLevel);
}

void SegmentationSettings::UpdateData() {
  const std::string stored = GetCampaignNameStatic().value_or("");
  if (stored.empty()) return;
  // The first match in list order wins, so a longer name must stand before its own prefix: "promo"
  // listed ahead of "promo_a" would take both. Campaigns without a name are skipped.
  const auto match = std::ranges::find_if(Campaigns, [&](const CampaignSettings& campaign) {
    return campaign.Name && stored.starts_with(*campaign.Name);
  });
  if (match != Campaigns.end()) UpdateData(*match);
}

void SegmentationSettings::UpdateData(const CampaignSettings& campaign) {
  AdsSettings->EnableBanner = campaign.EnableBanner;
  AdsSettings->FromLevel = campaign.FromLevel;
  AdsSettings->TimerData = campaign.TimerData;
  AdsSettings->BannerFromLevel = campaign.BannerFromLevel;
  AdsSettings->RewardedFromLevel = campaign.RewardedFromLevel;
}

void SegmentationModule::Initialize(Container& injectionContainer) {
  const auto adsService = injectionContainer.Resolve<IAdsService>();
  // Analytics starts first, so a campaign from an earlier run arrives as the current value.
  _disposables +=
      injectionContainer.Resolve<IAnalyticsService>()->CampaignName().Subscribe([this, adsService] {
        // The reported name is not passed on; UpdateData reads the stored one.
        Settings->UpdateData();
        // Checked after the update to see the campaign's value. Without a match, the existing
        // setting decides.
        if (!Settings->AdsSettings->EnableBanner) adsService->DisableBanner();
      });
}

}  // namespace Lexora
