/*
 * Declares small touch components for pagination dots, press tracking, a bounce effect and hiding
 * on touch. They handle input through lifecycle overrides and pointer callbacks, and the tracker
 * and the bounce publish their results as observables that other code subscribes to. Subscriptions
 * and tweens live in members, so that a later callback can end or replace them.
 */
#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "kit/views/ui_view.h"
#include "utility/namespaces.h"

namespace Corvane {

struct DotsScrollPaginationControls {
  std::vector<Ref<Image>> dots;
  Color defaultColor;
  Color chosenColor;
  Ref<Pager> scrollSnap;
};

// One dot per page of a pager; none for a single page.
class DotsScrollPagination : public ViewWith<Component, DotsScrollPaginationControls> {
 public:
  using ViewWith::ViewWith;

  void Initialize(int page);
  // Colours the dot whose index equals the page, counting from zero, and gives the others the
  // default colour.
  void OnPageChange(int page);

 protected:
  void OnEnable() override;
  // Ends only the recolouring; OnEnable subscribes it again.
  void OnDisable() override { _pageChange.Dispose(); }
  void OnDestroy() override { _firstPageChange.Dispose(); }

 private:
  Subscription _firstPageChange;
  Subscription _pageChange;
};

// Tells of presses on its node and on the trackers below it.
class TouchTracker : public Component, public IPointerHandler {
 public:
  explicit TouchTracker(bool autofindOnStart = false, std::vector<Ref<TouchTracker>> children = {})
      : _autofindOnStart(autofindOnStart), _children(std::move(children)) {}

  const Observable<Ref<Node>>& OnDown() const { return _down; }
  void OnPointerDown(const PointerEvent& event) override { OnPointerDown(event.hit); }
  // Child trackers' presses enter here as well, so a nested press climbs one tracker at a time and
  // keeps the node that was first hit.
  void OnPointerDown(Ref<Node> pressed) { _down.OnNext(std::move(pressed)); }

 protected:
  void OnStart() override;

 private:
  bool _autofindOnStart;
  std::vector<Ref<TouchTracker>> _children;
  Subject<Ref<Node>> _down;
};

// Squeezes about its middle under the finger and bounces back.
class RectBounceAnimation : public Component, public IPointerHandler {
 public:
  // Both scales multiply the original scale: a node at 2 is pressed to 1.8, bounces to 2.2 and
  // settles at 2. Durations are in seconds.
  float pressedScale = 0.9f;
  float bounceScale = 1.1f;
  float pressDuration = 0.1f;
  float bounceDuration = 0.15f;
  float returnDuration = 0.1f;

  const Observable<>& OnTapped() const { return _tapped; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { LetGo(true); }
  // A finger that slides off still gets the bounce but raises no tap.
  void OnPointerExit(const PointerEvent&) override { LetGo(false); }

 protected:
  void OnCreate() override;

 private:
  void LetGo(bool tapped);

  Subject<> _tapped;
  Vec2 _originalScale{1};
  Vec2 _originalPivot{0.5f};
  bool _isPressed = false;
  Tween _sequence;
};

// A press anywhere hides its node.
class ScreenTouchHandler : public Component {
  // Reads the shared input phase rather than a pointer event, so the press need not land on this
  // node.
  void Update() override {
    if (Input::Get().Phase() == PointerPhase::Began) GetNode().SetActive(false);
  }
};

}  // namespace Corvane
