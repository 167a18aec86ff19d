#pragma once

#include <optional>
#include <vector>

#include "framework/progress/key.h"
#include "monetisation/api/iap_catalogue.h"

namespace Lexora {

namespace OfferKeys {
// The highest tier that the player has bought from.
inline constexpr Key<int> OfferRarity{"Rarity"};
// The steps left in the current round.
inline const Key<std::vector<int>> RaritySequence{"RaritySequence"};
// A level was left, so the home screen should look for an offer.
inline constexpr Key<bool> PendingOffer{"PendingOffer"};
// The number of the largest coin pack bought.
inline constexpr Key<int> TopCoins{"TopCoins"};
}  // namespace OfferKeys

inline namespace ProgressServiceExtensions {

inline Rarity GetRarity(IProgressService& progress) {
  const auto stored = static_cast<Rarity>(OfferKeys::OfferRarity.Get(progress));
  return IsDefined(stored) ? stored : Rarity::Five;
}
inline void SetRarity(IProgressService& progress, Rarity value) {
  OfferKeys::OfferRarity.Set(progress, static_cast<int>(value));
}
inline void CleanRarityData(IProgressService& progress) { OfferKeys::OfferRarity.Clear(progress); }
// None when absent or unreadable, unlike an empty round.
inline std::optional<std::vector<int>> GetRaritySequence(IProgressService& progress) {
  return progress.GetRecord<std::vector<int>>(OfferKeys::RaritySequence.Name());
}
inline void SetRaritySequence(IProgressService& progress, const std::vector<int>& steps) {
  OfferKeys::RaritySequence.Set(progress, steps);
}
inline void ClearRaritySequence(IProgressService& progress) { OfferKeys::RaritySequence.Clear(progress); }
inline bool GetPendingOffer(IProgressService& progress) { return OfferKeys::PendingOffer.Get(progress); }
inline void SetPendingOffer(IProgressService& progress, bool value) {
  OfferKeys::PendingOffer.Set(progress, value);
}
inline int GetTopCoinsPurchased(IProgressService& progress) { return OfferKeys::TopCoins.Get(progress); }
inline void SetTopCoinsPurchased(IProgressService& progress, int value) {
  OfferKeys::TopCoins.Set(progress, value);
}
inline void ClearTopCoinsPurchased(IProgressService& progress) { OfferKeys::TopCoins.Clear(progress); }

}  // namespace ProgressServiceExtensions
}  // namespace Lexora
