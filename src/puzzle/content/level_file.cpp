/*
 * Reads a level file into its tree, deal settings, words and icons, then refuses it if the rules
 * find that it cannot be dealt or won. The order matters: icons are attached to elements the tree
 * supplied, the deal is rebuilt from the finished tree, and the check needs both.
 */
#include "puzzle/content/level_file.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "puzzle/content/level_rules.h"

namespace Lexora {
namespace {

void Read(const Json& json, LevelFile& level) {
  LogicalLevelData& content = level.content;
  std::map<std::string, std::string> emoji;
  bool isFlat = false;

  JsonFields field(json);
  field("IsFlat", isFlat);
  field("InitialSubCategories", level.spawn.InitialSubCategories);
  field("Step", level.spawn.Step);
  field("LevelViewTemplate", level.viewTemplate);
  field("Icons", emoji);
  field.Required(LevelFile::WordsMember, level.words);
  const Json* tree = JsonTree::FindMember(json, "Tree");
  if (!tree) throw JsonError("Tree: missing");
  DeserializeJson(content.Elements, *tree, "", "");

  for (const auto& [id, text] : emoji) {
    const auto element = std::ranges::find(content.Elements, id, &LogicalElement::Word);
    // A misspelt id in Icons stops the load here instead of leaving a tile without its picture.
    if (element == content.Elements.end()) throw JsonError("Icons: \"" + id + "\" is not in the tree");
    element->Data.Icon = Sprite::Emoji(text);
  }
  CalculateData(content, isFlat);
  // As authored, so that a flat level with sub-categories is refused.
  content.IsFlat = isFlat;
  level.spawn.Rebuild(content);
}

}  // namespace

LevelFile LevelFile::Load(const std::string& key) {
  LevelFile level;
  Assets::ReadDocument(key, [&](const Json& json) { Read(json, level); });
  if (const auto problem = LevelRules::FindProblem(level.content, level.spawn))
    throw AssetError(key, *problem);
  return level;
}

}  // namespace Lexora
