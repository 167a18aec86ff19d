/*
 * Exercises the scene helpers on real nodes: pooling, layout, tweens and flights, colliders,
 * layers, image bounds and the matching of bones. Each test hangs its nodes under a root of its
 * own and reads back positions, order or surviving references. Animations are sampled by advancing
 * the engine's clock, and destroyed nodes are looked at after a Step where their removal is
 * deferred. Expected numbers follow from small geometric setups, so a changed constant in a helper
 * shows up as a different sum here.
 */
#include "engine/scene/stage.h"
#include "support/engine_test.h"
#include "utility/animation/animation_fragment.h"
#include "utility/animation/arc_animations.h"
#include "utility/animation/tween_utility.h"
#include "utility/geometry/camera.h"
#include "utility/geometry/colliders_2d.h"
#include "utility/geometry/curves.h"
#include "utility/geometry/mesh_helper.h"
#include "utility/platform/debug_console_open_handler.h"
#include "utility/pooling/component_pool.h"
#include "utility/scene/graphic_extensions.h"
#include "utility/scene/layout_extensions.h"
#include "utility/scene/raycast_utility.h"
#include "utility/scene/transform_extensions.h"

namespace Lexora {
namespace {

struct SceneHelpersTest : EngineTest {
  static Ref<Node> BuildCopy(Node& parent) { return parent.AddChild("Copy"); }

  Node& root = Stage::Get().CreatePersistentRoot("Test");
};

TEST_F(SceneHelpersTest, ThePoolReusesUpToItsLimitAndDropsDeadCopies) {
  ComponentPool<Node> pool(&BuildCopy, root, 1, 1);
  const Ref<Node> kept = pool.Get(), surplus = pool.Get();
  pool.Release(kept);
  pool.Release(surplus);
  // The pool has room for one copy. The first goes to sleep in it, and the surplus one is
  // destroyed, which shows after this frame.
  Step();
  EXPECT_FALSE(kept->ActiveSelf() || surplus);
  EXPECT_TRUE(pool.Get() == kept && kept->ActiveSelf());

  pool.Release(kept);
  kept->DestroyImmediate();
  // The copy waiting in the pool is dead, so the pool has to skip it and build another.
  EXPECT_TRUE(pool.Get());
  root.DestroyImmediate();
  // With the parent gone no copy can be made, and GetSafe answers with an empty reference.
  EXPECT_FALSE(pool.GetSafe());
}

TEST_F(SceneHelpersTest, GridHeightCountsRowsAndAnEmptyGridHasNone) {
  using enum GridLayout::Constraint;
  GridLayout grid;
  grid.padding = {.top = 20, .bottom = 30};
  grid.spacing = {0, 10};
  // Cells are 100 high by default. Seven elements in 3 columns need 3 rows: 50 padding + 300 + 2 *
  // 10 = 370. Two fixed rows give 50 + 200 + 10 = 260. Zero elements count as zero rows, which
  // leaves the padding less one spacing, 40. A flexible grid gives 0.
  const std::tuple<GridLayout::Constraint, int, int, float> cases[] = {{FixedColumnCount, 3, 7, 370},
                                                                       {FixedRowCount, 2, 7, 260},
                                                                       {FixedRowCount, 2, 0, 40},
                                                                       {Flexible, 2, 7, 0}};
  for (const auto& [constraint, count, elements, height] : cases) {
    grid.constraint = constraint;
    grid.constraintCount = count;
    EXPECT_EQ(LayoutGroupExtensions::CalculateHeightAsGrid(grid, elements), height);
  }
}

TEST_F(SceneHelpersTest, ChildrenSortOrdinallyAndReverse) {
  for (const char* name : {"Item2", "Item3", "Item10"}) root.AddChild(name);
  // Names are compared character by character, so "Item10" comes before "Item2". Reversing then
  // puts it last.
  TransformExtensions::SortChildrenByName(root);
  TransformUtility::ReverseChildren(root);
  Strings names;
  TransformUtility::ForEach(root, [&](Node& child) { names.push_back(child.Name()); });
  EXPECT_EQ(names, (Strings{"Item3", "Item2", "Item10"}));
}

TEST_F(SceneHelpersTest, TheBounceDiesAway) {
  EXPECT_NEAR(TweenUtility::ExplodeBounce(root).Duration(), 2.44, 1e-4);
  // The waits add up to 0.5, 1.4, 2.12 and 2.62 seconds. The overshoot halves from 0.2 to 0.1 to
  // 0.05, and the last sample lies past the end at 2.44.
  for (const auto& [seconds, scale] : {std::pair(0.5, 1.2), {0.9, 1.1}, {0.72, 1.05}, {0.5, 1.0}}) {
    Wait(seconds);
    EXPECT_NEAR(root.Scale().x, scale, 0.01);
  }
}

TEST_F(SceneHelpersTest, CollectedCopiesFlyTogetherAndGoOnArrival) {
  int arrivals = 0;
  AnimationFragment::CollectResource(&BuildCopy, root, 3, {}, {500, 500}, 100, 0, [&] { ++arrivals; });
  Wait(0.33);
  // By now the copies have spread to the radius of 100 around their start and have yet to leave
  // for the goal.
  for (const auto& copy : root.Children()) EXPECT_NEAR(Length(copy->Position()), 100, 0.1);
  Wait(0.7);
  EXPECT_EQ(arrivals, 3);
  EXPECT_TRUE(root.Children().empty());
}

TEST_F(SceneHelpersTest, ArcsStopHalfWayOrFollowTheirGoal) {
  Node &half = root.AddChild(), &flown = root.AddChild(), &goal = root.AddChild();
  half.SetPosition({});
  int callbacks = 0;
  AnimationUtilities::PlayHalfParabolisticAnimation(half, {100, 0}, 40, 1, [&] { ++callbacks; });
  AnimationUtilitiesOld::PlayFlyAnimation(flown, root, 1, [&] { ++callbacks; }, true);
  // The goal is asked for through a function because half is itself moving. The node must end
  // where half has got to, not where it was at the start.
  AnimationUtilities::DoQuadraticMoveInternal(goal, [&] { return half.Position(); }, 1, 10);
  const auto walker = std::make_shared<Transform3D>();
  EXPECT_NEAR(AnimationUtilitiesOld::PlayFlyAnimationSequenced(*walker, {5, 0, 0}, {}, 1, {}), 1.1, 1e-4);
  Wait(1.5);
  EXPECT_EQ(callbacks, 2);
  // The arc to (100, 0) with height 40 is broken off at its peak, half way along.
  EXPECT_LT(Length(half.Position() - Vec2(50, 40)), 2);
  EXPECT_LT(Length(goal.Position() - half.Position()), 0.01);
  // The point one step ahead of the walker is (6, 0, 0), so it stands at (5, 0, 0) and faces the
  // way it flew.
  EXPECT_LT(glm::distance(walker->position + walker->Forward(), Vec3(6, 0, 0)), 0.01);
}

TEST_F(SceneHelpersTest, RotationsAndParabolasRoundTrip) {
  using namespace QuaternionExtensions;
  EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 300, 45})), Vec3(20, 300, 45)), 0.01);
  // Measured the short way through 0: 10 degrees up to 360 and 20 beyond, not 330.
  EXPECT_NEAR(MathUtility::RotationDistanceY(FromEuler({0, 350, 0}), FromEuler({0, 20, 0})), 30, 0.01);
  // The points lie on x² + 2x + 3: 1 + 2 + 3 = 6, 4 + 4 + 3 = 11 and 16 + 8 + 3 = 27.
  const auto parabola = ParabolisticUtility::GetParabola({1, 6}, {2, 11}, {4, 27});
  EXPECT_EQ(Vec3(parabola.a, parabola.b, parabola.c), Vec3(1, 2, 3));
}

