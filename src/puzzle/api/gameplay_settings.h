#pragma once

#include <memory>
#include <vector>

#include "engine/core/json.h"
#include "engine/reactive/subject.h"
#include "utility/namespaces.h"

namespace Lexora {

struct ProjectResourcesSettings;

// The puzzle's tuning. Durations are in seconds and level indices start at 0.
struct GameplaySettings {
  Subject<GameplaySettings*> OnDataChanged;
  // For saves from before the wallet.
  int InitialHints = 3;
  int MinAdBreakCategories = 5;
  bool AdBreakOnCollapse = true;
  int HintsForDisableAd = 10;
  float HintsHighlightDelay = 30;
  bool SaveHintsOnExit = true;
  int HardLevelMatchesCount = 11;
  float WidgetMoveSpeed = 1;
  float WidgetMoveDuration = 0.4f;
  float CategoryAppearDuration = 0.3f;
  float CategoryDisappearDuration = 0.3f;
  std::shared_ptr<Lexora::ProjectResourcesSettings> ProjectResourcesSettings;
  // Levels that start straight after a win, without the home screen in between.
  std::vector<int> SkipMenuRedirectOnLevelComplete;
  bool NoAdsOnQuit = true;
  int HintsUnlockLevelIndex = 1;
  bool IsAutoplayEnabled = false;
  float SimulationMoveSpeed = 1;
  float SimulationMoveDuration = 1;
  bool ForceCoinTimer = false;

  void BroadcastUpdate() { OnDataChanged.OnNext(this); }
  void Bind(JsonFields& field);
};

}  // namespace Lexora
