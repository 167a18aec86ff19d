/*
 * Moves a content node inside a view along one axis, and adds paging on top of that. Wheel, reveal
 * and direct calls go through SetOffset, which clamps and stops the motion; drags and coasting
 * call MoveTo, which may pass the ends. MoveTo places the content and then tells observers. While
 * the finger is down Update only measures speed, and once it is up Coast takes over, which Pager
 * replaces with an approach to its current page.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/game_time.h"
#include "engine/scene/stage.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

constexpr float WheelStep = 140;
constexpr float Friction = 3.5f;
constexpr float Spring = 14;
constexpr float RestingSpeed = 15;
constexpr float FlickSpeed = 500;
// How far the content fades out at an end that it goes on past.
constexpr float FadeDepth = 56;

}  // namespace

float ScrollView::MaxOffset() const {
  return std::max(_content->Size()[static_cast<int>(_axis)] - Extent(), 0.f);
}

// The layout is brought up to date first, because MaxOffset reads node sizes.
void ScrollView::SetOffset(float offset) {
  Stage::Get().UpdateLayout();
  _velocity = 0;
  MoveTo(std::clamp(offset, 0.f, MaxOffset()));
}

void ScrollView::Reveal(const Node& item) {
  Stage::Get().UpdateLayout();
  // An item 300 units below the middle of a vertical view gives a difference of +300, so the
  // offset grows by 300 before clamping.
  SetOffset(_offset + Along(GetNode().LocalRect().Center() - GetNode().ToLocal(item.WorldRect().Center())));
}

Vec2 ScrollView::NormalizedPosition() const {
  const float fraction = Clamp01(_offset / MaxOffset());
  return _axis == Axis::Vertical ? Vec2(0, 1 - fraction) : Vec2(fraction, 0);
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  Stage::Get().UpdateLayout();
  SetOffset((_axis == Axis::Vertical ? 1 - position.y : position.x) * MaxOffset());
}

// Does not clamp, so that drags and the spring can hold an offset beyond the ends.
void ScrollView::MoveTo(float offset) {
  if (std::exchange(_offset, offset) == offset) return;
  PlaceContent();
  _changed.OnNext(NormalizedPosition());
}

void ScrollView::PlaceContent() {
  const Rect view = GetNode().LocalRect(), content = _content->LocalRect();
  Vec2 position = view.Center() - content.Center();
  if (_axis == Axis::Vertical) {
    position.y = view.max.y - content.max.y + _offset;
  } else {
    position.x = view.min.x - content.min.x - _offset;
  }
  _content->SetLocalPosition(position);
  if (const Ref<EdgeFade> fade = GetNode().Get<EdgeFade>(); fade && _axis == Axis::Vertical) {
    // A view 200 high fades over 50 units at most, and at offset 20 the top fades over only 20.
    const float depth = std::min(FadeDepth, Extent() / 4);
    fade->Set(std::clamp(_offset, 0.f, depth), std::clamp(MaxOffset() - _offset, 0.f, depth));
  }
}

// An exactly diagonal drag counts as horizontal.
bool ScrollView::WantsDrag(Vec2 direction) const {
  return MaxOffset() > 0 && (std::abs(direction.y) > std::abs(direction.x)) == (_axis == Axis::Vertical);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  _dragging = true;
  _velocity = 0;
  _offsetLastFrame = _offset;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const bool beyondEnd = _offset < 0 || _offset > MaxOffset();
  MoveTo(_offset + Along(event.delta) * (beyondEnd ? 0.35f : 1));
}

bool ScrollView::OnWheel(float notches) {
  SetOffset(_offset - notches * WheelStep);
  return true;
}

void ScrollView::Update() {
  const float seconds = Time::UnscaledDeltaTime();
  if (!_dragging) return Coast(seconds);
  // A blend over frames, so that one uneven frame does not decide a flick: 10 units in 0.02
  // seconds is 500, which takes a speed of 0 to 200. A frame of no length is left out, as it would
  // divide by zero.
  if (seconds > 0) _velocity = Lerp(_velocity, (_offset - _offsetLastFrame) / seconds, 0.4f);
  _offsetLastFrame = _offset;
}

void ScrollView::Coast(float seconds) {
  const float inRange = std::clamp(_offset, 0.f, MaxOffset());
  if (inRange != _offset) return Approach(inRange, seconds);
  _velocity = std::abs(_velocity) < RestingSpeed ? 0 : _velocity * std::exp(-Friction * seconds);
  MoveTo(_offset + _velocity * seconds);
}

// The remaining distance shrinks exponentially, about by half in 0.05 seconds, whatever the frame
// rate. It would never reach zero, hence the snap within half a unit.
void ScrollView::Approach(float target, float seconds) {
  _velocity = 0;
  MoveTo(std::abs(target - _offset) < 0.5f ? target : Lerp(target, _offset, std::exp(-Spring * seconds)));
}

int Pager::PageCount() const {
  return static_cast<int>(std::ranges::count_if(Content().Children(), &Node::ActiveSelf));
}

void Pager::ChangePage(int page, bool animate) {
  page = std::clamp(page, 0, std::max(PageCount() - 1, 0));
  if (!animate) SetOffset(static_cast<float>(page) * Extent());
  if (std::exchange(_page, page) != page) _pageChanged.OnNext(page);
}

void Pager::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  const float position = Offset() / Extent();
  const bool flicked = std::abs(_velocity) > FlickSpeed;
  // From position 1.3, a flick forward goes to page 2, a flick back or a slow release to page 1.
  // ChangePage clamps what lies past the ends.
  ChangePage(Saturate(!flicked        ? std::round(position)
                      : _velocity > 0 ? std::ceil(position)
                                      : std::floor(position)));
}

}  // namespace Engine
