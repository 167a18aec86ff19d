/*
 * Loads level content from files and resolves the entries' ids into active chunks, one lookup that
 * serves both the hashes and the applied levels and so keeps their order the same.
 */
#include "puzzle/overrides/level_sequence_settings.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "puzzle/content/level_file.h"
#include "utility/text/string_extensions.h"

namespace Lexora {

void SequenceLevelData::Bind(JsonFields& field) {
  field.Required("LevelName", LevelName);
  field.Required("File", File);
  field.Required("Locales", Localization.Locales);
  // Writing stores only the three fields above; the content and words come from the file on each
  // read.
  if (!field.IsReading()) return;

  LevelFile level = LevelFile::Load(File);
  LogicalLevelData = std::move(level.content);
  SpawnLevelData = std::move(level.spawn);
  for (auto& [id, texts] : level.words) {
    // Two locales demand exactly two texts per word, which later lookups by column rely on.
    if (texts.size() != Localization.Locales.size())
      throw AssetError(File, id + " needs one text per locale");
    Localization.Words.push_back({id, std::move(texts)});
  }
}

int SequenceEntry::GetContentHash() const {
  return HashUtility::GetStableHashCode(SequenceId + ":" + CanonicalList(ChunkIds));
}

std::vector<LevelSequenceSettings::ActiveChunk> LevelSequenceSettings::GetActiveChunks() const {
  std::vector<ActiveChunk> active;
  for (const SequenceEntry& entry : Entries) {
    const auto sequence = std::ranges::find(Sequences, entry.SequenceId, &SequenceData::Id);
    // Unknown ids are skipped; the result keeps the order of the entries and their chunk ids.
    if (sequence == Sequences.end()) continue;
    for (const std::string& id : entry.ChunkIds) {
      const auto chunk = std::ranges::find(sequence->Chunks, id, &SequenceChunkData::Id);
      if (chunk != sequence->Chunks.end()) active.push_back({*sequence, *chunk});
    }
  }
  return active;
}

LevelHashes LevelSequenceSettings::GetLevelHashes() const {
  LevelHashes hashes;
  for (const auto& [sequence, chunk] : GetActiveChunks()) {
    for (const SequenceLevelData& level : chunk.Levels) {
      // A level in chunk c2 of sequence s1 hashes "s1:c2"; a later chunk with the same level
      // replaces the value, as its content does.
      hashes[level.LevelName] = HashUtility::GetStableHashCode(sequence.Id + ":" + chunk.Id);
    }
  }
  return hashes;
}

}  // namespace Lexora
