#include "player_data/cloud/lost_progress.h"

#include <algorithm>

#include "framework/progress/progress_keys.h"
#include "player_data/api/resource_type.h"

namespace Corvane {
namespace {

using enum ProgressIntProp;

}  // namespace

PlayerProgress StoredProgress(IProgressService& progress) {
  return {GetIntProp(progress, CyclesCompleted), GetIntProp(progress, CompletedLevelCount)};
}

PlayerProgress GoesOnFrom(PlayerProgress counts, IProgressService& progress) {
  const int levels = GetTotalLevels(progress);
  const bool pastTable = levels > 0 && counts.level >= levels;
  return {std::max(counts.cycles, 0), counts.level < 0 || pastTable ? 0 : counts.level};
}

PlayerProgress RestoredProgress(const ProgressSnapshot& snapshot, IProgressService& progress) {
  const PlayerProgress held = StoredProgress(progress);
  const auto count = [&](ProgressIntProp prop, int kept) {
    const auto found = snapshot.IntValues.find(std::string(NameOf(prop)));
    return found == snapshot.IntValues.end() || found->second < 0 ? kept : found->second;
  };
  return GoesOnFrom({count(CyclesCompleted, held.cycles), count(CompletedLevelCount, held.level)}, progress);
}

const std::vector<std::string>& BalanceKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> found;
    for (const auto& [type, name] : EnumMembers<Lexora::ResourceType>)
      found.push_back(CreateResourceKey(std::string(name)));
    return found;
  }();
  return keys;
}

}  // namespace Corvane
