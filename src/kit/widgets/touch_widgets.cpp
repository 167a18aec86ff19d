/*
 * Drives three touch widgets from engine events. The page dots recolour on page changes from a
 * pager, the tracker joins the presses of its child trackers into its own stream, and the bounce
 * turns press, release and exit into scale tweens. Each one subscribes or stores its resting state
 * in a lifecycle hook before input is handled.
 */
#include "kit/widgets/touch_widgets.h"

#include "engine/tween/tweens.h"
#include "kit/animation/transform_utility.h"

namespace Corvane {

void DotsScrollPagination::OnEnable() {
  const Observable<int>& pages = _controls.scrollSnap->OnPageChanged();
  _firstPageChange = pages.Take(1).Subscribe([this](int page) { Initialize(page); });
  _pageChange = pages.Subscribe([this](int page) { OnPageChange(page); });
}

// The page number is ignored: with five dots and three pages the first three show, with one page
// none does.
void DotsScrollPagination::Initialize(int) {
  const int pageCount = _controls.scrollSnap->PageCount();
  for (int i = 0; const Ref<Image>& dot : _controls.dots)
    dot->GetNode().SetActive(i++ < pageCount && pageCount > 1);
}

void DotsScrollPagination::OnPageChange(int page) {
  for (int i = 0; const Ref<Image>& dot : _controls.dots)
    dot->SetColor(i++ == page ? _controls.chosenColor : _controls.defaultColor);
}

void TouchTracker::OnStart() {
  if (_autofindOnStart) {
    _children = GetNode().GetAllInChildren<TouchTracker>();
    // The search can return this tracker too; subscribed to itself, it would answer its own press
    // without end.
    std::erase_if(_children, [this](const Ref<TouchTracker>& child) {
      return child.Get() == this || !child->GetNode().ActiveInHierarchy();
    });
  }
  for (const Ref<TouchTracker>& child : _children) {
    Own(child->OnDown().Subscribe([this](const Ref<Node>& pressed) { OnPointerDown(pressed); }));
  }
}

void RectBounceAnimation::OnCreate() {
  _originalScale = GetNode().Scale();
  _originalPivot = GetNode().Pivot();
}

void RectBounceAnimation::OnPointerDown(const PointerEvent&) {
  _isPressed = true;
  _sequence.Kill();
  // Scaling works about the pivot, so it moves to the centre before the squeeze.
  Corvane::TransformUtility::SetPivotInPlace(GetNode(), Vec2(0.5f));
  _sequence = Tweens::Scale(GetNode(), _originalScale * pressedScale, pressDuration);
}

void RectBounceAnimation::LetGo(bool tapped) {
  // An up followed by an exit releases once, because the first call clears the flag.
  if (!std::exchange(_isPressed, false)) return;
  if (tapped) _tapped.OnNext();
  _sequence.Kill();
  _sequence =
      Sequence(this)
          .Append(Tweens::Scale(GetNode(), _originalScale * bounceScale, bounceDuration))
          .Append(Tweens::Scale(GetNode(), _originalScale, returnDuration).SetEase(Ease::OutBack))
          .OnComplete([this] { Corvane::TransformUtility::SetPivotInPlace(GetNode(), _originalPivot); });
}

}  // namespace Corvane
