#pragma once

#include <gmock/gmock.h>

#include "monetisation/api/i_ads_service.h"
#include "support/board_test.h"

namespace Lexora {

class AdsTest : public BoardTest {
 protected:
  IAdsService& Ads() const { return Get<IAdsService>(); }

  // On the home screen, with the networks started.
  void StartAtLevel(int number) {
    Prefs().Set("TutorialProgress", 100);
    Prefs().Set("CompletedLevelCount", number - 1);
    Start();
    game->Wait(0.5);
  }
  // How many stand-in ads are on screen.
  int AdsShown() const {
    return static_cast<int>(std::ranges::count(game->Items(), "LOCAL TEST AD", &ScreenItem::text));
  }
  bool ShowsFullScreenAd() const { return Shows("stand-in: nothing leaves"); }
  // The calls to one stand-in that contain `text`.
  Strings TakeCallsWith(const std::string& sdk, const std::string& text) {
    Strings calls = TakeCalls(sdk);
    std::erase_if(calls, [&](const std::string& call) { return call.find(text) == std::string::npos; });
    return calls;
  }
  void WatchRewarded(const std::string& placement = "Test") {
    Ads().ShowRewarded(placement, counted);
    game->Wait(3.2);
    game->Tap("Close");
    game->Step(3);
  }

  int callbacks = 0;
  const IAdsService::Callback counted = [this] { ++callbacks; };
};

}  // namespace Lexora
