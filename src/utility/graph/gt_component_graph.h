#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "utility/bool_counter.h"
#include "utility/collections/serializable_dictionary.h"
#include "utility/graph/gt_component_node.h"

namespace Corvane::GraphTool {

struct GTGraphOptions {
  // A node waits for all of its predecessors, not just the first.
  bool useCombinedUnlock = true;
  bool initializeOnAwake = false;
  // Unlocks the whole map by itself. The delays are real seconds.
  bool enableSimulation = false;
  float unlockDelay = 1;
  float startDelay = 3;
};

// Ties scene nodes to a graph asset, and follows a level's links when it has been unlocked.
class GTComponentGraph : public Component {
 public:
  using Nodes = std::vector<Ref<GTComponentNode>>;

  explicit GTComponentGraph(std::shared_ptr<GTNodeGraphAsset> nodeGraph, GTGraphOptions options = {})
      : NodeGraph(std::move(nodeGraph)), _options(options) {}

  // Without a list: every node on the stage. Repeated ids and links to nowhere throw.
  void Load(std::optional<Nodes> nodes = std::nullopt);
  virtual void UnlockAllDebug() { UnlockAllDebugRoutine().Forget(); }

  const Nodes& NodesToUnlock() const { return _simulationQueue; }
  const auto& AllSceneNodes() const { return _graphNodes; }
  const BoolCounter& IsDebugUnlockOn() const { return _isDebugUnlockOn; }

  std::shared_ptr<GTNodeGraphAsset> NodeGraph;

  // With the id of a node that has become unlockable or has been unlocked.
  Subject<std::vector<std::string>> OnNodesUpdated;
  // Before the node's links are followed.
  Subject<Ref<GTComponentNode>> OnNodeUnlockedAction;
  Subject<> OnInitialized;

 protected:
  void OnCreate() override;
  void OnDestroy() override { _subscriptions.clear(); }

  virtual Task<> OnNodeUnlocked(Ref<GTComponentNode> node);
  virtual void OnNodeMadeUnlockable(GTComponentNode& node) { OnNodesUpdated.OnNext({node.NodeID()}); }
  virtual void StartUnlockNode(GTComponentNode& node, bool quick) { UnlockNode(node, quick).Forget(); }
  virtual void OnUnlockAnimationFinished(GTComponentNode& node);
  virtual void MakeNodesUnlockable(const std::vector<std::pair<Ref<GTComponentNode>, int>>& nodesAndLevels);

  // Unlocks the node's pre-unlock nodes, then the node.
  Task<> UnlockNode(Ref<GTComponentNode> node, bool quick);
  // For debugging: unlocks the entry `target` with all that it needs, then restarts the scene.
  void UnlockNextNodes(const std::string& target);

  std::map<std::string, Ref<GTComponentNode>> _sceneNodes;
  // Working copies of the asset's entries, by ID.
  Corvane::SerializableDictionary<std::string, GTNodeData> _graphNodes;

 private:
  void SubscribeToNode(GTComponentNode& node);
  void UnsubscribeFromNode(const GTComponentNode& node) { _subscriptions.erase(node.NodeID()); }
  void LinkPredecessors();
  void OpenRoots();
  Task<> Simulation();
  Task<> UnlockAllDebugRoutine();

  GTGraphOptions _options;
  Nodes _simulationQueue;
  BoolCounter _isDebugUnlockOn;
  std::map<std::string, DisposableBag> _subscriptions;
};

}  // namespace Corvane::GraphTool