TEST_F(SceneHelpersTest, ARoundedOutlineHoldsItsEdgesButNotItsCorners) {
  using namespace Colliders2DExtensions;
  const Image image(Sprite::Art("illustrations/no_connection"));
  const Vec2 half = image.GetSprite().NativeSize() / 2.f;
  PolygonCollider2D outline;
  FitPolygonToRectWithRoundedCorners(outline, image, 8, half / 4.f);
  // The first box nearly touches the top and bottom edges but is only half as wide as the image,
  // clear of the corners. Widened to 1.95 as well, its corners stick out of the rounding. The last
  // circle is centred on the right edge, so part of it lies outside.
  const std::pair<Collider2D, bool> cases[] = {
      {BoxCollider2D{.size = half * Vec2(1, 1.95f)}, true},
      {BoxCollider2D{.size = half * 1.95f}, false},
      {CircleCollider2D{.radius = std::min(half.x, half.y) * 0.9f}, true},
      {CircleCollider2D{.offset = {half.x, 0}}, false}};
  for (const auto& entry : cases)
    EXPECT_EQ(CheckColliderContainsCollider(outline, entry.first), entry.second) << &entry - cases;
}

TEST_F(SceneHelpersTest, TheConsolePutsTheBannerWishBackAsItWas) {
  bool banner = false;
  const Ref<LogConsole> console = LogConsole::Build(root);
  // The callback sets the new wish and returns the former one, which the handler needs for
  // closing. A banner that was off must stay off afterwards.
  root.Add<DebugConsoleOpenHandler>(*console, [&](bool show) { return std::exchange(banner, show); });
  for (const bool wish : {true, false}) {
    banner = wish;
    console->SetOpen(true);
    EXPECT_FALSE(banner);
    console->SetOpen(false);
    EXPECT_EQ(banner, wish);
  }
}

