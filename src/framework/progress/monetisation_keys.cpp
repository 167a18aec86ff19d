/*
 * Reads and writes the stored ad revenue, purchase, spend and offline-play values through the
 * typed keys of ProgressKeys. Ad money takes one path: ToMicros turns a revenue into whole
 * millionths, an int key stores them, and the getters divide by a million again. Counters go
 * through UpdateInt and spend records are read with GetRecord directly, yet both use the key's own
 * name, so they meet the same stored value. The functions hold no state of their own; what
 * persists lives in the IProgressService passed in, which GetCampaignNameStatic bypasses for
 * Preferences.
 */
#include "framework/progress/monetisation_keys.h"

#include <cmath>

#include "engine/platform/preferences.h"

namespace Corvane {
namespace {

namespace Keys = ProgressKeys;

constexpr float MillionFloat = 1e6f;
constexpr double MillionDouble = 1e6;

// Floor drops what is below a millionth: 0.0123456 gives 12345. NaN or infinity gives 0, so a
// non-finite revenue leaves a sum as it was. The result stays a double, since it may exceed an int
// until Saturate narrows it.
double ToMicros(double revenue) { return std::isfinite(revenue) ? std::floor(revenue * MillionDouble) : 0; }

template <class TKey>
int AddMicros(IProgressService& progress, const TKey& key, double revenue) {
  // The stored int is promoted to double, so the addition cannot overflow before Saturate: 1500000
  // stored plus a revenue of 0.25 gives 1750000.
  const int sum = Saturate(key.Get(progress) + ToMicros(revenue));
  key.Set(progress, sum);
  return sum;
}

}  // namespace

// The strings are the field names inside saved records; changing one would leave amounts saved
// earlier unread.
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

std::string GetAdRevenueLayeredKey(const std::string& postfix) {
  return Keys::AdRevenueLayered.Name(postfix);
}
// A float holds whole numbers exactly up to 16777216, so above about 16.78 the last millionths may
// be rounded in the answer, though not in the store.
float GetAdRevenueLayered(IProgressService& progress, const std::string& postfix) {
  return static_cast<float>(Keys::AdRevenueLayered[postfix].Get(progress)) / MillionFloat;
}
float UpdateAdRevenueLayered(IProgressService& progress, double revenue, const std::string& postfix) {
  return static_cast<float>(AddMicros(progress, Keys::AdRevenueLayered[postfix], revenue)) / MillionFloat;
}

std::string GetAdRevenueBatchedKey(const std::string& postfix) {
  return Keys::AdRevenueBatched.Name(postfix);
}
double GetAdRevenueBatched(IProgressService& progress, const std::string& postfix) {
  return Keys::AdRevenueBatched[postfix].Get(progress) / MillionDouble;
}
// Replaces the amount where UpdateAdRevenueLayered adds to it: 1.2345678 is stored as 1234567,
// whatever was there before.
void SetAdRevenueBatched(IProgressService& progress, double revenue, const std::string& postfix) {
  // The caller passes its running total, so a non-finite one must not wipe what was gathered.
  if (std::isfinite(revenue)) Keys::AdRevenueBatched[postfix].Set(progress, Saturate(ToMicros(revenue)));
}
// Zero is also the key's fallback, so a cleared amount and one never stored read alike.
void ClearAdRevenueBatched(IProgressService& progress, const std::string& postfix) {
  Keys::AdRevenueBatched[postfix].Set(progress, 0);
}

std::string GetAdOnceKey(const std::string& postfix) { return Keys::AdOnce.Name(postfix); }
bool GetOnceBatched(IProgressService& progress, const std::string& postfix) {
  return Keys::AdOnce[postfix].Get(progress);
}
// Raises the flag for this postfix; no function here lowers it again.
void SetOnceBatched(IProgressService& progress, const std::string& postfix) {
  Keys::AdOnce[postfix].Set(progress, true);
}

int GetAdCounter(IProgressService& progress) { return Keys::AdCounter.Get(progress); }
void SetAdCounter(IProgressService& progress, int value) { Keys::AdCounter.Set(progress, value); }
// UpdateInt writes to the int store under the key's name, which is where AdCounter.Get looks.
int UpdateAdCounter(IProgressService& progress) { return UpdateInt(progress, Keys::AdCounter.Name()); }
double UpdateAdCounterRevenue(IProgressService& progress, double revenue) {
  return AddMicros(progress, Keys::AdCounterRevenue, revenue) / MillionDouble;
}
void ClearAdCounterRevenue(IProgressService& progress) { Keys::AdCounterRevenue.Set(progress, 0); }

int GetPurchases(IProgressService& progress) { return Keys::Purchases.Get(progress); }
void AddPurchase(IProgressService& progress) { UpdateInt(progress, Keys::Purchases.Name()); }
bool HasPurchases(IProgressService& progress) { return GetPurchases(progress) > 0; }

// The record holds a list; building the set sorts it and drops duplicates. An absent or unreadable
// record gives an empty set.
std::set<std::string> GetPurchaseIds(IProgressService& progress) {
  const std::vector<std::string> ids = Keys::PurchaseIds.Get(progress);
  return std::set<std::string>(ids.begin(), ids.end());
}
void SavePurchaseIds(IProgressService& progress, const std::set<std::string>& value) {
  Keys::PurchaseIds.Set(progress, std::vector<std::string>(value.begin(), value.end()));
}

bool GetIsPayer(IProgressService& progress) { return Keys::IsPayer.Get(progress); }
void SetIsPayer(IProgressService& progress, bool value) { Keys::IsPayer.Set(progress, value); }
void ClearIsPayer(IProgressService& progress) { Keys::IsPayer.Set(progress, false); }

// Unlike a key's Get, an empty or null record is logged as unreadable here.
SpendData GetTotalSpend(IProgressService& progress) {
  // With no usable record the answer is a Value of 0 without an IsoCode, so callers cannot tell
  // that from a stored zero.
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
  // Find looks for an empty string before it parses, so this one never reaches the JSON reader and
  // Get falls back to an empty vector.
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
  // Checked first, so that an absent campaign answers nullopt whatever GetString would return for
  // a missing key.
  if (!Preferences::Get().HasKey(ProgressKeys::CampaignKey)) return std::nullopt;
  return Preferences::Get().GetString(ProgressKeys::CampaignKey);
}

bool GetRateMe(IProgressService& progress) { return Keys::RateMe.Get(progress); }
void SetRateMe(IProgressService& progress, bool value) { Keys::RateMe.Set(progress, value); }
void CleanRateMe(IProgressService& progress) { SetRateMe(progress, false); }

// The caller's value counts until one is stored: with true passed in and false stored, the answer
// is false.
bool GetPlayOffline(IProgressService& progress, bool defaultValue) {
  return Keys::PlayOfflinePayers.Get(progress, defaultValue);
}
void SetPlayOffline(IProgressService& progress, bool value) { Keys::PlayOfflinePayers.Set(progress, value); }
// Stores false rather than deleting, so the setting's default no longer applies.
void ClearPlayOffline(IProgressService& progress) { SetPlayOffline(progress, false); }
bool GetPlayOfflineNoAds(IProgressService& progress, bool defaultValue) {
  return Keys::PlayOfflineWithoutAds.Get(progress, defaultValue);
}
void SetPlayOfflineNoAds(IProgressService& progress, bool value) {
  Keys::PlayOfflineWithoutAds.Set(progress, value);
}

}  // namespace ProgressServiceExtensions
}  // namespace Corvane
