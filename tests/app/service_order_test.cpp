/*
 * Checks the numeric order of the service slots against chains in which each service comes after
 * the ones it relies on. The chains overlap, so together they describe a partial order, and
 * services that share no chain may stand either way round.
 */
#include "app/service_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Lexora {
namespace {

TEST(ServiceOrderTest, EveryServiceStartsAfterWhatItReliesOn) {
  using enum ServiceSlot;
  EXPECT_EQ(static_cast<int>(UI), 0);

  // Order holds only among the services that start one after another.
  const std::vector<std::vector<ServiceSlot>> chains = {
      {Progress, VisualTheme},
      {Progress, Localization, CloudSave},
      {Progress, System, Network},
      {System, Wallet},
      {Progress, System, RemoteConfig, Serialization, Consent},
      {Serialization, CloudSave, PlayerPatch, Wallet, GameGeneric, LevelSequence, LevelPatch},
      {GameGeneric, Analytics},
      {Consent, Attribution},
      {Consent, Analytics},
      {Consent, Social},
      {Consent, Ads},
      {Wallet, Purchases, Shop},
      {Wallet, Offers},
  };
  for (size_t i = 0; i < chains.size(); ++i) {
    EXPECT_TRUE(std::ranges::is_sorted(chains[i])) << "chain " << i;
    // In a sorted chain the last slot is the greatest, so this one comparison keeps the whole
    // chain below the concurrent services.
    EXPECT_LT(chains[i].back(), FirstConcurrent) << "chain " << i;
  }
}

}  // namespace
}  // namespace Lexora