TEST_F(SceneHelpersTest, SearchesGoDepthFirstAndSiblingsTakeTheOriginsPlace) {
  Node& first = root.AddChild("First");
  Node& deep = first.AddChild("Wanted");
  Node& shallow = root.AddChild("Wanted");
  // The branch under First is searched to its end before the next child, so the deeper node wins.
  // GetOrCreateChildWithName looks at direct children and finds the other.
  EXPECT_EQ(TransformUtility::TryFindInChildrenByNameRecursive(root, "Wanted").Get(), &deep);
  EXPECT_EQ(&TransformExtensions::GetOrCreateChildWithName(root, "Wanted"), &shallow);

  first.SetPosition({30, 40});
  const Node& sibling = SceneObjectsUtility::CreateSiblingObject(first, "Second");
  EXPECT_EQ(sibling.SiblingIndex(), 1);
  EXPECT_EQ(sibling.Position(), Vec2(30, 40));

  const Ref<Node> marked[] = {deep, shallow};
  LayerMaskUtility::SetLayerMask(deep, 0b101000);
  LayerMaskUtility::SetLayerMask(shallow, 0b10);
  // Of several bits in a mask the highest decides the layer, so 0b101000 becomes 0b100000 and
  // joins 0b10.
  EXPECT_EQ(LayerMaskUtility::CreateResultMask(marked), 0b100010);
  // Only direct children are searched, which leaves out the deep node.
  EXPECT_EQ(LayerMaskUtility::CreateResultMask(TransformUtility::TryFindAllInChildren<ObjectLayer>(root)),
            0b10);

  // With false, inactive children are spared. The search for what to destroy does go deep, so the
  // nested node is removed and this one stays.
  shallow.SetActive(false);
  ComponentExtensions::DestroyAllChildrenOfType<ObjectLayer>(
      *ComponentExtensions::GetOrAddComponent<Image>(root), false);
  Step();
  EXPECT_TRUE(!marked[0] && marked[1]);
}

TEST_F(SceneHelpersTest, ImagesAreMeasuredOnTheCanvasAndHiddenOnesDoNotCount) {
  root.SetPosition({100, 100});
  const auto addImage = [&](Vec2 position) {
    Node& node = root.AddChild();
    node.SetSize({40, 20});
    node.SetPosition(position);
    return node.Add<Image>();
  };
  const Ref<Image> inside = addImage({200, 100}), atEdge = addImage({300, 5});
  addImage({900, 900})->GetNode().SetActive(false);
  // The active images span x 180 to 320 and y -5 to 110, with the middle at (250, 52.5). The width
  // of 220 runs from the root's own x of 100 to 320. The hidden image at (900, 900) would stretch
  // both results.
  EXPECT_EQ(SizeUtility::GetCombinedSize(root), Vec2(220, 115));
  EXPECT_EQ(SizeUtility::GetCenteredPosition(root), Vec2(250, 52.5));
  EXPECT_TRUE(SpriteRendererExtensions::IsFullyInView(*inside, Camera()));
  // Its lower edge lies at -5, just off the canvas.
  EXPECT_FALSE(SpriteRendererExtensions::IsFullyInView(*atEdge, Camera()));
}

TEST_F(SceneHelpersTest, BonesAreMatchedByNameOrNotAtAll) {
  Node &hips = root.AddChild("Hips"), &knee = hips.AddChild("Knee");
  SkinnedMeshRenderer source{.rootBone = hips};
  // The mesh brings bones of a foreign skeleton. They are replaced by the nodes of the same name
  // from hips downwards, hips included, in the order the mesh lists them.
  MeshHelper::UpdateMeshRendererInChildren(source, {"coat", {root.AddChild("Knee"), root.AddChild("Hips")}});
  EXPECT_THROW(MeshHelper::UpdateMeshRenderer(source, {"hat", {root.AddChild("Head")}}), std::out_of_range);
  // "Head" has no counterpart, and the failed call must leave both the bones and the mesh of the
  // earlier one in place.
  EXPECT_TRUE(source.bones == (std::vector<Ref<Node>>{knee, hips}));
  EXPECT_EQ(source.sharedMesh, "coat");
}

TEST_F(SceneHelpersTest, TheNearestPointLiesWithinBothDistances) {
  const std::map<std::string, Vec3> points{{"A", {1, 0, 0}}, {"B", {0, 0.5f, 9}}};
  // Depth is ignored, so B is 0.5 away despite its z of 9, and A is 1 away. A minimum of 0.6 rules
  // out B, a minimum of 0 makes it the nearest, and nothing lies between 3 and 4.
  const std::pair<Vec2, std::optional<std::string>> cases[] = {{{0.6f, 2}, "A"}, {{0, 2}, "B"}, {{3, 4}, {}}};
  for (const auto& [range, key] : cases)
    EXPECT_EQ(VectorUtility::TryGetNearestToPointAsVector2(points, {}, range.x, range.y), key);
  // The upper bound is excluded: 5 becomes 3, while -1 rises to 0.
  EXPECT_EQ(VectorExtensions::ClampExcluded({5, -1}, {0, 0}, {4, 3}), glm::ivec2(3, 0));
  // At one half the points weigh 1, 3, 3 and 1 eighths: x is (24 + 8) / 8 = 4 and y is (24 + 24) /
  // 8 = 6.
  EXPECT_EQ(BazzierUtility::CalculateCubicBezierPoint<Vec2>(0.5f, {0, 0}, {0, 8}, {8, 8}, {8, 0}),
            Vec2(4, 6));
}

}  // namespace
}  // namespace Lexora
