/*
 * Holds switches that other code reads directly, filled from JSON through Bind.
 */
#pragma once

#include "engine/core/json.h"
#include "engine/reactive/subject.h"
#include "utility/namespaces.h"

namespace Corvane {

// Start-up and debug switches. Changing one tells nobody until BroadcastUpdate.
struct GameStartSettings {
  // Listeners get a pointer to this very object, not a copy. The subject is not bound, so it is no
  // part of the JSON.
  Subject<GameStartSettings*> OnDataChanged;
  bool Debug = false;
  bool AutoRestartLevel = false;
  bool SkipInters = false;
  // Enough by itself to make SystemService::CanPlayOffline return true.
  bool IgnoreConnection = false;
  bool HideRewardsAds = false;
  bool EditorStartFromPrefLevel = false;
  int EditorDebugStartLevelIndex = -1;
  int FrameRate = 60;

  // Call it after the last of a group of changes, so that listeners see them all at once.
  void BroadcastUpdate() { OnDataChanged.OnNext(this); }

  void Bind(JsonFields& field) {
    field("Debug", Debug);
    field("AutoRestartLevel", AutoRestartLevel);
    field("SkipInters", SkipInters);
    field("IgnoreConnection", IgnoreConnection);
    field("HideRewardsAds", HideRewardsAds);
    field("EditorStartFromPrefLevel", EditorStartFromPrefLevel);
    field("EditorDebugStartLevelIndex", EditorDebugStartLevelIndex);
    field("FrameRate", FrameRate);
  }
};

}  // namespace Corvane
