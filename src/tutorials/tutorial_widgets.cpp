/*
 * Holds two helpers for tutorial overlays: one keeps a canvas group from taking input for a set
 * time, the other frames a target with corner nodes and reports a cancel press. A node's frame
 * comes from its rectangle, a collider's from the extent of its outline as the camera sees it.
 * Initialize must run before SetTarget, since SetSize offsets the corners from the positions
 * stored there.
 */
#include "tutorials/api/tutorial_widgets.h"

#include "engine/tween/tweens.h"

namespace Lexora {
namespace {

// Upper right, lower right, lower left, upper left, with y up. _transforms must list its corners
// in this order.
constexpr std::array<Vec2, 4> CornerSigns{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};

// Where a collider stands in the world, and points that span its bounds.
struct Outline {
  Vec2 position{};
  std::vector<Vec2> points;
};

Outline OutlineOf(std::monostate) { throw std::invalid_argument("The tutorial's target has no collider"); }

Outline OutlineOf(const CircleCollider2D& circle) {
  const Vec2 center = circle.transform.origin + circle.offset;
  // Two opposite corners are enough for the bounds: centre (2, 3) and radius 1 give (1, 2) and (3,
  // 4).
  return {circle.transform.origin, {center - circle.radius, center + circle.radius}};
}

Outline OutlineOf(const PolygonCollider2D& polygon) {
  Outline outline{polygon.transform.origin};
  for (const Vec2 point : polygon.points) outline.points.push_back(polygon.transform.Apply(point));
  return outline;
}

Outline OutlineOf(const BoxCollider2D& box) {
  PolygonCollider2D polygon{box.transform};
  for (const Vec2 sign : CornerSigns) polygon.points.push_back(box.offset + sign * box.size / 2.f);
  return OutlineOf(polygon);
}

}  // namespace

void TimedCanvasGroupBlock::OnEnable() {
  if (!_canvasGroup) _canvasGroup = GetNode().Get<CanvasGroup>();
  if (!_canvasGroup) return;
  _canvasGroup->SetInteractable(false);
  _unblockTween = Tweens::DelayedCall(*this, _blockDuration, [this] { Unblock(); }).SetUnscaled();
}

void TimedCanvasGroupBlock::Unblock() {
  _unblockTween.Kill();
  if (_canvasGroup) _canvasGroup->SetInteractable(true);
}

void TutorialRectController::Initialize() {
  for (size_t i = 0; i < _transforms.size(); ++i) _defaultPositions[i] = _transforms[i]->LocalPosition();
}

void TutorialRectController::SetTarget(const Node& target) {
  GetNode().SetPosition(target.ToWorld().Apply(target.LocalRect().Center()));
  SetSize(target.Size());
}

void TutorialRectController::SetTarget(const Collider2D& target, const Camera& camera) {
  const auto onCanvas = [&](Vec2 point) {
    // Pixels become a fraction of the screen, then canvas units: pixel 540 of 1080 lands at half
    // of CanvasSize.
    return Vec2(camera.WorldToScreenPoint({point, 0})) / camera.pixelSize * CanvasSize;
  };
  const Outline outline = std::visit([](const auto& shape) { return OutlineOf(shape); }, target);
  Vec2 size{};
  for (const Vec2 from : outline.points) {
    for (const Vec2 to : outline.points) {
      const Vec2 span = onCanvas(to) - onCanvas(from);
      // Each pair comes up in both orders, so the largest signed span is the full width or height.
      size = {std::max(size.x, span.x), std::max(size.y, span.y)};
    }
  }
  GetNode().SetPosition(onCanvas(outline.position));
  SetSize(size);
}

void TutorialRectController::SetSize(Vec2 size) {
  for (size_t i = 0; i < _transforms.size(); ++i) {
    // Measured from the stored defaults, so repeated calls don't add up: size (200, 100) puts
    // corner 0 at its default plus (100, 50).
    _transforms[i]->SetLocalPosition(_defaultPositions[i] + CornerSigns[i] * size / 2.f);
  }
}

void TutorialRectController::SetActive(bool isActive, bool canCancel) {
  for (const Ref<Node>& corner : _transforms) corner->SetActive(isActive);
  _clicks.Dispose();
  if (!canCancel) return;
  for (const Ref<ButtonControl>& button : _buttons) {
    _clicks += button->OnClick().Subscribe([this] { OnCancelButtonPressed(); });
  }
}

void TutorialRectController::OnCancelButtonPressed() {
  // Disposed before the signal, so that a handler may call SetActive again without losing the new
  // subscriptions.
  _clicks.Dispose();
  _cancelPressed.OnNext();
}

}  // namespace Lexora
