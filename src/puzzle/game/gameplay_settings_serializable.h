/*
 * Defines the remote form of the gameplay settings and the serializer that pairs it with the live
 * ones under a token name.
 */
#pragma once

#include <optional>
#include <vector>

#include "framework/settings/remote_serializable.h"
#include "puzzle/api/gameplay_settings.h"

namespace Lexora {

struct GameplaySettingsRemoteModel {
  int InitialHints = 3;
  int MinAdBreakCategories = 5;
  int HintsForDisableAd = 10;
  bool SaveHintsOnExit = true;
  bool NoAdsOnQuit = true;
  bool AdBreakOnCollapse = true;
  // These three can be absent, which ToSettings takes as "keep the current setting"; the fields
  // above have defaults and are written regardless.
  std::optional<float> HintsHighlightDelay;
  std::optional<std::vector<int>> SkipMenuRedirectOnLevelComplete;
  std::optional<int> HintsUnlockLevelIndex;

  void Bind(JsonFields& field);
  void FromSettings(const GameplaySettings& settings);
  void ToSettings(GameplaySettings& settings) const;
};

class GameplaySettingsSerializable
    : public RemoteSerializableBase<GameplaySettings, GameplaySettingsRemoteModel> {
 public:
  using RemoteSerializableBase::RemoteSerializableBase;
  std::string TokenName() const override { return "GameplaySettings"; }
};

}  // namespace Lexora
