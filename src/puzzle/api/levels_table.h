#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "puzzle/api/level_settings.h"

namespace Lexora {

enum class LevelVisualType { Blue, Red };
ENUM_NAMES(LevelVisualType, Blue, Red)

// settings/levels.json.
struct LevelsTableSettings {
  // Full names, in play order.
  std::vector<std::string> Levels;
  // By level number, from 1.
  std::map<int, LevelVisualType> LevelTypes;

  static std::string FileOf(const std::string& levelName) { return "levels/" + levelName + ".json"; }
  void Bind(JsonFields& field) {
    field.Required("Levels", Levels);
    field("LevelTypes", LevelTypes);
  }
};

// The levels in play order. Never empty.
class LevelsTable {
 public:
  using List = std::vector<std::shared_ptr<LevelSettings>>;

  // Reads the level files and adds their words to the string tables. Throws AssetError.
  explicit LevelsTable(const LevelsTableSettings& settings);

  List& Levels() { return _levels; }
  const List& Levels() const { return _levels; }
  // Null for an unknown short name.
  std::shared_ptr<LevelSettings> Find(const std::string& shortName) const;
  // Stored progress may come from a longer table: an index outside this one reads as 0.
  int ValidIndex(int index) const { return index >= 0 && index < std::ssize(_levels) ? index : 0; }
  LevelVisualType GetLevelVisualType(int levelNumber) const;
  void PrintComplexity() const;

 private:
  List _levels;
  std::map<int, LevelVisualType> _levelTypes;
};

}  // namespace Lexora
