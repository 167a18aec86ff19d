#pragma once

#include <string>
#include <vector>

#include "framework/lifecycle/initializable.h"
#include "framework/progress/progress_keys.h"
#include "puzzle/api/logical_level_data.h"
#include "puzzle/api/spawn_level_data.h"

namespace Lexora {

struct SequenceWordData {
  std::string WordId;
  // One text for each of the level's Locales.
  std::vector<std::string> Localizations;
};

struct LocalizationLevelData {
  // Language codes without a region.
  std::vector<std::string> Locales;
  std::vector<SequenceWordData> Words;
};

// Reading one also loads its level file.
struct SequenceLevelData {
  // The number, from 1, of the level that this one replaces.
  std::string LevelName;
  std::string File;
  Lexora::LogicalLevelData LogicalLevelData;
  Lexora::SpawnLevelData SpawnLevelData;
  LocalizationLevelData Localization;

  void Bind(JsonFields& field);
};

struct SequenceChunkData {
  std::string Id;
  std::vector<SequenceLevelData> Levels;

  void Bind(JsonFields& field) {
    field.Required("Id", Id);
    field("Levels", Levels);
  }
};

struct SequenceData {
  std::string Id;
  std::vector<SequenceChunkData> Chunks;

  void Bind(JsonFields& field) {
    field.Required("Id", Id);
    field("Chunks", Chunks);
  }
};

// Switches chunks of a sequence on.
struct SequenceEntry {
  std::string SequenceId;
  std::vector<std::string> ChunkIds;

  int GetContentHash() const;
  void Bind(JsonFields& field) {
    field("SequenceId", SequenceId);
    field.Nullable("ChunkIds", ChunkIds);
  }
};

// Replacement levels that ship with the game and stay dormant until an entry names them.
struct LevelSequenceSettings {
  struct ActiveChunk {
    const SequenceData& sequence;
    const SequenceChunkData& chunk;
  };

  std::vector<SequenceEntry> Entries;
  std::vector<SequenceData> Sequences;

  // Unknown ids are passed over.
  std::vector<ActiveChunk> GetActiveChunks() const;
  LevelHashes GetLevelHashes() const;
  void Bind(JsonFields& field) {
    field("Entries", Entries);
    field("Sequences", Sequences);
  }
};

class ILevelSequenceService : public virtual IService {
 public:
  virtual const LevelSequenceSettings& Settings() const = 0;
};

}  // namespace Lexora
