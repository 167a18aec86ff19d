/*
 * Ties the gameplay settings to their JSON names and moves values between them and a smaller
 * remote model. Each Bind lists name and field pairs, FromSettings fills the model from live
 * settings, and ToSettings writes the model back over them. A remotely controlled field therefore
 * has to appear in the remote Bind and in both copy methods.
 */
#include "puzzle/api/gameplay_settings.h"

#include "puzzle/game/gameplay_settings_serializable.h"

namespace Lexora {

// The quoted names are the data format: renaming one cuts the field off from data stored under the
// old name.
void GameplaySettings::Bind(JsonFields& field) {
  field("InitialHints", InitialHints);
  field("MinAdBreakCategories", MinAdBreakCategories);
  field("AdBreakOnCollapse", AdBreakOnCollapse);
  field("HintsForDisableAd", HintsForDisableAd);
  field("HintsHighlightDelay", HintsHighlightDelay);
  field("SaveHintsOnExit", SaveHintsOnExit);
  field("HardLevelMatchesCount", HardLevelMatchesCount);
  field("WidgetMoveSpeed", WidgetMoveSpeed);
  field("WidgetMoveDuration", WidgetMoveDuration);
  field("CategoryAppearDuration", CategoryAppearDuration);
  field("CategoryDisappearDuration", CategoryDisappearDuration);
  field("SkipMenuRedirectOnLevelComplete", SkipMenuRedirectOnLevelComplete);
  field("NoAdsOnQuit", NoAdsOnQuit);
  field("HintsUnlockLevelIndex", HintsUnlockLevelIndex);
  field("IsAutoplayEnabled", IsAutoplayEnabled);
  field("SimulationMoveSpeed", SimulationMoveSpeed);
  field("SimulationMoveDuration", SimulationMoveDuration);
  field("ForceCoinTimer", ForceCoinTimer);
}

// Binds 9 of the 18 settings. The others, such as the move speeds and durations, cannot be reached
// through this model.
void GameplaySettingsRemoteModel::Bind(JsonFields& field) {
  field("InitialHints", InitialHints);
  field("MinAdBreakCategories", MinAdBreakCategories);
  field("HintsForDisableAd", HintsForDisableAd);
  field("SaveHintsOnExit", SaveHintsOnExit);
  field("NoAdsOnQuit", NoAdsOnQuit);
  field("AdBreakOnCollapse", AdBreakOnCollapse);
  field("HintsHighlightDelay", HintsHighlightDelay);
  field("SkipMenuRedirectOnLevelComplete", SkipMenuRedirectOnLevelComplete);
  field("HintsUnlockLevelIndex", HintsUnlockLevelIndex);
}

// Plain values are assigned to the optional fields too, so after this call each of the three holds
// a value, even if it is zero or an empty list.
void GameplaySettingsRemoteModel::FromSettings(const GameplaySettings& settings) {
  InitialHints = settings.InitialHints;
  MinAdBreakCategories = settings.MinAdBreakCategories;
  HintsForDisableAd = settings.HintsForDisableAd;
  SaveHintsOnExit = settings.SaveHintsOnExit;
  NoAdsOnQuit = settings.NoAdsOnQuit;
  AdBreakOnCollapse = settings.AdBreakOnCollapse;
  HintsHighlightDelay = settings.HintsHighlightDelay;
  SkipMenuRedirectOnLevelComplete = settings.SkipMenuRedirectOnLevelComplete;
  HintsUnlockLevelIndex = settings.HintsUnlockLevelIndex;
}

// The first six fields overwrite the settings without a check, so a model that was never filled
// writes its own defaults, such as 3 initial hints.
void GameplaySettingsRemoteModel::ToSettings(GameplaySettings& settings) const {
  settings.InitialHints = InitialHints;
  settings.MinAdBreakCategories = MinAdBreakCategories;
  settings.HintsForDisableAd = HintsForDisableAd;
  settings.SaveHintsOnExit = SaveHintsOnExit;
  settings.NoAdsOnQuit = NoAdsOnQuit;
  settings.AdBreakOnCollapse = AdBreakOnCollapse;
  // The optional fields test for presence, not for a value other than zero. A delay of 0 is
  // written, while a missing one leaves the delay the settings already had.
  if (HintsHighlightDelay) settings.HintsHighlightDelay = *HintsHighlightDelay;
  if (SkipMenuRedirectOnLevelComplete) {
    settings.SkipMenuRedirectOnLevelComplete = *SkipMenuRedirectOnLevelComplete;
  }
  if (HintsUnlockLevelIndex) settings.HintsUnlockLevelIndex = *HintsUnlockLevelIndex;
}

}  // namespace Lexora
