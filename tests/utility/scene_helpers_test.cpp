#include "engine/scene/stage.h"
#include "support/engine_test.h"
#include "utility/animation/animation_fragment.h"
#include "utility/animation/arc_animations.h"
#include "utility/animation/tween_utility.h"
#include "utility/geometry/colliders_2d.h"
#include "utility/geometry/curves.h"
#include "utility/platform/debug_console_open_handler.h"
#include "utility/pooling/component_pool.h"
#include "utility/scene/layout_extensions.h"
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
  Step();
  EXPECT_FALSE(kept->ActiveSelf() || surplus);
  EXPECT_TRUE(pool.Get() == kept && kept->ActiveSelf());

  pool.Release(kept);
  kept->DestroyImmediate();
  EXPECT_TRUE(pool.Get());
  root.DestroyImmediate();
  EXPECT_FALSE(pool.GetSafe());
}

TEST_F(SceneHelpersTest, GridHeightCountsRowsAndAnEmptyGridHasNone) {
  using enum GridLayout::Constraint;
  GridLayout grid;
  grid.padding = {.top = 20, .bottom = 30};
  grid.spacing = {0, 10};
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
  TransformExtensions::SortChildrenByName(root);
  TransformUtility::ReverseChildren(root);
  Strings names;
  TransformUtility::ForEach(root, [&](Node& child) { names.push_back(child.Name()); });
  EXPECT_EQ(names, (Strings{"Item3", "Item2", "Item10"}));
}

TEST_F(SceneHelpersTest, TheBounceDiesAway) {
  EXPECT_NEAR(TweenUtility::ExplodeBounce(root).Duration(), 2.44, 1e-4);
  for (const auto& [seconds, scale] : {std::pair(0.5, 1.2), {0.9, 1.1}, {0.72, 1.05}, {0.5, 1.0}}) {
    Wait(seconds);
    EXPECT_NEAR(root.Scale().x, scale, 0.01);
  }
}

TEST_F(SceneHelpersTest, CollectedCopiesFlyTogetherAndGoOnArrival) {
  int arrivals = 0;
  AnimationFragment::CollectResource(&BuildCopy, root, 3, {}, {500, 500}, 100, 0, [&] { ++arrivals; });
  Wait(0.33);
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
  AnimationUtilities::DoQuadraticMoveInternal(goal, [&] { return half.Position(); }, 1, 10);
  const auto walker = std::make_shared<Transform3D>();
  EXPECT_NEAR(AnimationUtilitiesOld::PlayFlyAnimationSequenced(*walker, {5, 0, 0}, {}, 1, {}), 1.1, 1e-4);
  Wait(1.5);
  EXPECT_EQ(callbacks, 2);
  EXPECT_LT(Length(half.Position() - Vec2(50, 40)), 2);
  EXPECT_LT(Length(goal.Position() - half.Position()), 0.01);
  EXPECT_LT(glm::distance(walker->position + walker->Forward(), Vec3(6, 0, 0)), 0.01);
}

TEST_F(SceneHelpersTest, RotationsAndParabolasRoundTrip) {
  using namespace QuaternionExtensions;
  EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 300, 45})), Vec3(20, 300, 45)), 0.01);
  EXPECT_NEAR(MathUtility::RotationDistanceY(FromEuler({0, 350, 0}), FromEuler({0, 20, 0})), 30, 0.01);
  const auto parabola = ParabolisticUtility::GetParabola({1, 6}, {2, 11}, {4, 27});
  EXPECT_EQ(Vec3(parabola.a, parabola.b, parabola.c), Vec3(1, 2, 3));
}

TEST_F(SceneHelpersTest, ARoundedOutlineHoldsItsEdgesButNotItsCorners) {
  using namespace Colliders2DExtensions;
  const Image image(Sprite::Art("illustrations/no_connection"));
  const Vec2 half = image.GetSprite().NativeSize() / 2.f;
  PolygonCollider2D outline;
  FitPolygonToRectWithRoundedCorners(outline, image, 8, half / 4.f);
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
  root.Add<DebugConsoleOpenHandler>(*console, [&](bool show) { return std::exchange(banner, show); });
  for (const bool wish : {true, false}) {
    banner = wish;
    console->SetOpen(true);
    EXPECT_FALSE(banner);
    console->SetOpen(false);
    EXPECT_EQ(banner, wish);
  }
}

}  // namespace
}  // namespace Lexora
