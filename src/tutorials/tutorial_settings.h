#pragma once

#include <vector>

#include "engine/core/json.h"
#include "utility/namespaces.h"

namespace Lexora {

struct TutorialLevelSetup {
  // From the bottom up: rows that lack one tile, then rows that start with a pair.
  int RowsOf3 = 0;
  int RowsOf2 = 0;
  // The guidance ends after this many categories; without any, the level has none.
  int MinCategoryCount = 0;
  bool ShowHintIntro = false;

  void Bind(JsonFields& field) {
    field("RowsOf3", RowsOf3);
    field("RowsOf2", RowsOf2);
    field("MinCategoryCount", MinCategoryCount);
    field("ShowHintIntro", ShowHintIntro);
  }
};

struct TutorialSettings {
  // By level index.
  std::vector<TutorialLevelSetup> LevelSetups;

  void Bind(JsonFields& field) { field("LevelSetups", LevelSetups); }
};

}  // namespace Lexora
