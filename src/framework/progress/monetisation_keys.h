/*
 * Declares the names, typed keys and access functions for what is stored about ads, purchases,
 * spending and offline play. A string constant gives the stored name, a Key or KeyFamily over it
 * adds the type and with it the store, and the functions wrap those keys for callers. The payer
 * flag, the purchase count and the purchase ids are separate values that do not update one
 * another, so a caller has to write each one it relies on. The ads-disabled flag and the
 * ads-watched total are keyed by enum member names instead.
 */
#pragma once

#include <set>

#include "framework/progress/progress_keys.h"

namespace Corvane {

namespace ProgressKeys {
inline constexpr auto AdCounterKey = "AdCounter";
// A family appends the postfix directly, so a postfix here must not begin with "Batched":
// "AdRevenue" + "BatchedX" is the same name as "AdRevenueBatched" + "X", and both lie in the int
// store.
inline constexpr auto AdRevenueKey = "AdRevenue";
inline constexpr auto AdRevenueBatchedKey = "AdRevenueBatched";
inline constexpr auto AdOnceKey = "AdOnce";
inline constexpr auto AdCounterRevenueKey = "AdCounterRevenue";
inline constexpr auto PurchasesTag = "Purchases";
inline constexpr auto PurchaseIdsKey = "PurchaseIds";
inline constexpr auto PayerTag = "Payer";
inline constexpr auto TopSpendTag = "TopSpend";
inline constexpr auto TotalSpendTag = "TotalSpend";
// Shared by the Campaign key and GetCampaignNameStatic, which have to agree on the name to find
// the same value.
inline constexpr auto CampaignKey = "Campaign";
inline constexpr auto RateMeTag = "RateMe";
inline constexpr auto PlayOffline = "PlayOffline";
inline constexpr auto PlayOfflineNoAds = "PlayOfflineNoAds";
inline constexpr auto IapShowProgressKey = "IapShowProgressData";
}  // namespace ProgressKeys

// Key stores this type as one JSON record, so the amount and its code are written together.
struct SpendData {
  double Value = 0;
  std::optional<std::string> IsoCode;

  // A member has to be listed here to be part of the record.
  void Bind(JsonFields& field);
};

namespace ProgressKeys {
inline constexpr Key<bool> IsPayer{PayerTag};
// Being const and not constexpr, this key is not guaranteed to be built at compile time, so other
// static initialisers should not count on it.
inline const Key<SpendData> TotalSpend{TotalSpendTag};
inline const Key<SpendData> TopSpend{TopSpendTag};
inline const Key<std::vector<int>> IapShowProgress{IapShowProgressKey};
inline const Key<std::string> Campaign{CampaignKey};
// Each by the postfix of the signals' receiver; the revenues in millionths.
inline constexpr KeyFamily<int> AdRevenueLayered{AdRevenueKey};
inline constexpr KeyFamily<int> AdRevenueBatched{AdRevenueBatchedKey};
inline constexpr KeyFamily<bool> AdOnce{AdOnceKey};
inline constexpr Key<int> AdCounter{AdCounterKey};
// An int of millionths ends at 2147483647, about 2147.48 in whole units.
inline constexpr Key<int> AdCounterRevenue{AdCounterRevenueKey};
inline constexpr Key<int> Purchases{PurchasesTag};
// Kept as a list in the record; the functions below turn it into a set and back.
inline const Key<std::vector<std::string>> PurchaseIds{PurchaseIdsKey};
inline constexpr Key<bool> RateMe{RateMeTag};
// Copies of the system settings' values; until one is stored, the caller's current setting holds.
inline constexpr Key<bool> PlayOfflinePayers{PlayOffline};
inline constexpr Key<bool> PlayOfflineWithoutAds{PlayOfflineNoAds};
}  // namespace ProgressKeys

inline namespace ProgressServiceExtensions {

bool GetAdsDisabled(IProgressService& progress);
void SetAdsDisabled(IProgressService& progress, bool value);
int GetAdsWatchedProgress(IProgressService& progress);
int UpdateAdsWatchedProgress(IProgressService& progress);

// Revenue is stored in millionths, rounded down; sums saturate. The postfix names the signals' receiver.
std::string GetAdRevenueLayeredKey(const std::string& postfix);
float GetAdRevenueLayered(IProgressService& progress, const std::string& postfix);
float UpdateAdRevenueLayered(IProgressService& progress, double revenue, const std::string& postfix);
std::string GetAdRevenueBatchedKey(const std::string& postfix);
double GetAdRevenueBatched(IProgressService& progress, const std::string& postfix);
void SetAdRevenueBatched(IProgressService& progress, double revenue, const std::string& postfix);
void ClearAdRevenueBatched(IProgressService& progress, const std::string& postfix);
std::string GetAdOnceKey(const std::string& postfix);
bool GetOnceBatched(IProgressService& progress, const std::string& postfix);
void SetOnceBatched(IProgressService& progress, const std::string& postfix);
int GetAdCounter(IProgressService& progress);
void SetAdCounter(IProgressService& progress, int value);
int UpdateAdCounter(IProgressService& progress);
// Answers the running total in whole units, the new revenue included.
double UpdateAdCounterRevenue(IProgressService& progress, double revenue);
void ClearAdCounterRevenue(IProgressService& progress);

int GetPurchases(IProgressService& progress);
void AddPurchase(IProgressService& progress);
bool HasPurchases(IProgressService& progress);
// The orders already granted.
std::set<std::string> GetPurchaseIds(IProgressService& progress);
// Replaces the whole list; to add an id, start from GetPurchaseIds, or the earlier ones are lost.
void SavePurchaseIds(IProgressService& progress, const std::set<std::string>& value);
bool GetIsPayer(IProgressService& progress);
void SetIsPayer(IProgressService& progress, bool value);
void ClearIsPayer(IProgressService& progress);
SpendData GetTotalSpend(IProgressService& progress);
// Stores the value as the total and adds nothing to it; the caller does the sum.
void SetTotalSpend(IProgressService& progress, const SpendData& value);
void ClearTotalSpend(IProgressService& progress);
SpendData GetTopSpend(IProgressService& progress);
// Does not compare with the stored top, so the caller decides whether the new value is higher.
void SetTopSpend(IProgressService& progress, const SpendData& value);
void ClearTopSpend(IProgressService& progress);
// The levels on which the no-ads popup has been shown.
std::vector<int> GetIapShowProgress(IProgressService& progress);
void SetIapShowProgress(IProgressService& progress, const std::vector<int>& value);
void CleanIapShowProgress(IProgressService& progress);

// The attribution campaign that brought the player.
std::optional<std::string> GetCampaignName(IProgressService& progress);
void SetCampaignName(IProgressService& progress, std::string name);
void ClearCampaignName(IProgressService& progress);
// Straight from the preferences, for what runs before the progress service.
std::optional<std::string> GetCampaignNameStatic();

bool GetRateMe(IProgressService& progress);
void SetRateMe(IProgressService& progress, bool value);
void CleanRateMe(IProgressService& progress);

bool GetPlayOffline(IProgressService& progress, bool defaultValue);
void SetPlayOffline(IProgressService& progress, bool value);
// Afterwards GetPlayOffline answers false even when its defaultValue is true.
void ClearPlayOffline(IProgressService& progress);
bool GetPlayOfflineNoAds(IProgressService& progress, bool defaultValue);
void SetPlayOfflineNoAds(IProgressService& progress, bool value);

}  // namespace ProgressServiceExtensions
}  // namespace Corvane
