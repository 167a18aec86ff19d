#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/sprite.h"
#include "utility/namespaces.h"

namespace Lexora {

using Ids = std::vector<std::string>;

struct LogicalElementData {
  // Empty for a top category.
  std::string Parent;
  // When set, the tile shows this in place of its text.
  Sprite Icon;
};

struct LogicalElement {
  std::string Word;
  LogicalElementData Data;

  LogicalElement CloneWithIcon(Sprite icon) const { return {Word, {Data.Parent, std::move(icon)}}; }
};

struct CategoryBucket {
  std::string Id;
  Ids Elements;

  bool operator==(const CategoryBucket&) const = default;
};

using LevelDictionary = std::map<std::string, LogicalElementData>;
using LevelIcons = std::map<std::string, Sprite>;
// Id and parent, in order.
using ParentList = std::vector<std::pair<std::string, std::string>>;

// A level's category tree as a flat list. The counts change only in CalculateData.
struct LogicalLevelData {
  static constexpr int MaxRowCount = 6;
  static constexpr int MaxColumnCount = 4;

  std::vector<LogicalElement> Elements;
  // The board's rows.
  int FinalMatchesNumber = 0;
  // The matches that win: one for every category.
  int TotalMatchesNumber = 0;
  int ColumnCount = 0;
  // No sub-categories; a matched row is cleared while more categories remain than there are rows.
  bool IsFlat = false;

  int SubCategoriesCount() const { return TotalMatchesNumber - FinalMatchesNumber; }
  LevelDictionary AsDictionary() const;
  static LogicalLevelData FromDictionary(const ParentList& dictionary);
};

// Lists follow the order of the elements. The dictionaries throw for a repeated id.
inline namespace LogicalLevelDataExtensions {

Ids AsElements(const LogicalLevelData& level);
Ids GetLeafElements(const LogicalLevelData& level);
// In the order they first appear as a parent.
Ids GetCategoryElements(const LogicalLevelData& level);
Ids GetTopCategoryElements(const LogicalLevelData& level);
Ids GetSubCategoryElements(const LogicalLevelData& level);
// Sub-categories, then top categories.
Ids GetSortedCategoryElements(const LogicalLevelData& level);
std::vector<Sprite> GetIcons(const LogicalLevelData& level);
std::map<std::string, std::string> AsParentDictionary(const LogicalLevelData& level);
// Each category with all its children.
std::vector<CategoryBucket> AsLineDictionary(const LogicalLevelData& level);
std::vector<Ids> AsLines(const LogicalLevelData& level);
// Each of the sorted categories with its words alone.
std::vector<CategoryBucket> AsBuckets(const LogicalLevelData& level);

int CountFinalMatches(const LogicalLevelData& level);
int CountTotalMatches(const LogicalLevelData& level);
int CountColumns(const LogicalLevelData& level);
int CountSubCategoryMatches(const LogicalLevelData& level);

void CalculateData(LogicalLevelData& level, bool isFlatAllowed);
LogicalLevelData& FromDictionary(LogicalLevelData& level, const ParentList& dictionary);

// The text form: {"Animals": [{"Birds": ["Owl", "Crow"]}, "Cat"]}
void DeserializeJson(std::vector<LogicalElement>& elements, const Json& token, const std::string& parent,
                     const std::string& path);
void DeserializeFromJson(LogicalLevelData& level, const std::string& text);
std::string SerializeJson(const LogicalLevelData& level);

// For authoring.
std::string GetCategoriesWithoutIcons(const LogicalLevelData& level);
std::vector<std::string> GetSubCategoryLines(const LogicalLevelData& level);
// The sub-category "big cats" takes the picture named IcoBigCats, or loses its own.
LogicalLevelData& UpdateIcons(LogicalLevelData& level, const LevelIcons& icons);
LogicalLevelData& DeserializeFromFile(LogicalLevelData& level, const std::string& filename);
void SerializeToFile(const LogicalLevelData& level, const std::string& filename);
void SerializeToFileExt(const LogicalLevelData& level);
void SerializeToConsoleExt(const LogicalLevelData& level);

}  // namespace LogicalLevelDataExtensions
}  // namespace Lexora
