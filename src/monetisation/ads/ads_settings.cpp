/*
 * Binds the ad settings to their JSON keys and lays remote values over the local ones. AdsSettings
 * carries the full set; AdsRemoteModel carries an optional subset, which FromSettings fills and
 * ToSettings applies. The key strings are the data format, so renaming one cuts the field off from
 * existing data.
 */
#include "monetisation/api/ads_settings.h"

#include "player_data/api/remote_lists.h"

namespace Corvane {

void AdsData::Bind(JsonFields& field) {
  field("AppKey", AppKey);
  field("BannerId", BannerId);
  field("MrecId", MrecId);
  field("InterstitialId", InterstitialId);
  field("RewardedId", RewardedId);
}

void AdsConfig::Bind(JsonFields& field) {
  field("AppLovin", AppLovin);
  field("Admob", Admob);
  field("TestMode", TestMode);
  field("PrivacyPolicyUrl", PrivacyPolicyUrl);
}

void TimerData::Bind(JsonFields& field) {
  field("FromLevel", FromLevel);
  field("Seconds", Seconds);
}

void AdsSettings::Bind(JsonFields& field) {
  field("Config", Config);
  field("EnableMetica", EnableMetica);
  field("MeticaTemplate", MeticaTemplate);
  field("EnableBanner", EnableBanner);
  field("EnableMrec", EnableMrec);
  field("EnableInterstitial", EnableInterstitial);
  field("EnableAdSessionGuard", EnableAdSessionGuard);
  field("FromLevel", FromLevel);
  field("BannerFromLevel", BannerFromLevel);
  field("RewardedFromLevel", RewardedFromLevel);
  field("TimerData", TimerData);
  field("BannerPosition", BannerPosition);
  field("BannerSize", BannerSize);
  field("MrecPosition", MrecPosition);
}

// Config, EnableInterstitial, the positions and the banner size have no key here, so remote data
// cannot change them.
void AdsRemoteModel::Bind(JsonFields& field) {
  field("EnableMetica", EnableMetica);
  field("EnableBanner", EnableBanner);
  field("EnableMrec", EnableMrec);
  field("EnableAdSessionGuard", EnableAdSessionGuard);
  field("FromLevel", FromLevel);
  field("BannerFromLevel", BannerFromLevel);
  field("RewardedFromLevel", RewardedFromLevel);
  BindSkippingNulls(field, "TimerData", TimerData);
}

// Filled by position: the values must follow the order of the model's fields, and two swapped
// flags would still compile.
void AdsRemoteModel::FromSettings(const AdsSettings& settings) {
  *this = {settings.EnableMetica,         settings.EnableBanner, settings.EnableMrec,
           settings.EnableAdSessionGuard, settings.FromLevel,    settings.BannerFromLevel,
           settings.RewardedFromLevel,    settings.TimerData};
}

void AdsRemoteModel::ToSettings(AdsSettings& settings) const {
  // A missing value keeps the setting: with FromLevel 5, no remote value leaves 5 and a remote 8
  // gives 8. A remote false or 0 counts as present and is applied.
  const auto apply = [](const auto& remote, auto& setting) { setting = remote.value_or(setting); };
  apply(EnableMetica, settings.EnableMetica);
  apply(EnableBanner, settings.EnableBanner);
  apply(EnableMrec, settings.EnableMrec);
  apply(EnableAdSessionGuard, settings.EnableAdSessionGuard);
  apply(FromLevel, settings.FromLevel);
  apply(BannerFromLevel, settings.BannerFromLevel);
  apply(RewardedFromLevel, settings.RewardedFromLevel);
  apply(TimerData, settings.TimerData);
}

}  // namespace Corvane
