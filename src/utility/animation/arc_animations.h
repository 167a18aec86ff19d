#pragma once

#include <functional>
#include <optional>

#include "engine/reactive/subject.h"
#include "engine/tween/tweens.h"
#include "utility/geometry/spatial.h"

// Callbacks may be empty.
namespace Corvane {

namespace AnimationConstants {
inline constexpr float StandardBezierHeight = 1.5f;
}

// Moves along arcs on the canvas. An arc's control point lies `height` above its higher end.
namespace AnimationUtilities {

using Callback = std::function<void()>;

Tween PlayBezierAnimation(Node& target, Vec2 end, Vec2 controlPoint, float animationTime);
// These three kill the target's tweens first. A half animation stops half way.
Tween PlayBezierAnimation(Node& target, Vec2 end, float height, float animationTime, Callback onComplete);
Sequence PlayHalfBezierAnimation(Node& target, Vec2 end, float height, float animationTime, Callback onHalf);
Sequence PlayHalfParabolisticAnimation(Node& target, Vec2 end, float height, float animationTime,
                                       Callback onHalf);

Tween DoParabolisticMoveInternal(Node& node, Vec2 end, float animationTime, float height);
// The end follows `targetPosition`.
Tween DoQuadraticMoveInternal(Node& node, std::function<Vec2()> targetPosition, float animationTime,
                              float height);
// To the parent's origin.
Tween DoLocalQuadraticMove(Node& node, float animationTime, float height);

}  // namespace AnimationUtilities

enum class PivotPosition { Default, Center };

// How a flown object sits in its new parent. A node takes the z rotation and the x and y scale.
struct AnimationTransform {
  Vec3 Rotation{0};
  Vec3 Scale{1};
  Corvane::PivotPosition PivotPosition{};
  bool CanScatter = false;

  static const AnimationTransform Default;
  AnimationTransform Reflect() const { return {.Rotation = -Rotation, .Scale = Scale}; }
};

class IAnimatable {
 public:
  virtual ~IAnimatable() = default;
  virtual const Observable<>& AnimationsStarted() const = 0;
  virtual const Observable<>& AnimationsStopped() const = 0;
  // The node that flies, and one inside it that turns on its own.
  virtual Node& MainContainer() const = 0;
  virtual Node& ProxyContainer() const = 0;
  virtual void StopAnimations() = 0;
  virtual bool HasNonStandardPivot() const = 0;
  virtual Tween MoveCenterToPivot(PivotPosition pivotPosition, float animationTime) = 0;
};

// Flights that hand an object to a new parent.
namespace AnimationUtilitiesOld {

using AnimationUtilities::Callback;
using AnimationUtilities::DoLocalQuadraticMove;
using AnimationUtilities::DoQuadraticMoveInternal;

// Turns to face the target, flies, then takes the rotation. Answers the whole duration.
float PlayFlyAnimationSequenced(Transform3D& origin, Vec3 targetPosition,
                                std::optional<Quaternion> targetRotation, float animationTime,
                                Callback onComplete);

// With `isStatic` the flight ends where the parent stood at its start.
void PlayFlyAnimation(Node& target, Node& newParent, float animationTime, Callback onComplete, bool isStatic,
                      const AnimationTransform& pose = AnimationTransform::Default);
void PlayFlyAnimation(IAnimatable& animatable, Node& newParent, float animationTime, Callback onComplete,
                      bool isStatic, const AnimationTransform& pose = AnimationTransform::Default);
void PlayFlyAnimationLocal(Node& target, Node& newParent, float animationTime, Callback onComplete,
                           const AnimationTransform& pose = AnimationTransform::Default);
void PlayFlyAnimationLocal(IAnimatable& animatable, Node& newParent, float animationTime, Callback onComplete,
                           const AnimationTransform& pose = AnimationTransform::Default);
void SimpleLocalFly(IAnimatable& animatable, Node& newParent, float animationTime, Callback onComplete);

void PlayAppearAnimation(Node& target, Callback onComplete);
void PlayDisappearAnimation(Node& target, Callback onComplete);

}  // namespace AnimationUtilitiesOld
}  // namespace Corvane
