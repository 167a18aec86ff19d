/*
 * Builds the stock tweens from pairs of getter and setter member functions, so that most public
 * functions only choose a property, an axis and an end value. Property and OneAxis go through To,
 * which reads the starting value when the tween starts and blends from there. Punch and Path build
 * their Tween directly, from a start function that captures the node's state and returns the
 * function run at each step.
 */
#include "engine/tween/tweens.h"

#include "engine/ui/graphic.h"

namespace Engine::Tweens {
namespace {

// Plain references are safe here: a tween never touches a dead target.
template <class Target, class T>
Tween Property(Target& target, T (Target::*get)() const, void (Target::*set)(T), T end, float duration) {
  // To asks the getter once per start and, at t == 1, hands `end` itself to the setter, so the
  // property lands on it without rounding.
  return To(
      target, [&target, get] { return (target.*get)(); }, [&target, set](T value) { (target.*set)(value); },
      end, duration);
}

Tween OneAxis(Node& node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2), int axis, float end,
              float duration) {
  const auto setAxis = [&node, get, set, axis](float value) {
    // Both components are read afresh at each step and one is replaced, so MoveX and MoveY can run
    // on a node together. A pair kept from the start would undo the other tween's work.
    Vec2 both = (node.*get)();
    both[axis] = value;
    (node.*set)(both);
  };
  return To(node, [&node, get, axis] { return (node.*get)()[axis]; }, setAxis, end, duration);
}

template <class T>
Tween Punch(Node& node, T (Node::*get)() const, void (Node::*set)(T), T punch, float duration, int vibrato,
            float elasticity) {
  // At least two legs, one out and one back. Vibrato 10 over 0.5 seconds gives five.
  const float legs = std::max(std::floor(static_cast<float>(vibrato) * duration), 2.f);
  const auto peak = [=](float leg) {
    if (leg <= 0 || leg >= legs) return 0.f;
    // Odd legs end on the punch's side, even ones on the other. With five legs and elasticity 1
    // the peaks are 0, 1, -0.8, 0.6, -0.4, 0; with elasticity 0 the even ones stay at rest.
    return (1 - (leg - 1) / legs) * (std::fmod(leg, 2.f) == 1 ? 1 : -Clamp01(elasticity));
  };
  const auto start = [=, &node] {
    // At t = 1 both peaks are 0, so the property ends back on `rest`.
    return [=, &node, rest = (node.*get)()](float t) {
      const float leg = std::floor(t * legs);
      (node.*set)(rest + punch * Lerp(peak(leg), peak(leg + 1), Evaluate(Ease::OutQuad, t * legs - leg)));
    };
  };
  // Each leg is eased by itself above; a linear whole gives the legs equal time.
  return Tween(node, duration, start).SetEase(Ease::Linear);
}

// Segments share the progress equally, whatever their length. With three points, 0.75 gives
// position 1.5: index 1 and t 0.5, midway through the second segment. `points` must not be empty.
Vec2 CatmullRom(const std::vector<Vec2>& points, float progress) {
  const int last = static_cast<int>(points.size()) - 1;
  const float position = progress * static_cast<float>(last);
  // At progress 1 the clamp keeps the last segment with t = 1, which comes out at its end point.
  const int index = std::clamp(Saturate(position), 0, std::max(last - 1, 0));
  // The first and last points stand in for the neighbours missing beyond the ends.
  const auto at = [&](int i) { return points[std::clamp(index + i, 0, last)]; };
  const Vec2 a = at(-1), b = at(0), c = at(1), d = at(2);
  const float t = position - static_cast<float>(index);
  return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace

Tween Float(Ref<Object> target, float from, float to, float duration, std::function<void(float)> set) {
  return To(std::move(target), [from] { return from; }, std::move(set), to, duration);
}

Tween DelayedCall(Ref<Object> owner, float delay, std::function<void()> callback) {
  return Sequence(std::move(owner)).AppendInterval(delay).OnComplete(std::move(callback));
}

Tween Move(Node& node, Vec2 end, float duration) {
  return Property(node, &Node::Position, &Node::SetPosition, end, duration);
}
Tween MoveX(Node& node, float end, float duration) {
  return OneAxis(node, &Node::Position, &Node::SetPosition, 0, end, duration);
}
Tween MoveY(Node& node, float end, float duration) {
  return OneAxis(node, &Node::Position, &Node::SetPosition, 1, end, duration);
}
Tween LocalMove(Node& node, Vec2 end, float duration) {
  return Property(node, &Node::LocalPosition, &Node::SetLocalPosition, end, duration);
}
Tween LocalMoveX(Node& node, float end, float duration) {
  return OneAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 0, end, duration);
}
Tween LocalMoveY(Node& node, float end, float duration) {
  return OneAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 1, end, duration);
}
Tween AnchorPos(Node& node, Vec2 end, float duration) {
  return Property(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, end, duration);
}
Tween AnchorPosX(Node& node, float end, float duration) {
  return OneAxis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, 0, end, duration);
}
Tween AnchorPosY(Node& node, float end, float duration) {
  return OneAxis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, 1, end, duration);
}

Tween Path(Node& node, std::vector<Vec2> waypoints, float duration) {
  return Tween(node, duration, [&node, points = std::move(waypoints)]() mutable {
    // The node's position is read at the start, not when the tween is built. It also guarantees
    // CatmullRom a point when there are no waypoints.
    points.insert(points.begin(), node.Position());
    return [&node, points](float t) { node.SetPosition(CatmullRom(points, t)); };
  });
}

Tween Scale(Node& node, Vec2 end, float duration) {
  // The types are named rather than deduced, which fixes the Vec2 form of the accessors.
  return Property<Node, Vec2>(node, &Node::Scale, &Node::SetScale, end, duration);
}
Tween ScaleX(Node& node, float end, float duration) {
  return OneAxis(node, &Node::Scale, &Node::SetScale, 0, end, duration);
}
Tween ScaleY(Node& node, float end, float duration) {
  return OneAxis(node, &Node::Scale, &Node::SetScale, 1, end, duration);
}
// A plain blend of numbers that does not look for the shorter way round: from 350 to 10 it turns
// back through 340 degrees.
Tween Rotate(Node& node, float degrees, float duration) {
  return Property(node, &Node::Rotation, &Node::SetRotation, degrees, duration);
}
Tween SizeDelta(Node& node, Vec2 end, float duration) {
  return Property(node, &Node::SizeDelta, &Node::SetSizeDelta, end, duration);
}

Tween PunchScale(Node& node, Vec2 punch, float duration, int vibrato, float elasticity) {
  return Punch<Vec2>(node, &Node::Scale, &Node::SetScale, punch, duration, vibrato, elasticity);
}
Tween PunchPosition(Node& node, Vec2 punch, float duration, int vibrato, float elasticity) {
  return Punch(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, punch, duration, vibrato,
               elasticity);
}
Tween PunchRotation(Node& node, float degrees, float duration, int vibrato, float elasticity) {
  return Punch(node, &Node::Rotation, &Node::SetRotation, degrees, duration, vibrato, elasticity);
}

Tween Fade(Graphic& graphic, float alpha, float duration) {
  return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}
Tween Fade(CanvasGroup& group, float alpha, float duration) {
  return Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}
// Blends the whole colour, alpha included, so a Fade on the same graphic at the same time writes
// the same component.
Tween Tint(Graphic& graphic, Color color, float duration) {
  return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, color, duration);
}

}  // namespace Engine::Tweens
