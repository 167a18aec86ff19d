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
  runtime.Step(0.75f);
  EXPECT_NEAR(X(), 150, 0.01);
  runtime.Step(5);
  EXPECT_EQ(X(), 200);
  EXPECT_EQ(events, (Strings{"between", "end"}));
}

TEST_F(TweenTest, LoopsRestartReturnOrAddUp) {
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
  runtime.Step(2.5f);
  EXPECT_NEAR(X(), 50, 0.01);
  EXPECT_EQ(events, (Strings{"pass", "pass"}));
}

TEST_F(TweenTest, KillCompletesOnlyWhenAsked) {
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
  runtime.Step(2);
  EXPECT_EQ(events, Strings{"killed"});
}

}  // namespace
}  // namespace Lexora
