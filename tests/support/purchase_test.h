#pragma once

#include "framework/progress/progress_keys.h"
#include "monetisation/api/i_ads_service.h"
#include "monetisation/shop/resource_products.h"
#include "player_data/api/i_resources_service.h"
#include "support/board_test.h"

namespace Lexora {

// A player past the tutorial, with the store to buy from.
class PurchaseTest : public BoardTest {
 protected:
  // Coins, hints and lenses.
  using Goods = std::vector<int>;
  static inline const Goods StartingGoods{100, 5, 3};

  // Opens the home screen and gives the store time to connect.
  void StartAtHome() {
    SkipTutorials();
    Prefs().Set(NameOf(ProgressIntProp::CompletedLevelCount), 3);
    Start();
    game->Wait(1);
  }

  IIapService& Iap() const { return Get<IIapService>(); }
  IResourcesService& Wallet() const { return Get<IResourcesService>(); }
  bool AdsEnabled() const { return Get<IAdsService>().AdsEnabled().Value(); }
  Goods Owned() const {
    using enum ResourceType;
    return {Wallet().GetAmount(Coins), Wallet().GetAmount(Hints), Wallet().GetAmount(Lens)};
  }

  // Presses a button of the payment sheet, once that is up.
  void Answer(const std::string& button) {
    ASSERT_TRUE(game->WaitUntil([&] { return Shows("Test purchase"); }));
    Tap(button);
    game->Step(3);
  }
  void Buy(const std::string& key, PurchasePlacement placement = {}) {
    Iap().BuyProduct(key, std::move(placement));
    Answer("Buy");
  }

  static bool Mentions(const Strings& lines, const std::string& text) {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
  }
};

}  // namespace Lexora
