#pragma once

#include "engine/reactive/subject.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"

namespace Engine {

// Slides `content` inside its own node, which should carry a RectMask and a HitArea, and may carry an
// EdgeFade: vertically, the content then fades out at an end that it goes on past.
class ScrollView : public Component, public IDragHandler {
 public:
  using Axis = LinearLayout::Axis;
  ScrollView(Ref<Node> content, Axis axis) : _content(std::move(content)), _axis(axis) {}

  Node& Content() const { return *_content; }
  // How far the content has moved from its start: the top, or the left.
  float Offset() const { return _offset; }
  float MaxOffset() const;
  void SetOffset(float offset);
  // Puts a descendant of the content in the middle, as far as the ends allow.
  void Reveal(const Node& item);
  // x from 0 at the left, y from 1 at the top.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  const Observable<Vec2>& OnValueChanged() const { return _changed; }
  bool IsDragging() const { return _dragging; }

  bool WantsDrag(Vec2 direction) const override;
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { _dragging = false; }
  bool OnWheel(float notches) override;

 protected:
  void OnLayoutEnd() override { PlaceContent(); }
  // One frame of movement while the finger is up.
  virtual void Coast(float seconds);
  // Eases towards an offset and comes to rest on it.
  void Approach(float target, float seconds);
  void MoveTo(float offset);
  float Extent() const { return GetNode().Size()[static_cast<int>(_axis)]; }

  float _velocity = 0;

 private:
  void Update() override;
  void PlaceContent();
  float Along(Vec2 movement) const { return _axis == Axis::Vertical ? movement.y : -movement.x; }

  Ref<Node> _content;
  Axis _axis;
  float _offset = 0;
  float _offsetLastFrame = 0;
  bool _dragging = false;
  Subject<Vec2> _changed;
};

// A horizontal scroll view that rests on whole pages: the content's active children, each as wide
// as the view.
class Pager : public ScrollView {
 public:
  explicit Pager(Ref<Node> content) : ScrollView(std::move(content), Axis::Horizontal) {}

  int PageCount() const;
  int CurrentPage() const { return _page; }
  void ChangePage(int page, bool animate = true);
  // Raised on the first frame too.
  const Observable<int>& OnPageChanged() const { return _pageChanged; }

  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(float) override { return false; }

 protected:
  void OnStart() override { _pageChanged.OnNext(_page); }
  void Coast(float seconds) override { Approach(static_cast<float>(_page) * Extent(), seconds); }

 private:
  int _page = 0;
  Subject<int> _pageChanged;
};

}  // namespace Engine
