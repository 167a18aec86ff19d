#include "framework/progress/monetisation_keys.h"

#include <cmath>

#include "engine/platform/preferences.h"

namespace Corvane {
namespace {

namespace Keys = ProgressKeys;

constexpr float MillionFloat = 1e6f;
constexpr double MillionDouble = 1e6;

double ToMicros(double revenue) { return std::isfinite(revenue) ? std::floor(revenue * MillionDouble) : 0; }

int AddMicros(IProgressService& progress, const std::string& key, double revenue) {
  const int sum = Saturate(progress.GetInt(key) + ToMicros(revenue));
  progress.SetInt(key, sum);
  return sum;
}

}  // namespace

void SpendData::Bind(JsonFields& field) {
  field("Value", Value);
  field("IsoCode", IsoCode);
}

inline namespace ProgressServiceExtensions {

bool GetAdsDisabled(IProgressService& progress) { return GetBool(progress, ProgressBoolProp::DisableAds); }
void SetAdsDisabled(IProgressService& progress, bool value) {
  SetBoolProp(progress, ProgressBoolProp::DisableAds, value);
}
int GetAdsWatchedProgress(IProgressService& progress) {
  return GetIntProp(progress, ProgressIntProp::TotalAdsWatched);
}
int UpdateAdsWatchedProgress(IProgressService& progress) {
  return UpdateIntProp(progress, ProgressIntProp::TotalAdsWatched);
}

std::string GetAdRevenueLayeredKey(const std::string& postfix) { return Keys::AdRevenueKey + postfix; }
float GetAdRevenueLayered(IProgressService& progress, const std::string& postfix) {
  return static_cast<float>(progress.GetInt(GetAdRevenueLayeredKey(postfix))) / MillionFloat;
}
float UpdateAdRevenueLayered(IProgressService& progress, double revenue, const std::string& postfix) {
  return static_cast<float>(AddMicros(progress, GetAdRevenueLayeredKey(postfix), revenue)) / MillionFloat;
}

std::string GetAdRevenueBatchedKey(const std::string& postfix) { return Keys::AdRevenueBatchedKey + postfix; }
double GetAdRevenueBatched(IProgressService& progress, const std::string& postfix) {
  return progress.GetInt(GetAdRevenueBatchedKey(postfix)) / MillionDouble;
}
void SetAdRevenueBatched(IProgressService& progress, double revenue, const std::string& postfix) {
  // The caller passes its running total, so a non-finite one must not wipe what was gathered.
  if (std::isfinite(revenue)) progress.SetInt(GetAdRevenueBatchedKey(postfix), Saturate(ToMicros(revenue)));
}
void ClearAdRevenueBatched(IProgressService& progress, const std::string& postfix) {
  progress.SetInt(GetAdRevenueBatchedKey(postfix), 0);
}

std::string GetAdOnceKey(const std::string& postfix) { return Keys::AdOnceKey + postfix; }
bool GetOnceBatched(IProgressService& progress, const std::string& postfix) {
  return progress.GetBool(GetAdOnceKey(postfix));
}
void SetOnceBatched(IProgressService& progress, const std::string& postfix) {
  progress.SetBool(GetAdOnceKey(postfix), true);
}

int GetAdCounter(IProgressService& progress) { return progress.GetInt(Keys::AdCounterKey); }
void SetAdCounter(IProgressService& progress, int value) { progress.SetInt(Keys::AdCounterKey, value); }
int UpdateAdCounter(IProgressService& progress) { return UpdateInt(progress, Keys::AdCounterKey); }
double UpdateAdCounterRevenue(IProgressService& progress, double revenue) {
  return AddMicros(progress, Keys::AdCounterRevenueKey, revenue) / MillionDouble;
}
void ClearAdCounterRevenue(IProgressService& progress) { progress.SetInt(Keys::AdCounterRevenueKey, 0); }

int GetPurchases(IProgressService& progress) { return progress.GetInt(Keys::PurchasesTag); }
void AddPurchase(IProgressService& progress) { UpdateInt(progress, Keys::PurchasesTag); }
bool HasPurchases(IProgressService& progress) { return GetPurchases(progress) > 0; }

std::set<std::string> GetPurchaseIds(IProgressService& progress) {
  const auto ids = GetSerializableObject<std::vector<std::string>>(progress, Keys::PurchaseIdsKey);
  return ids ? std::set(ids->begin(), ids->end()) : std::set<std::string>();
}
void SavePurchaseIds(IProgressService& progress, const std::set<std::string>& value) {
  progress.SetRecord(Keys::PurchaseIdsKey, std::vector(value.begin(), value.end()));
}

bool GetIsPayer(IProgressService& progress) { return progress.GetBool(Keys::PayerTag); }
void SetIsPayer(IProgressService& progress, bool value) { progress.SetBool(Keys::PayerTag, value); }
void ClearIsPayer(IProgressService& progress) { SetIsPayer(progress, false); }

SpendData GetTotalSpend(IProgressService& progress) {
  return *GetSerializableObject<SpendData>(progress, Keys::TotalSpendTag, true);
}
void SetTotalSpend(IProgressService& progress, const SpendData& value) {
  progress.SetRecord(Keys::TotalSpendTag, value);
}
void ClearTotalSpend(IProgressService& progress) { DeleteString(progress, Keys::TotalSpendTag); }
SpendData GetTopSpend(IProgressService& progress) {
  return *GetSerializableObject<SpendData>(progress, Keys::TopSpendTag, true);
}
void SetTopSpend(IProgressService& progress, const SpendData& value) {
  progress.SetRecord(Keys::TopSpendTag, value);
}
void ClearTopSpend(IProgressService& progress) { DeleteString(progress, Keys::TopSpendTag); }

std::vector<int> GetIapShowProgress(IProgressService& progress) {
  return GetSerializableObject<std::vector<int>>(progress, Keys::IapShowProgressKey)
      .value_or(std::vector<int>());
}
void SetIapShowProgress(IProgressService& progress, const std::vector<int>& value) {
  progress.SetRecord(Keys::IapShowProgressKey, value);
}
void CleanIapShowProgress(IProgressService& progress) { progress.SetString(Keys::IapShowProgressKey, ""); }

std::optional<std::string> GetCampaignName(IProgressService& progress) {
  return progress.GetString(ProgressKeys::CampaignKey);
}
void SetCampaignName(IProgressService& progress, std::string name) {
  progress.SetString(ProgressKeys::CampaignKey, std::move(name));
}
void ClearCampaignName(IProgressService& progress) {
  progress.StringValuesDictionary().DeleteKey(ProgressKeys::CampaignKey);
}
std::optional<std::string> GetCampaignNameStatic() {
  if (!Preferences::Get().HasKey(ProgressKeys::CampaignKey)) return std::nullopt;
  return Preferences::Get().GetString(ProgressKeys::CampaignKey);
}

bool GetRateMe(IProgressService& progress) { return progress.GetBool(Keys::RateMeTag); }
void SetRateMe(IProgressService& progress, bool value) { progress.SetBool(Keys::RateMeTag, value); }
void CleanRateMe(IProgressService& progress) { SetRateMe(progress, false); }

bool GetPlayOffline(IProgressService& progress, bool defaultValue) {
  return progress.GetBool(Keys::PlayOffline, defaultValue);
}
void SetPlayOffline(IProgressService& progress, bool value) { progress.SetBool(Keys::PlayOffline, value); }
void ClearPlayOffline(IProgressService& progress) { SetPlayOffline(progress, false); }
bool GetPlayOfflineNoAds(IProgressService& progress, bool defaultValue) {
  return progress.GetBool(Keys::PlayOfflineNoAds, defaultValue);
}
void SetPlayOfflineNoAds(IProgressService& progress, bool value) {
  progress.SetBool(Keys::PlayOfflineNoAds, value);
}

}  // namespace ProgressServiceExtensions
}  // namespace Corvane
