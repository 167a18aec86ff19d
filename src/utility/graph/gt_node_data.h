#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "utility/collections/list_extensions.h"

// Unlock maps: objects that unlock one after another, each possibly in several levels.
namespace Corvane::GraphTool {

// A PreUnlock link is not followed: its target is unlocked first when its source starts an unlock.
enum class GTLinkType { Regular, PreUnlock };
ENUM_NAMES(GTLinkType, Regular, PreUnlock)

enum class GTUnlockState { Locked, Unlockable, Unlocked };
enum class UnlockType { None, Ads, Ticket, Money };

struct GTLinkData {
  std::string Text;
  // The ID of an entry, not of a scene node.
  std::string NodeID;
  GTLinkType LinkType{};

  GTLinkData Clone() const { return *this; }
  void Bind(JsonFields& field) {
    field("Text", Text);
    field("NodeID", NodeID);
    field("LinkType", LinkType);
  }
};

struct GTNodeSettings {
  bool IsAutoUnlockable = false;

  void Bind(JsonFields& field) { field("IsAutoUnlockable", IsAutoUnlockable); }
};

// One level of one scene node.
struct GTNodeData {
  std::string ID;
  std::string SceneID;
  std::string Name;
  int Level = 0;
  std::vector<GTLinkData> Links;
  GTNodeSettings Settings;

  // Not stored: the entries that still stand in the way, and the scene nodes to unlock first.
  std::vector<std::string> PreviousLinks;
  std::vector<std::string> PreUnlockLinks;
  GTUnlockState UnlockState{};

  static std::string GeneratedID(const std::string& sceneID, int64_t level) {
    return sceneID + "_" + std::to_string(level);
  }
  static GTNodeData CreateDynamicNodeData(GTNodeData nodeData) {
    nodeData.PreviousLinks.clear();
    nodeData.PreUnlockLinks.clear();
    return nodeData;
  }
  // True when nothing stands in the way any more.
  bool UnlockPrevious(const std::string& previousID) {
    ListExtensions::FindAndRemove(PreviousLinks, [&](const std::string& id) { return id == previousID; });
    return PreviousLinks.empty();
  }

  void Bind(JsonFields& field) {
    field("ID", ID);
    field("SceneID", SceneID);
    field("Name", Name);
    field("Level", Level);
    field("Links", Links);
    field("Settings", Settings);
  }
};

struct GTNodeGraphAsset {
  std::vector<GTNodeData> Nodes;

  void Initialize() { Nodes.clear(); }
  void Bind(JsonFields& field) { field("Nodes", Nodes); }
};

// What a host attaches to a node.
struct IUserData {
  virtual ~IUserData() = default;
};

struct UnlockUserData : IUserData {
  std::optional<GraphTool::UnlockType> UnlockType;
  std::optional<int> Cost;
  std::optional<int> Coins;
};

}  // namespace Corvane::GraphTool
