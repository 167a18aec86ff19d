/*
 * Steps the runtime by hand and checks where tweens and sequences have put a node, and which
 * callbacks ran. MoveTo moves the node evenly, so positions follow from the elapsed time by
 * proportion, while Note adds a name to events when its callback fires. Time passes only through
 * Step, which makes the numbers repeatable.
 */
#include "engine/core/game_time.h"
#include "engine/scene/stage.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace Lexora {
namespace {

class TweenTest : public EngineTest {
 protected:
  Tween MoveTo(float x, float seconds) { return Tweens::AnchorPosX(node, x, seconds).SetEase(Ease::Linear); }
  float X() const { return node.AnchoredPosition().x; }
  std::function<void()> Note(std::string event) {
    return [this, event] { events.push_back(event); };
  }

  Node& node = Stage::Get().CreatePersistentRoot("Root").AddChild();
  Strings events;
};

TEST_F(TweenTest, StepsTakeTheirStartValueLateAndShareLeftoverTime) {
  Sequence(node)
      .Append(MoveTo(100, 0.25f))
      .AppendCallback(Note("between"))
      .Append(MoveTo(200, 1))
      .OnComplete(Note("end"));
  // The first move uses 0.25 s and leaves 0.5 s to the second, which starts from 100 and gets
  // halfway to 200: 150.
  runtime.Step(0.75f);
  EXPECT_NEAR(X(), 150, 0.01);
  runtime.Step(5);
  EXPECT_EQ(X(), 200);
  EXPECT_EQ(events, (Strings{"between", "end"}));
}

// A slow one, and whatever its callbacks start, moves only on the shared slow ticks and as slow motion,
// which leaves the window's frame rate to the rest; on a tick it stands where it would in every frame.
TEST_F(TweenTest, ASlowOneAndWhatItStartsMoveOnlyOnTheSharedTicks) {
  Node& started = node.Parent()->AddChild();
  Sequence(node)
      .Append(MoveTo(300, 1))
      .AppendCallback([&] { Tweens::AnchorPosX(started, 300, 1).SetEase(Ease::Linear); })
      .Append(MoveTo(600, 1))
      .SetSlow();
  // Drops the change left by the setup, so that the loop counts its own.
  Stage::Get().TakeFastChange();
  const double begin = Time::Now();
  int moves = 0, startedMoves = 0, fast = 0;
  for (int frame = 0; frame < 150; ++frame) {
    const float x = X(), startedX = started.AnchoredPosition().x;
    runtime.Step(1 / 60.f);
    fast += Stage::Get().TakeFastChange();
    moves += X() != x;
    startedMoves += started.AnchoredPosition().x != startedX;
    // Both moves cover 300 units a second, so one formula fits the two.
    if (X() != x && X() < 600) EXPECT_NEAR(X(), 300 * (Time::Now() - begin), 0.5) << "frame " << frame;
  }
  EXPECT_EQ(X(), 600);
  EXPECT_EQ(started.AnchoredPosition().x, 300);
  EXPECT_EQ(fast, 0);
  EXPECT_NEAR(moves, 2 * Stage::SlowMotionRate, 2);
  EXPECT_NEAR(startedMoves, Stage::SlowMotionRate, 2);
}

TEST_F(TweenTest, LoopsRestartReturnOrAddUp) {
  // A quarter into the second loop: 25 from the start again, 75 on the way back, or 100 + 25.
  for (const auto& [type, expected] :
       {std::pair(LoopType::Restart, 25), {LoopType::Yoyo, 75}, {LoopType::Incremental, 125}}) {
    node.SetAnchoredPosition({});
    const Tween tween = MoveTo(100, 1).SetLoops(-1, type);
    runtime.Step(1.25f);
    EXPECT_NEAR(X(), expected, 0.01);
    tween.Kill();
  }
  node.SetAnchoredPosition({});
  Sequence(node).AppendCallback(Note("pass")).Append(MoveTo(100, 1)).Append(MoveTo(300, 1)).SetLoops(2);
  // One pass takes 2 s. The second starts from 0 again, not from 300, and is at 50 after half a
  // second.
  runtime.Step(2.5f);
  EXPECT_NEAR(X(), 50, 0.01);
  EXPECT_EQ(events, (Strings{"pass", "pass"}));
}

TEST_F(TweenTest, KillCompletesOnlyWhenAsked) {
  // Killing drops the completion callback but still ends the task, so an awaiting caller is not
  // left hanging.
  const Task<> awaited = MoveTo(100, 1).OnComplete(Note("dropped")).AsTask();
  Tweens::Kill(node);
  MoveTo(50, 1).OnComplete(Note("completed")).Kill(true);
  EXPECT_TRUE(awaited.IsDone());
  EXPECT_EQ(X(), 50);
  EXPECT_EQ(events, Strings{"completed"});
}

TEST_F(TweenTest, ACallbackMayDestroyTheTarget) {
  Sequence(node)
      .AppendCallback([this] { node.DestroyImmediate(); })
      .Append(MoveTo(100, 1))
      .AppendCallback(Note("after death"))
      .OnKill(Note("killed"));
  // The steps after the destruction are skipped, yet OnKill still runs.
  runtime.Step(2);
  EXPECT_EQ(events, Strings{"killed"});
}

}  // namespace
}  // namespace Lexora
