#pragma once

#include "drive/player.h"

namespace Lexora {

// Buys the word pass's paid track from its popup at home.
inline void BuyWordPass(Player& player) {
  player.Tap("WordPass");
  player.Tap("GetPass");
  player.Tap("Buy");
  player.Pay();
  player.Tap("Close");
}

// Takes everything the word pass's ladder offers on both tracks.
inline void CollectWordPass(Player& player) {
  player.Tap("WordPass");
  player.TapEvery({"ClaimFree", "ClaimPaid"});
  player.Tap("Close");
}

}  // namespace Lexora
