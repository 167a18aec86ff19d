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

bool GetIsPayer(IProgressService& progress) { return Keys::IsPayer.Get(progress); }
void SetIsPayer(IProgressService& progress, bool value) { Keys::IsPayer.Set(progress, value); }
void ClearIsPayer(IProgressService& progress) { Keys::IsPayer.Set(progress, false); }

// Unlike a key's Get, an empty or null record is logged as unreadable here.
SpendData GetTotalSpend(IProgressService& progress) {
  return progress.GetRecord<SpendData>(Keys::TotalSpend.Name()).value_or(SpendData{});
}
void SetTotalSpend(IProgressService& progress, const SpendData& value) {
  Keys::TotalSpend.Set(progress, value);
}
void ClearTotalSpend(IProgressService& progress) { Keys::TotalSpend.Clear(progress); }
SpendData GetTopSpend(IProgressService& progress) {
  return progress.GetRecord<SpendData>(Keys::TopSpend.Name()).value_or(SpendData{});
}
void SetTopSpend(IProgressService& progress, const SpendData& value) { Keys::TopSpend.Set(progress, value); }
void ClearTopSpend(IProgressService& progress) { Keys::TopSpend.Clear(progress); }

std::vector<int> GetIapShowProgress(IProgressService& progress) {
  return Keys::IapShowProgress.Get(progress);
}
void SetIapShowProgress(IProgressService& progress, const std::vector<int>& value) {
  Keys::IapShowProgress.Set(progress, value);
}
// Leaves the key present and empty, which reads as no levels.
void CleanIapShowProgress(IProgressService& progress) {
  progress.SetString(Keys::IapShowProgress.Name(), "");
}

std::optional<std::string> GetCampaignName(IProgressService& progress) {
  return ProgressKeys::Campaign.Find(progress);
}
void SetCampaignName(IProgressService& progress, std::string name) {
  ProgressKeys::Campaign.Set(progress, name);
}
void ClearCampaignName(IProgressService& progress) { ProgressKeys::Campaign.Clear(progress); }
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
