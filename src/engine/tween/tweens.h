#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;

// The stock tweens. The first argument is the tween's target.
namespace Tweens {

// From whatever `get` answers at the start.
template <class T, class Get, class Set>
Tween To(Ref<Object> target, Get get, Set set, T end, float duration) {
  return Tween(std::move(target), duration,
               [=] { return [=, from = T(get())](float t) { set(t == 1 ? end : Lerp(from, end, t)); }; });
}

Tween Float(Ref<Object> target, float from, float to, float duration, std::function<void(float)> set);
// Dies with `owner`, but Kill(owner) leaves it alone.
Tween DelayedCall(Ref<Object> owner, float delay, std::function<void()> callback);

// On the canvas.
Tween Move(Node& node, Vec2 end, float duration);
Tween MoveX(Node& node, float end, float duration);
Tween MoveY(Node& node, float end, float duration);
Tween LocalMove(Node& node, Vec2 end, float duration);
Tween LocalMoveX(Node& node, float end, float duration);
Tween LocalMoveY(Node& node, float end, float duration);
Tween AnchorPos(Node& node, Vec2 end, float duration);
Tween AnchorPosX(Node& node, float end, float duration);
Tween AnchorPosY(Node& node, float end, float duration);
// A smooth curve on the canvas from the node's position through the waypoints.
Tween Path(Node& node, std::vector<Vec2> waypoints, float duration);

Tween Scale(Node& node, Vec2 end, float duration);
inline Tween Scale(Node& node, float end, float duration) { return Scale(node, Vec2(end), duration); }
Tween ScaleX(Node& node, float end, float duration);
Tween ScaleY(Node& node, float end, float duration);
Tween Rotate(Node& node, float degrees, float duration);
Tween SizeDelta(Node& node, Vec2 end, float duration);

// Out by `punch` and back, `vibrato` swings a second (at least one), dying away. `elasticity`
// (0 to 1) is how far a swing goes past the start.
Tween PunchScale(Node& node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Node& node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Node& node, float degrees, float duration, int vibrato = 10, float elasticity = 1);

Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween Tint(Graphic& graphic, Color color, float duration);

// Tweens inside a sequence are not found; give the sequence a target instead.
inline void Kill(const Object& target, bool complete = false) { Tweener::Get().Kill(&target, complete); }
inline void KillAll(bool complete = false) { Tweener::Get().Kill(nullptr, complete); }
inline bool IsTweening(const Object& target) { return Tweener::Get().IsTweening(target); }

}  // namespace Tweens
}  // namespace Engine
