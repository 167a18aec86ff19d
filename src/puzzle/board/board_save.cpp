/*
 * Decides whether a stored board may be dealt again. GetLevelSave picks the save by level name and
 * hands it to FitsLevel, which goes from plain counts to the category tree and last to the matches
 * still reachable.
 */
#include "puzzle/board/board_save.h"

#include <set>

#include "engine/core/log.h"
#include "puzzle/api/level_settings.h"
#include "puzzle/content/level_rules.h"

namespace Lexora {

bool FitsLevel(const LevelSaveData& save, const LogicalLevelData& level) {
  const int done = save.SubCategoriesDone;
  if (done < 0 || done > level.SubCategoriesCount()) return false;
  // A flat collapse draws a full row; otherwise one cell is kept. With 4 final rows, 4 columns and
  // 1 of 2 sub-categories done, 16 + 1 * 3 = 19 ids are expected.
  const int refill = level.IsFlat ? level.ColumnCount : level.ColumnCount - 1;
  const int count =
      level.FinalMatchesNumber * level.ColumnCount + (level.SubCategoriesCount() - done) * refill;
  const std::set<std::string> ids(save.Data.begin(), save.Data.end());
  // Comparing the set as well rejects repeated ids.
  if (std::ssize(save.Data) != count || std::ssize(ids) != count) return false;

  const auto parents = AsParentDictionary(level);
  for (const std::string& id : ids) {
    if (!parents.contains(id) || parents.at(id).empty()) return false;
  }
  // A word is there once: itself, or inside a collapsed category. Only a flat level clears words.
  for (const std::string& word : GetLeafElements(level)) {
    // Climbs from the word through its parents: Owl and its category Birds both on the board count
    // 2, and the save is refused.
    int tiles = 0;
    for (std::string id = word; !id.empty(); id = parents.at(id)) tiles += ids.contains(id);
    if (tiles != 1 && !level.IsFlat) return false;
  }
  return done + LevelRules::CountReachableMatches(level, save.Data) == level.TotalMatchesNumber;
}

std::optional<LevelSaveData> GetLevelSave(IProgressService& progress, const LevelSettings& level) {
  std::optional<LevelSaveData> save = GetLevelSaveData(progress);
  if (!save || save->LevelName != level.GetLevelShortName()) return std::nullopt;
  if (FitsLevel(*save, level.LogicalLevelData)) return save;
  Log::Warning("[WordGrid] The saved board does not fit {}; dealing anew", level.GetLevelFullName());
  CleanLevelSaveData(progress);
  return std::nullopt;
}

}  // namespace Lexora
