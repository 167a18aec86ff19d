/*
 * Runs an unlock map on events. Load indexes the scene nodes and copies of the asset's entries,
 * subscribes to the nodes, records which entries wait for others and opens those that wait for
 * none. From then on a finished unlock leads along the entry's regular links to the next nodes,
 * which become unlockable and join the queue. The simulation and the debug routine share that
 * queue, and the lookups rely on the maps that Load fills.
 */
#include "utility/graph/gt_component_graph.h"

#include "engine/async/waits.h"
#include "engine/scene/stage.h"
#include "utility/collections/dictionary_extensions.h"
#include "utility/scene/scene_objects.h"

namespace Corvane::GraphTool {

using NodeRef = Ref<GTComponentNode>;

void GTComponentGraph::OnCreate() {
  if (_options.initializeOnAwake) Load();
}

void GTComponentGraph::Load(std::optional<Nodes> nodes) {
  if (!NodeGraph) throw std::logic_error("The graph has no asset");
  if (!nodes) nodes = Stage::Get().Root().GetAllInChildren<GTComponentNode>();
  _subscriptions.clear();
  _sceneNodes.clear();
  _graphNodes.clear();
  _simulationQueue.clear();
  for (const NodeRef& node : *nodes) DictionaryExtensions::Add(_sceneNodes, node->NodeID(), node);
  for (const GTNodeData& entry : NodeGraph->Nodes) {
    DictionaryExtensions::Add(_graphNodes, entry.ID, GTNodeData::CreateDynamicNodeData(entry));
  }

  for (const NodeRef& node : *nodes) {
    if (node->IsUnlockable()) _simulationQueue.push_back(node);
    if (!node->IsFullyUnlocked()) SubscribeToNode(*node);
  }
  // Runs after subscribing, so that events raised here reach the graph, and before linking, which
  // reads the levels the nodes now have.
  for (const NodeRef& node : *nodes) node->SetInitialState();
  LinkPredecessors();
  OpenRoots();
  if (_options.enableSimulation) Simulation().Forget();
  OnInitialized.OnNext();
}

void GTComponentGraph::SubscribeToNode(GTComponentNode& node) {
  DisposableBag& bag = _subscriptions[node.NodeID()];
  bag += node.OnStartUnlock.Subscribe(
      [this](const NodeRef& from, bool quick) { StartUnlockNode(*from, quick); });
  bag += node.OnUnlocked.Subscribe([this](const NodeRef& from) { OnNodeUnlocked(from).Forget(); });
  bag += node.OnUnlockAnimationFinished.Subscribe(
      [this](const NodeRef& from) { OnUnlockAnimationFinished(*from); });
  bag += node.OnMadeUnlockable.Subscribe([this](const NodeRef& from) { OnNodeMadeUnlockable(*from); });
}

void GTComponentGraph::LinkPredecessors() {
  for (auto& [id, entry] : _graphNodes) {
    const NodeRef node = DictionaryExtensions::TryGetValue(_sceneNodes, entry.SceneID);
    if (!node) Log::Error("Can't find in sceneNodes {}, {}", entry.Name, entry.SceneID);
    // A level already reached holds nobody back, so its entry is not recorded as a predecessor.
    if (!node || node->IsUnlocked(entry.Level)) continue;
    for (const GTLinkData& link : entry.Links) {
      GTNodeData& target = _graphNodes.at(link.NodeID);
      // Pre-unlock links count too, which keeps their targets from being opened as roots. This
      // list holds entry IDs, while PreUnlockLinks holds scene IDs.
      target.PreviousLinks.push_back(id);
      if (link.LinkType == GTLinkType::PreUnlock)
        ListExtensions::AddIfNone(entry.PreUnlockLinks, target.SceneID);
    }
  }
}

void GTComponentGraph::OpenRoots() {
  for (const auto& [id, entry] : _graphNodes) {
    if (!entry.PreviousLinks.empty()) continue;
    if (const NodeRef node = DictionaryExtensions::TryGetValue(_sceneNodes, entry.SceneID)) {
      node->MakeUnlockable(entry.Level);
      if (node->IsUnlockable()) _simulationQueue.push_back(node);
    } else {
      Log::Error("Can't find in sceneNodes {}", entry.SceneID);
    }
  }
}

Task<> GTComponentGraph::OnNodeUnlocked(NodeRef node) {
  OnNodesUpdated.OnNext({node->NodeID()});
  return {};
}

Task<> GTComponentGraph::UnlockNode(NodeRef node, bool quick) {
  // A copy, because the loop suspends and a Load in the meantime would destroy the original.
  const GTNodeData entry = DictionaryExtensions::TryGetValue(_graphNodes, node->LeveledNodeId());
  for (const std::string& sceneID : entry.PreUnlockLinks)
    co_await _sceneNodes.at(sceneID)->UnlockWithoutPreNodes(quick);
  co_await node->UnlockUnlockable(quick);
}

void GTComponentGraph::OnUnlockAnimationFinished(GTComponentNode& node) {
  // Copied before any listener runs, so the links stay valid even if a listener reloads the graph.
  const std::optional<GTNodeData> reached = _graphNodes.TryGetValue(node.LeveledNodeId());
  ListExtensions::FindAndRemove(_simulationQueue,
                                [&](const NodeRef& queued) { return queued.Get() == &node; });
  OnNodeUnlockedAction.OnNext(node);
  if (!reached) return;
  if (node.IsFullyUnlocked()) UnsubscribeFromNode(node);

  std::vector<std::pair<NodeRef, int>> opened;
  for (const GTLinkData& link : reached->Links) {
    if (link.LinkType != GTLinkType::Regular) continue;
    GTNodeData& target = _graphNodes.at(link.NodeID);
    // Each finished predecessor strikes itself off: with A and B in the way, A leaves B and the
    // target waits, then B empties the list. Without combined unlock the list is not consulted and
    // the first one opens the target.
    if (_options.useCombinedUnlock && !target.UnlockPrevious(reached->ID)) continue;
    const NodeRef next = _sceneNodes.at(target.SceneID);
    if (next->IsUnlocked(target.Level)) continue;
    opened.emplace_back(next, target.Level);
    _simulationQueue.push_back(next);
  }
  MakeNodesUnlockable(opened);
}

void GTComponentGraph::MakeNodesUnlockable(const std::vector<std::pair<NodeRef, int>>& nodesAndLevels) {
  for (const auto& [node, level] : nodesAndLevels) node->MakeUnlockable(level);
}

Task<> GTComponentGraph::Simulation() {
  co_await DelayRealtime(_options.startDelay, DestroyToken());
  // Nothing is removed here: a successful unlock raises OnUnlockAnimationFinished, whose handler
  // takes the node off the queue and appends those it opens.
  while (!_simulationQueue.empty()) {
    co_await DelayRealtime(_options.unlockDelay, DestroyToken());
    // The player may have emptied the queue during the wait.
    if (!_simulationQueue.empty()) _simulationQueue.front()->Unlock(true).Forget();
  }
}

Task<> GTComponentGraph::UnlockAllDebugRoutine() {
  _isDebugUnlockOn.SetValue(true);
  for (std::string previous; !_simulationQueue.empty();) {
    const NodeRef node = _simulationQueue.front();
    // Meeting the same node at the same level twice running means the last unlock changed nothing,
    // so it is dropped; otherwise the loop might not end.
    if (std::exchange(previous, node->LeveledNodeId()) == node->LeveledNodeId()) {
      ListExtensions::PopFront(_simulationQueue);
    } else {
      node->Unlock(true).Forget();
      co_await Delay(0.1f, DestroyToken());
    }
  }
  _isDebugUnlockOn.SetValue(false);
}

void GTComponentGraph::UnlockNextNodes(const std::string& target) {
  _isDebugUnlockOn.SetValue(true);
  // Lowers the flag on leaving the function, even when a lookup below throws.
  const Subscription lowerAgain([this] { _isDebugUnlockOn.SetValue(false); });

  // Backwards, breadth first.
  std::vector<std::string> needed{target};
  // By index, since the list grows while it is walked and iterators would be invalidated.
  for (size_t i = 0; i < needed.size(); ++i) {
    const GTNodeData& entry = _graphNodes.at(needed[i]);
    for (const std::string& id : entry.PreviousLinks) {
      if (!_sceneNodes.at(_graphNodes.at(id).SceneID)->IsUnlocked(entry.Level))
        ListExtensions::AddIfNone(needed, id);
    }
  }
  // From the back, so that predecessors go first: if C needs B and B needs A, the list is C, B, A
  // and the unlocks run A, B, C.
  while (!needed.empty())
    _sceneNodes.at(_graphNodes.at(ListExtensions::Pop(needed)).SceneID)->Unlock(true).Forget();
  Utility::RestartScene();
}

}  // namespace Corvane::GraphTool
