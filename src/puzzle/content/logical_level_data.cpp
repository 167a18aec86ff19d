/*
 * Keeps a level's category tree as a flat list in which each element names its parent and a top
 * category names the empty id. The queries scan that list on each call, while CalculateData stores
 * the counts that dealing and checking read. Those counts do not follow later edits, so code that
 * changes Elements has to call CalculateData again, as the readers here do. Trees are read from
 * and written to nested JSON.
 */
#include "puzzle/api/logical_level_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/log.h"
#include "utility/text/string_extensions.h"
#include "utility/tooling/editor_tools.h"

namespace Lexora {
namespace {

using IdSet = std::unordered_set<std::string_view>;

// The views point into Elements, so the set is valid only while that list is left alone. The empty
// parent of top categories is skipped, so "" is not taken for a category.
IdSet Categories(const LogicalLevelData& level) {
  IdSet categories;
  for (const auto& element : level.Elements) {
    if (!element.Data.Parent.empty()) categories.insert(element.Data.Parent);
  }
  return categories;
}

template <class Test>
Ids IdsWhere(const LogicalLevelData& level, Test test) {
  Ids ids;
  for (const auto& element : level.Elements) {
    if (test(element)) ids.push_back(element.Word);
  }
  return ids;
}

Ids ChildrenOf(const LogicalLevelData& level, const std::string& parent) {
  return IdsWhere(level, [&](const LogicalElement& element) { return element.Data.Parent == parent; });
}

// Buckets follow the order of `categories`, and their contents the order of the level. A category
// whose children are all in `without` keeps an empty bucket, so positions still match the list
// passed in.
std::vector<CategoryBucket> Group(const LogicalLevelData& level, const Ids& categories,
                                  const IdSet& without) {
  std::vector<CategoryBucket> buckets;
  std::unordered_map<std::string_view, size_t> positions;
  for (const std::string& id : categories) {
    positions.emplace(id, buckets.size());
    buckets.push_back({id});
  }
  for (const auto& [id, data] : level.Elements) {
    const auto found = positions.find(data.Parent);
    if (found != positions.end() && !without.contains(id)) buckets[found->second].Elements.push_back(id);
  }
  return buckets;
}

bool Contains(const Ids& ids, const std::string& id) { return std::ranges::find(ids, id) != ids.end(); }

// A word becomes a string and a category an object with one member, whose array holds its
// children, as in ["apple", {"Citrus": ["lemon"]}]. DeserializeJson turns this shape back into the
// same parents.
void WriteChildren(Json& array, const LogicalLevelData& level, const Ids& children) {
  JsonTree::MakeArray(array);
  for (const std::string& id : children) {
    Json& item = JsonTree::AddItem(array);
    if (const Ids grandchildren = ChildrenOf(level, id); grandchildren.empty()) {
      WriteJson(item, id);
    } else {
      JsonTree::MakeObject(item);
      WriteChildren(JsonTree::AddMember(item, id), level, grandchildren);
    }
  }
}

}  // namespace

LevelDictionary LogicalLevelData::AsDictionary() const {
  LevelDictionary dictionary;
  for (const auto& [id, data] : Elements) {
    if (!dictionary.emplace(id, data).second) throw std::invalid_argument("\"" + id + "\" appears twice");
  }
  return dictionary;
}

LogicalLevelData LogicalLevelData::FromDictionary(const ParentList& dictionary) {
  LogicalLevelData level;
  return Lexora::FromDictionary(level, dictionary);
}

inline namespace LogicalLevelDataExtensions {

Ids AsElements(const LogicalLevelData& level) {
  return IdsWhere(level, [](const LogicalElement&) { return true; });
}

Ids GetLeafElements(const LogicalLevelData& level) {
  const IdSet categories = Categories(level);
  return IdsWhere(level, [&](const LogicalElement& element) { return !categories.contains(element.Word); });
}

// Lists each parent once, at its first child, so the order can differ from where the categories
// themselves stand. Starting `seen` with "" keeps the parent of the top categories out.
Ids GetCategoryElements(const LogicalLevelData& level) {
  Ids categories;
  IdSet seen = {""};
  for (const auto& element : level.Elements) {
    if (seen.insert(element.Data.Parent).second) categories.push_back(element.Data.Parent);
  }
  return categories;
}

Ids GetTopCategoryElements(const LogicalLevelData& level) { return ChildrenOf(level, ""); }

Ids GetSubCategoryElements(const LogicalLevelData& level) {
  const Ids top = GetTopCategoryElements(level);
  Ids categories = GetCategoryElements(level);
  std::erase_if(categories, [&](const std::string& id) { return Contains(top, id); });
  return categories;
}

// Sub-categories must come first: SpawnLevelData splits its buckets at SubCategoriesCount and
// deals the front part before the rest.
Ids GetSortedCategoryElements(const LogicalLevelData& level) {
  Ids categories = GetSubCategoryElements(level);
  std::ranges::move(GetTopCategoryElements(level), std::back_inserter(categories));
  return categories;
}

std::vector<Sprite> GetIcons(const LogicalLevelData& level) {
  std::vector<Sprite> icons;
  for (const auto& element : level.Elements) {
    if (element.Data.Icon) icons.push_back(element.Data.Icon);
  }
  return icons;
}

std::map<std::string, std::string> AsParentDictionary(const LogicalLevelData& level) {
  std::map<std::string, std::string> parents;
  for (const auto& [id, data] : level.AsDictionary()) parents.emplace(id, data.Parent);
  return parents;
}

std::vector<CategoryBucket> AsLineDictionary(const LogicalLevelData& level) {
  return Group(level, GetCategoryElements(level), {});
}

std::vector<Ids> AsLines(const LogicalLevelData& level) {
  std::vector<Ids> lines;
  for (auto& [category, children] : AsLineDictionary(level)) {
    children.insert(children.begin(), category);
    lines.push_back(std::move(children));
  }
  return lines;
}

// Leaves sub-categories out of the buckets, since they are not dealt but appear when their own row
// is matched. A top category made of four sub-categories therefore has an empty bucket.
std::vector<CategoryBucket> AsBuckets(const LogicalLevelData& level) {
  return Group(level, GetSortedCategoryElements(level), Categories(level));
}

int CountFinalMatches(const LogicalLevelData& level) { return std::ssize(GetTopCategoryElements(level)); }

// Each element with children takes one match. Two top categories, one of four words and one of
// four sub-categories with four words each, make 26 elements, 20 of them words, so 6 matches.
int CountTotalMatches(const LogicalLevelData& level) {
  return std::ssize(level.Elements) - std::ssize(GetLeafElements(level));
}

// The first top category sets the row width; LevelRules checks the other categories against it. No
// top category gives 0, which also avoids front() on an empty list.
int CountColumns(const LogicalLevelData& level) {
  const Ids top = GetTopCategoryElements(level);
  return top.empty() ? 0 : std::ssize(ChildrenOf(level, top.front()));
}

int CountSubCategoryMatches(const LogicalLevelData& level) {
  return std::ssize(GetSubCategoryElements(level));
}

void CalculateData(LogicalLevelData& level, bool isFlatAllowed) {
  level.FinalMatchesNumber = CountFinalMatches(level);
  level.TotalMatchesNumber = CountTotalMatches(level);
  level.ColumnCount = CountColumns(level);
  level.IsFlat = isFlatAllowed && CountSubCategoryMatches(level) == 0;
  if (level.FinalMatchesNumber <= level.MaxRowCount) return;
  // A flat level may have more categories than rows. With nine categories and a limit of six, six
  // rows are dealt, TotalMatchesNumber stays nine, and the first three matches bring in new rows.
  if (level.IsFlat) {
    level.FinalMatchesNumber = level.MaxRowCount;
  } else {
    // The number stays too high here, and LevelRules::FindProblem then refuses the level.
    Log::Error("[LogicalLevelData] Invalid final categories: {} > {}", level.FinalMatchesNumber,
               level.MaxRowCount);
  }
}

LogicalLevelData& FromDictionary(LogicalLevelData& level, const ParentList& dictionary) {
  level.Elements.clear();
  for (const auto& [id, parent] : dictionary) level.Elements.push_back({id, {parent}});
  CalculateData(level, false);
  return level;
}

// Appends without clearing. A string becomes a word of `parent`, an object's member becomes an
// element and the parent of what it holds, and an array passes its own parent on. A null adds
// nothing. `path` serves the error message alone: in {"Fruit": ["apple", {"Citrus": ["lemon"]}]},
// lemon belongs to Citrus and its path is Fruit[1].Citrus[0].
void DeserializeJson(std::vector<LogicalElement>& elements, const Json& token, const std::string& parent,
                     const std::string& path) {
  if (JsonTree::IsString(token)) {
    elements.push_back({FromJson<std::string>(token), {parent}});
  } else if (JsonTree::IsObject(token)) {
    JsonTree::ForEachMember(token, [&](const std::string& name, const Json& member) {
      elements.push_back({name, {parent}});
      DeserializeJson(elements, member, name, path.empty() ? name : path + "." + name);
    });
  } else if (JsonTree::IsArray(token)) {
    int index = 0;
    JsonTree::ForEachItem(token, [&](const Json& item) {
      DeserializeJson(elements, item, parent, fmt::format("{}[{}]", path, index++));
    });
  } else if (!JsonTree::IsNull(token)) {
    Log::Error("Error parsing token at {}: {}", path, FromJson<JsonDocument>(token).Text());
  }
}

void DeserializeFromJson(LogicalLevelData& level, const std::string& text) {
  // Empty text leaves the level as it was. The old elements are cleared after parsing, so they
  // survive if Parse throws.
  if (text.empty()) return;
  const JsonDocument document = JsonDocument::Parse(text);
  level.Elements.clear();
  DeserializeJson(level.Elements, document.Root(), "", "");
  CalculateData(level, false);
}

std::string SerializeJson(const LogicalLevelData& level) {
  JsonDocument document;
  JsonTree::MakeObject(document.Root());
  for (const std::string& id : GetTopCategoryElements(level)) {
    const Ids children = ChildrenOf(level, id);
    // A top category without children is left out, and icons are not written at all.
    if (!children.empty()) WriteChildren(JsonTree::AddMember(document.Root(), id), level, children);
  }
  return document.Text(2);
}

std::string GetCategoriesWithoutIcons(const LogicalLevelData& level) {
  const LevelDictionary elements = level.AsDictionary();
  Ids categories = GetSubCategoryElements(level);
  std::erase_if(categories, [&](const std::string& id) { return bool(elements.at(id).Icon); });
  return fmt::format("{}", fmt::join(categories, ", "));
}

std::vector<std::string> GetSubCategoryLines(const LogicalLevelData& level) {
  const LevelDictionary elements = level.AsDictionary();
  std::vector<std::string> lines;
  for (const std::string& id : GetSubCategoryElements(level)) {
    const std::string& parent = elements.at(id).Parent;
    // The bracket lists all children of the parent, this one included, as in "Citrus: [Fruit =
    // apple, Citrus]".
    lines.push_back(fmt::format("{}: [{} = {}]", id, parent, fmt::join(ChildrenOf(level, parent), ", ")));
  }
  return lines;
}

LogicalLevelData& UpdateIcons(LogicalLevelData& level, const LevelIcons& icons) {
  const Ids subCategories = GetSubCategoryElements(level);
  for (auto& [id, data] : level.Elements) {
    if (!Contains(subCategories, id)) continue;
    const auto icon = icons.find("Ico" + StringExtensions::ToCamelCase(id));
    // A sub-category without a matching icon loses the one it had; words and top categories keep
    // theirs.
    data.Icon = icon == icons.end() ? Sprite() : icon->second;
  }
  return level;
}

LogicalLevelData& DeserializeFromFile(LogicalLevelData& level, const std::string& filename) {
  DeserializeFromJson(level, FileUtility::ReadFile(filename));
  return level;
}

void SerializeToFile(const LogicalLevelData& level, const std::string& filename) {
  FileUtility::WriteFile(filename, SerializeJson(level));
}

void SerializeToFileExt(const LogicalLevelData& level) {
  FileUtility::SaveText("Save JSON", "Level_", SerializeJson(level));
}

void SerializeToConsoleExt(const LogicalLevelData& level) { Log::Info("{}", SerializeJson(level)); }

}  // namespace LogicalLevelDataExtensions
}  // namespace Lexora
