#pragma once

#include <optional>
#include <vector>

#include "framework/progress/progress_service.h"
#include "monetisation/api/iap_catalogue.h"

namespace Corvane {

namespace ProgressKeys {
inline constexpr auto RarityKey = "Rarity";
inline constexpr auto RaritySequenceKey = "RaritySequence";
inline constexpr auto PendingOfferKey = "PendingOffer";
inline constexpr auto TopCoinsKey = "TopCoins";
}  // namespace ProgressKeys

inline namespace ProgressServiceExtensions {

// The highest tier that the player has bought from.
inline Rarity GetRarity(IProgressService& progress) {
  const auto stored = static_cast<Rarity>(progress.GetInt(ProgressKeys::RarityKey));
  return IsDefined(stored) ? stored : Rarity::Five;
}
inline void SetRarity(IProgressService& progress, Rarity value) {
  progress.SetInt(ProgressKeys::RarityKey, static_cast<int>(value));
}
inline void CleanRarityData(IProgressService& progress) {
  progress.IntValuesDictionary().DeleteKey(ProgressKeys::RarityKey);
}

// The steps left in the current round.
inline std::optional<std::vector<int>> GetRaritySequence(IProgressService& progress) {
  return progress.GetRecord<std::vector<int>>(ProgressKeys::RaritySequenceKey);
}
inline void SetRaritySequence(IProgressService& progress, const std::vector<int>& steps) {
  progress.SetRecord(ProgressKeys::RaritySequenceKey, steps);
}
inline void ClearRaritySequence(IProgressService& progress) {
  progress.StringValuesDictionary().DeleteKey(ProgressKeys::RaritySequenceKey);
}

// A level was left, so the home screen should look for an offer.
inline bool GetPendingOffer(IProgressService& progress) {
  return progress.GetBool(ProgressKeys::PendingOfferKey);
}
inline void SetPendingOffer(IProgressService& progress, bool value) {
  progress.SetBool(ProgressKeys::PendingOfferKey, value);
}

// The number of the largest coin pack bought.
inline int GetTopCoinsPurchased(IProgressService& progress) {
  return progress.GetInt(ProgressKeys::TopCoinsKey);
}
inline void SetTopCoinsPurchased(IProgressService& progress, int value) {
  progress.SetInt(ProgressKeys::TopCoinsKey, value);
}
inline void ClearTopCoinsPurchased(IProgressService& progress) {
  progress.IntValuesDictionary().DeleteKey(ProgressKeys::TopCoinsKey);
}

}  // namespace ProgressServiceExtensions
}  // namespace Corvane
