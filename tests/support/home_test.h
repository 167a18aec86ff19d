#pragma once

#include "engine/platform/device.h"
#include "engine/render/painter.h"
#include "engine/scene/stage.h"
#include "engine/ui/text.h"
#include "player_data/api/i_resources_service.h"
#include "support/game_test.h"

namespace Lexora {

// A player of this version who is past the tutorial, and so starts on the home screen.
class HomeTest : public GameTest {
 protected:
  HomeTest() {
    Prefs().SetString("VersionKey", Application::Version());
    SkipTutorials();
    Prefs().SetInt("CompletedLevelCount", 6);
    Prefs().SetInt("Resource_Coins", 100);
  }

  IResourcesService& Wallet() const { return Get<IResourcesService>(); }
  static std::string TextOf(const std::string& label) {
    return Stage::Get().Root().Find(label)->Get<Text>()->GetText();
  }
  Strings ClippedTexts() const {
    Strings texts;
    for (const ScreenItem& item : game->Items()) {
      if (item.clipped) texts.push_back(item.text);
    }
    return texts;
  }
  // From now on, each frame that paints anything.
  void CountRedraws() {
    game->SetFrameRunner([this](const std::function<void()>& step) {
      step();
      if (game->GetRuntime().PaintChanges({})) ++redraws;
    });
  }
  int redraws = 0;
};

}  // namespace Lexora
