#pragma once

#include <array>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "utility/geometry/camera.h"
#include "utility/geometry/colliders_2d.h"

namespace Lexora {

// Keeps the controls of a page that has just been shown from taking a tap meant for the last one.
class TimedCanvasGroupBlock : public Component {
 public:
  // Without a group, the one on its own node, if any.
  explicit TimedCanvasGroupBlock(float blockDuration = 1, Ref<CanvasGroup> canvasGroup = {})
      : _blockDuration(blockDuration), _canvasGroup(std::move(canvasGroup)) {}

 protected:
  void OnEnable() override;
  void OnDisable() override { Unblock(); }

 private:
  void Unblock();

  float _blockDuration;
  Ref<CanvasGroup> _canvasGroup;
  Tween _unblockTween;
};

// Four corners that frame whatever a tutorial page talks about.
class TutorialRectController : public Component {
 public:
  // Clockwise from the upper right.
  using Corners = std::array<Ref<Node>, 4>;
  TutorialRectController(Corners transforms, std::vector<Ref<ButtonControl>> cancelButtons)
      : _transforms(std::move(transforms)), _buttons(std::move(cancelButtons)) {}

  const Observable<>& OnCancelPressed() const { return _cancelPressed; }

  // Remembers where the corners stand around a target of no size.
  void Initialize();
  void SetTarget(const Node& target);
  // Something in the world. Throws without a collider.
  void SetTarget(const Collider2D& target, const Camera& camera = {});
  void SetActive(bool isActive, bool canCancel);
  void OnCancelButtonPressed();

 private:
  void SetSize(Vec2 size);

  Corners _transforms;
  std::vector<Ref<ButtonControl>> _buttons;
  std::array<Vec2, 4> _defaultPositions{};
  Subject<> _cancelPressed;
  DisposableBag _clicks;
};

}  // namespace Lexora
