/*
 * Checks how a graph of scene nodes opens up as predecessors are unlocked, by hand, by the debug
 * unlock or by the simulation. The fixture puts three node components under one root and describes
 * their links in JSON. A test first adjusts the asset or the nodes, then calls Load, which
 * attaches the graph, and lets frames or seconds pass before it looks.
 */
#include "engine/scene/stage.h"
#include "support/engine_test.h"
#include "utility/graph/gt_component_graph.h"

namespace Lexora {
namespace {

using namespace GraphTool;

// A and B both lead to C.
struct UnlockGraphTest : EngineTest {
  Ref<GTComponentGraph> Load(GTGraphOptions options = {}) {
    options.initializeOnAwake = true;
    return root.Add<GTComponentGraph>(asset, options);
  }

  std::shared_ptr<GTNodeGraphAsset> asset =
      std::make_shared<GTNodeGraphAsset>(FromJsonText<GTNodeGraphAsset>(R"({"Nodes": [
      {"ID": "A_1", "SceneID": "A", "Level": 1, "Links": [{"NodeID": "C_1"}]},
      {"ID": "B_1", "SceneID": "B", "Level": 1, "Links": [{"NodeID": "C_1"}]},
      {"ID": "C_1", "SceneID": "C", "Level": 1}]})"));
  // Declared ahead of a, b and c, whose initialisers add to it.
  Node& root = Stage::Get().CreatePersistentRoot("Map");
  Ref<GTComponentNode> a = root.Add<GTComponentNode>("A");
  Ref<GTComponentNode> b = root.Add<GTComponentNode>("B");
  Ref<GTComponentNode> c = root.Add<GTComponentNode>("C");
};

TEST_F(UnlockGraphTest, ANodeWaitsForEveryPredecessorThenUnlocksItselfAFrameLater) {
  c->IsAutoUnlockable = true;
  const auto graph = Load();
  a->Unlock(true).Forget();
  EXPECT_FALSE(c->IsUnlockable());
  b->Unlock(true).Forget();
  // The last predecessor makes C unlockable at once; its own unlock is checked after one more
  // frame.
  EXPECT_TRUE(c->IsUnlockable());
  Step();
  EXPECT_TRUE(c->IsFullyUnlocked() && graph->NodesToUnlock().empty());
}

TEST_F(UnlockGraphTest, WithoutCombinedUnlockOnePredecessorIsEnoughAndTheDebugUnlockStillEnds) {
  const auto graph = Load({.useCombinedUnlock = false});
  a->Unlock(true).Forget();
  EXPECT_TRUE(c->IsUnlockable());
  graph->UnlockAllDebug();
  Wait(1);
  EXPECT_TRUE(b->IsFullyUnlocked() && c->IsFullyUnlocked() && !graph->IsDebugUnlockOn());
}

TEST_F(UnlockGraphTest, TheSimulationSkipsWhatWasReachedAndSurvivesAnEmptiedQueue) {
  a->UnlockReset(1, false).Forget();
  Load({.enableSimulation = true});
  Wait(4.5);
  EXPECT_TRUE(b->IsFullyUnlocked() && c->IsUnlockable());
  c->Unlock(true).Forget();
  Wait(2);
}

TEST_F(UnlockGraphTest, PreUnlockLinksRunFirstAndMissingNodesAreReported) {
  asset->Nodes.push_back({.ID = "A_0",
                          .SceneID = "A",
                          .Level = 1,
                          .Links = {{.NodeID = "B_1", .LinkType = GTLinkType::PreUnlock}}});
  asset->Nodes.push_back({.ID = "D_1", .SceneID = "D", .Name = "Dock"});
  Load();
  // Both unmatched ids belong to D, and the two messages are compared in order.
  EXPECT_EQ(TakeErrors(), (Strings{"Can't find in sceneNodes Dock, D", "Can't find in sceneNodes D"}));
  EXPECT_FALSE(b->IsUnlockable());
  // A_0 links to B_1 as PreUnlock, so the start of A's unlock is enough to open B.
  a->OnStartUnlock.OnNext(a, true);
  EXPECT_TRUE(b->IsFullyUnlocked());
}

}  // namespace
}  // namespace Lexora
