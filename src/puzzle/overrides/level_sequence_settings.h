/*
 * Ties the level sequence settings to the shared remote settings classes, with a remote model
 * built from the entries template and "LevelSequence" as the token name.
 */
#pragma once

#include "framework/settings/remote_serializable.h"
#include "puzzle/api/level_sequence_settings.h"
#include "puzzle/overrides/level_override.h"

namespace Lexora {

using LevelSequenceRemoteModel = EntriesRemoteModel<LevelSequenceSettings>;

class LevelSequenceSettingsSerializable
    : public RemoteSerializableBase<LevelSequenceSettings, LevelSequenceRemoteModel> {
 public:
  using RemoteSerializableBase::RemoteSerializableBase;
  std::string TokenName() const override { return "LevelSequence"; }
};

}  // namespace Lexora
