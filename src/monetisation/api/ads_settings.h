/*
 * Describes how ads are configured, in two layers. AdsSettings is the full set with its defaults,
 * and AdsRemoteModel is the part that can be exchanged remotely, converted by FromSettings and
 * ToSettings. AdsSettingsSerializable ties the two together under one token name. The Bind methods
 * connect the fields to JSON.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/settings/remote_serializable.h"
#include "monetisation/api/ad_records.h"
#include "platform_services/api/ads_analytics_settings.h"

namespace Corvane {

// One network's key and ad units.
struct AdsData {
  std::string AppKey;
  std::string BannerId;
  std::string MrecId;
  std::string InterstitialId;
  std::string RewardedId;

  void CopyFrom(const AdsData& other) { *this = other; }
  void Bind(JsonFields& field);
};

struct AdsConfig {
  // Each network has its own key and unit ids, so both can be filled in side by side.
  AdsData AppLovin;
  AdsData Admob;
  bool TestMode = false;
  std::string PrivacyPolicyUrl;

  void Bind(JsonFields& field);
};

// Seconds of play before an ad break, from a level on.
struct TimerData {
  int FromLevel = 0;
  int Seconds = 0;

  void Bind(JsonFields& field);
};

enum class BannerWidth { Full, Half };
ENUM_NAMES(BannerWidth, Full, Half)

struct AdsSettings {
  AdsConfig Config;
  bool EnableMetica = false;
  std::string MeticaTemplate;
  bool EnableBanner = true;
  bool EnableMrec = true;
  bool EnableInterstitial = true;
  bool EnableAdSessionGuard = false;
  // The first level, counted from 1, of interstitials, banners and rewarded ads.
  int FromLevel = 0;
  // Levels count from 1, so as a starting level the default 0 holds none back.
  int BannerFromLevel = 0;
  int RewardedFromLevel = 0;
  // Qualified because the member has the same name as its type and hides it inside the struct.
  std::vector<Corvane::TimerData> TimerData;
  AdPosition BannerPosition = AdPosition::BottomCenter;
  BannerWidth BannerSize = BannerWidth::Full;
  AdPosition MrecPosition = AdPosition::BottomCenter;
  // An asset of its own, set by the installer.
  std::shared_ptr<Corvane::AdsAnalyticsSettings> AdsAnalyticsSettings;

  void Bind(JsonFields& field);
};

// Optional fields tell a value that is absent from one that is false or 0. Keys, ad unit ids,
// positions and the banner size have no field here, so they cannot travel through this model.
struct AdsRemoteModel {
  std::optional<bool> EnableMetica;
  std::optional<bool> EnableBanner;
  std::optional<bool> EnableMrec;
  std::optional<bool> EnableAdSessionGuard;
  std::optional<int> FromLevel;
  std::optional<int> BannerFromLevel;
  std::optional<int> RewardedFromLevel;
  // An empty list is a value of its own, distinct from no list at all.
  std::optional<std::vector<Corvane::TimerData>> TimerData;

  void Bind(JsonFields& field);
  void FromSettings(const AdsSettings& settings);
  void ToSettings(AdsSettings& settings) const;
};

class AdsSettingsSerializable : public RemoteSerializableBase<AdsSettings, AdsRemoteModel> {
 public:
  using RemoteSerializableBase::RemoteSerializableBase;
  std::string TokenName() const override { return "AdsSettings"; }
};

}  // namespace Corvane
