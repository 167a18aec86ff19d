/*
 * Moves 2D nodes and 3D transforms along curves, in part while turning and scaling them. Arc bends
 * a quadratic Bezier curve over the higher end point; DoQuadraticMoveInternal,
 * DoLocalQuadraticMove and the 3D flight build on it. For the node flights, BeginFlight stops what
 * already runs on the node, gives it its new parent and starts rotation and scale, and the caller
 * joins the move to the same sequence. Callbacks may be empty, since they go through Then or are
 * checked before the call.
 */
#include "utility/animation/arc_animations.h"

#include "utility/geometry/curves.h"

namespace Corvane {
namespace {

using AnimationConstants::StandardBezierHeight;
using AnimationUtilities::Callback;
using BazzierUtility::CalculateQuadraticBezierPoint;

constexpr float TurnAroundTime = 0.2f;
constexpr float AppearTime = 0.2f;

Tween Then(const Tween& tween, Callback callback) {
  return callback ? tween.OnComplete(std::move(callback)) : tween;
}

template <class V>
Tween Arc(Object& target, V start, auto getEnd, float height, float time, auto setPosition) {
  // The end is read once for the control point and again on every update, so the curve follows a
  // moving goal while its control point stays. From (0, 0) to (10, 4) with height 6 the control
  // point is (5, 10), and the curve passes (5, 6) at t = 0.5.
  const V end = getEnd();
  V control = (start + end) / 2.f;
  control.y = std::max(start.y, end.y) + height;
  return Tweens::Float(target, 0, 1, time, [=](float t) {
    setPosition(CalculateQuadraticBezierPoint(t, start, control, getEnd()));
  });
}

Sequence StopHalfWay(Node& target, const Tween& move, float time, Callback onHalf) {
  const Sequence sequence = Sequence(target).Append(move);
  sequence.SetTarget(target);
  // The time has to be the move's own duration. Both callers ease the move linearly, so with 0.8 s
  // the cut at 0.4 s falls at t = 0.5 of the curve. The move doesn't reach its completion, which
  // is why onHalf is called here.
  return sequence.InsertCallback(time / 2, [sequence, onHalf] {
    if (onHalf) onHalf();
    sequence.Kill();
  });
}

// Hands the node over and eases it into its pose; the caller joins the move.
Sequence BeginFlight(Node& node, Node& newParent, float time, float rotation, Vec3 scale,
                     Callback onComplete) {
  Tweens::Kill(node);
  node.SetParent(newParent);
  const Sequence flight(node);
  Then(flight, std::move(onComplete)).SetTarget(node);
  return flight.Join(Tweens::Rotate(node, rotation, time).SetEase(Ease::Linear))
      .Join(Tweens::Scale(node, Vec2(scale), time).SetEase(Ease::Linear));
}

Tween FlyTo(Node& node, Ref<Node> goal, bool isStatic, float time) {
  // Unless isStatic is set, the goal is followed on every update. If it goes away in flight, the
  // node heads for where the goal stood at the start.
  const auto position = [goal, isStatic, first = goal->Position()] {
    return isStatic || !goal ? first : goal->Position();
  };
  return AnimationUtilities::DoQuadraticMoveInternal(node, position, time, StandardBezierHeight)
      .SetEase(Ease::Linear);
}

Tween Turn(Transform3D& transform, Quaternion to, float time) {
  // The start rotation is captured when the outer lambda is called, not when Turn is, which lets
  // the last turn of a flight begin where the first one ended. The transform is held by reference
  // and must outlive the tween.
  return Tween(transform, time, [&transform, to] {
    return [&transform, to, from = transform.rotation](float t) {
      transform.rotation = glm::slerp(from, to, t);
    };
  });
}

}  // namespace

const AnimationTransform AnimationTransform::Default;

namespace AnimationUtilities {

// The caller gives the control point itself. Unlike the overload below, this neither stops the
// target's other tweens nor sets an ease.
Tween PlayBezierAnimation(Node& target, Vec2 end, Vec2 controlPoint, float animationTime) {
  return Tweens::Float(target, 0, 1, animationTime, [=, &target, start = target.Position()](float t) {
    target.SetPosition(CalculateQuadraticBezierPoint(t, start, controlPoint, end));
  });
}

Tween PlayBezierAnimation(Node& target, Vec2 end, float height, float animationTime, Callback onComplete) {
  Tweens::Kill(target);
  return Then(DoQuadraticMoveInternal(
                  target, [end] { return end; }, animationTime, height)
                  .SetEase(Ease::Linear),
              std::move(onComplete));
}

Sequence PlayHalfBezierAnimation(Node& target, Vec2 end, float height, float animationTime, Callback onHalf) {
  return StopHalfWay(target, PlayBezierAnimation(target, end, height, animationTime, {}), animationTime,
                     std::move(onHalf));
}

Sequence PlayHalfParabolisticAnimation(Node& target, Vec2 end, float height, float animationTime,
                                       Callback onHalf) {
  // DoParabolisticMoveInternal leaves running tweens alone, so they are stopped here; the Bezier
  // variant gets this from PlayBezierAnimation.
  Tweens::Kill(target);
  return StopHalfWay(target,
                     DoParabolisticMoveInternal(target, end, animationTime, height).SetEase(Ease::Linear),
                     animationTime, std::move(onHalf));
}

Tween DoParabolisticMoveInternal(Node& node, Vec2 end, float animationTime, float height) {
  return Tweens::Float(node, 0, 1, animationTime, [=, &node, start = node.Position()](float t) {
    node.SetPosition(ParabolisticUtility::CalculateSimpleParabolisticPoint(start, end, height, t));
  });
}

Tween DoQuadraticMoveInternal(Node& node, std::function<Vec2()> targetPosition, float animationTime,
                              float height) {
  return Arc(node, node.Position(), std::move(targetPosition), height, animationTime,
             [&node](Vec2 at) { node.SetPosition(at); });
}

// Ends at the parent's local origin, wherever the node starts.
Tween DoLocalQuadraticMove(Node& node, float animationTime, float height) {
  return Arc(
      node, node.LocalPosition(), [] { return Vec2(); }, height, animationTime,
      [&node](Vec2 at) { node.SetLocalPosition(at); });
}

}  // namespace AnimationUtilities

namespace AnimationUtilitiesOld {

float PlayFlyAnimationSequenced(Transform3D& origin, Vec3 targetPosition,
                                std::optional<Quaternion> targetRotation, float animationTime,
                                Callback onComplete) {
  // Height is dropped so that the direction stays level: from (0, 0, 0) to (3, 5, 4) leaves (3, 0,
  // 4) and the direction (0.6, 0, 0.8). A target straight above or below leaves a zero vector, and
  // normalizing that would divide by zero.
  const Vec3 level = VectorExtensions::WithY(targetPosition - origin.position, 0);
  const Vec3 direction = glm::length(level) < 1e-5f ? Vec3() : glm::normalize(level);
  const Sequence flight(origin);
  flight.Append(Turn(origin, QuaternionExtensions::LookRotation(direction),
                     MathUtility::GetRotationTime(origin.Forward(), direction, TurnAroundTime)));
  flight.Append(Arc(
                    origin, origin.position, [=] { return targetPosition; }, StandardBezierHeight,
                    animationTime, [&origin](Vec3 at) { origin.position = at; })
                    .SetEase(Ease::Linear));
  if (targetRotation) {
    flight.Append(Turn(origin, *targetRotation,
                       MathUtility::GetRotationTime(origin.rotation, *targetRotation, TurnAroundTime)));
  }
  // The returned seconds cover the turns as well as animationTime.
  return Then(flight, std::move(onComplete)).Duration();
}

void PlayFlyAnimation(Node& target, Node& newParent, float animationTime, Callback onComplete, bool isStatic,
                      const AnimationTransform& pose) {
  BeginFlight(target, newParent, animationTime, pose.Rotation.z, pose.Scale, std::move(onComplete))
      .Join(FlyTo(target, newParent, isStatic, animationTime));
}

void PlayFlyAnimation(IAnimatable& animatable, Node& newParent, float animationTime, Callback onComplete,
                      bool isStatic, const AnimationTransform& pose) {
  animatable.StopAnimations();
  Node& main = animatable.MainContainer();
  // The main container turns to 0. pose.Rotation.z goes to the proxy container, and just for a
  // non-standard pivot, where the centre is also moved to pose.PivotPosition.
  const Sequence flight = BeginFlight(main, newParent, animationTime, 0, pose.Scale, std::move(onComplete))
                              .Join(FlyTo(main, newParent, isStatic, animationTime));
  if (!animatable.HasNonStandardPivot()) return;
  flight
      .Join(Tweens::Rotate(animatable.ProxyContainer(), pose.Rotation.z, animationTime).SetEase(Ease::Linear))
      .Join(animatable.MoveCenterToPivot(pose.PivotPosition, animationTime));
}

void PlayFlyAnimationLocal(Node& target, Node& newParent, float animationTime, Callback onComplete,
                           const AnimationTransform& pose) {
  // BeginFlight is evaluated before the argument of Join, so the arc starts from a local position
  // that is already relative to newParent.
  BeginFlight(target, newParent, animationTime, pose.Rotation.z, pose.Scale, std::move(onComplete))
      .Join(DoLocalQuadraticMove(target, animationTime, StandardBezierHeight).SetEase(Ease::Linear));
}

void PlayFlyAnimationLocal(IAnimatable& animatable, Node& newParent, float animationTime, Callback onComplete,
                           const AnimationTransform& pose) {
  animatable.StopAnimations();
  PlayFlyAnimationLocal(animatable.MainContainer(), newParent, animationTime, std::move(onComplete), pose);
}

void SimpleLocalFly(IAnimatable& animatable, Node& newParent, float animationTime, Callback onComplete) {
  animatable.StopAnimations();
  animatable.MainContainer().SetParent(newParent);
  Then(Tweens::LocalMove(animatable.MainContainer(), {}, animationTime).SetEase(Ease::InCubic),
       std::move(onComplete));
}

// Starts from the node's current scale, so a caller that wants it to grow from nothing sets 0
// first. OutBack overshoots 1 before settling.
void PlayAppearAnimation(Node& target, Callback onComplete) {
  Then(Tweens::Scale(target, 1, AppearTime).SetEase(Ease::OutBack), std::move(onComplete));
}

// The node itself stays, at scale 0; removing it is left to the caller, for instance in
// onComplete.
void PlayDisappearAnimation(Node& target, Callback onComplete) {
  Then(Tweens::Scale(target, 0, AppearTime).SetEase(Ease::InBack), std::move(onComplete));
}

}  // namespace AnimationUtilitiesOld
}  // namespace Corvane
