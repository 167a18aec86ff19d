#pragma once

#include <string>
#include <vector>

#include "framework/core_systems/core_system.h"
#include "framework/progress/progress_keys.h"
#include "puzzle/api/logical_level_data.h"

namespace Lexora {

using Corvane::QuestType;

// The kinds set in a stage's flags, one by one, always word, image, category; other bits are ignored.
inline std::vector<QuestType> GetIndividualTypes(QuestType flags) {
  std::vector<QuestType> types;
  for (const QuestType type : {QuestType::Word, QuestType::Image, QuestType::Category}) {
    if (unsigned(flags) & unsigned(type)) types.push_back(type);
  }
  return types;
}

// What a level can offer as targets of one kind, and how many of them it marks: the level checker
// holds the authored levels to these too.
Ids QuestCandidates(const LogicalLevelData& level, QuestType kind);
int QuestTargetCount(const LogicalLevelData& level, QuestType kind);

// The word quest's side of a level: the targets it has marked on the board.
class IWordQuestCoreModule : public virtual IExecutionModule {
 public:
  // A chosen target that is not solved yet.
  virtual bool IsBookmarked(const std::string& id) const = 0;
};

}  // namespace Lexora
