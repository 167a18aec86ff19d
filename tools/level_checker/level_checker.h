#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "puzzle/api/board_style.h"
#include "puzzle/content/level_file.h"

namespace Lexora {

// Finds what would spoil a level for a player. Needs a running engine, for its assets and fonts.
class LevelChecker {
 public:
  // The level table, the level sequences, and the level files that neither lists.
  void CheckAll();
  // `locales` are the codes of the file's languages, in order.
  void CheckFile(const std::string& key, const std::vector<std::string>& locales);
  // That the word quest finds targets on the levels of the table from its start on.
  void CheckQuestTargets(const std::vector<std::string>& levels);

  // Each names its file and the reason.
  const std::vector<std::string>& Problems() const { return _problems; }
  // For each file and language, its smallest text as a share of the size its box gives.
  std::vector<std::string> SizeReport() const;
  size_t CheckedCount() const { return _checked.size(); }

 private:
  void Report(const std::string& reason);
  void CheckTree(const LogicalLevelData& content);
  void CheckPictures(const LogicalLevelData& content);
  bool CheckStringsComplete(const LevelFile& level, size_t localeCount);
  void CheckLanguage(const LevelFile& level, size_t column, const std::string& locale);
  void CheckFit(const std::string& text, const BoardStyle::TextBox& box, const std::string& place,
                const std::string& locale);

  struct Smallest {
    float share = 1;
    std::string text;
    std::string place;
  };

  std::string _key;
  std::vector<std::string> _problems;
  std::set<std::string> _checked;
  // Where each set of children was first seen.
  std::map<std::set<std::string>, std::string> _categories;
  // By file and language, in the order checked.
  std::vector<std::pair<std::string, Smallest>> _smallest;
};

}  // namespace Lexora
