/*
 * Discards a saved board when the content hash of its level has changed, and brings id lists into
 * one fixed order for hashing.
 */
#include "puzzle/overrides/level_override.h"

#include <fmt/format.h>

#include <algorithm>

namespace Lexora {

void CleanSaveIfContentChanged(IProgressService& progress, const LevelHashes& before,
                               const LevelHashes& now) {
  const std::string level = GetLevelSaveName(progress);
  const auto hashIn = [&](const LevelHashes& hashes) {
    // A level without an entry counts as 0, so adding or withdrawing an override is a change just
    // like editing one: 0 against 57 cleans the save.
    return hashes.contains(level) ? hashes.at(level) : 0;
  };
  if (hashIn(before) != hashIn(now)) CleanLevelSaveData(progress);
}

std::string CanonicalList(std::vector<std::string> ids) {
  std::ranges::sort(ids);
  return fmt::format("{}", fmt::join(ids, ","));
}

}  // namespace Lexora
