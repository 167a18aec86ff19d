/*
 * Turns queued raw pointer events into at most one press or release per frame and hands them to
 * components found by walking up from the front raycast hit. Update reads the queue first, then
 * presses, moves, releases and scrolls from the state this leaves. _pressed is the node that gets
 * pointer calls and _dragged the one handler that has the drag; taking a drag empties _pressed, so
 * no click follows it.
 */
#include "engine/ui/input.h"

#include "engine/core/log.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

constexpr float DragThreshold = 20;

template <class T>
std::vector<Ref<T>> HandlersOn(const Node& node) {
  std::vector<Ref<T>> handlers;
  for (const auto& component : node.Components()) {
    T* handler = dynamic_cast<T*>(component.get());
    if (handler && component->IsActiveAndEnabled()) handlers.emplace_back(handler, component->GetLife());
  }
  return handlers;
}

Ref<Node> FrontHit(Vec2 point) {
  const std::vector<Ref<Node>> hits = Raycast(point);
  return hits.empty() ? Ref<Node>() : hits.front();
}

Ref<IDragHandler> FindDragHandler(Node* node, const std::function<bool(IDragHandler&)>& accepts) {
  for (; node; node = node->Parent()) {
    for (const auto& handler : HandlersOn<IDragHandler>(*node)) {
      if (accepts(*handler)) return handler;
    }
  }
  return {};
}

}  // namespace

Ref<Node> Input::PressTargetAt(Vec2 point) { return PressTargetOf(FrontHit(point).Get()); }

Ref<Node> Input::PressTargetOf(Node* hit) {
  while (hit && HandlersOn<IPointerHandler>(*hit).empty()) hit = hit->Parent();
  return hit;
}

void Input::Update() {
  const Vec2 previous = _position;
  ReadQueue();
  _event.position = _position;
  _event.delta = _position - previous;
  const bool moved = _position != previous;
  if (_phase == PointerPhase::Moved && _touch && !moved) _phase = PointerPhase::Stationary;

  if (_phase == PointerPhase::Began) {
    Press();
  } else if (moved && _phase != PointerPhase::Canceled) {
    // A release frame that also moved comes here first, so a drag sees its last position before it
    // ends.
    Move();
  }
  if (_phase == PointerPhase::Ended) Release();
  if (_wheel != 0) Scroll();
}

void Input::ReadQueue() {
  _phase = _held ? PointerPhase::Moved : PointerPhase::Canceled;
  while (!_queue.empty()) {
    const RawEvent event = _queue.front();
    _queue.pop_front();
    _position = event.position;
    _touch = event.touch;
    // While held only a release counts, otherwise only a press; other events just move the
    // pointer. Press, Move and Release queued together give Began in this frame and Ended in the
    // next.
    if (event.kind == (_held ? Kind::Release : Kind::Press)) {
      _held = !_held;
      _phase = _held ? PointerPhase::Began : PointerPhase::Ended;
      return;
    }
  }
}

void Input::Press() {
  _event = {_position, {}, _position, FrontHit(_position)};
  _onOverlay = false;
  for (const Node* node = _event.hit.Get(); node; node = node->Parent())
    _onOverlay |= node->Tag() == SystemOverlayTag;
  _pressed = PressTargetOf(_event.hit.Get());
  _inside = true;
  _dragDecided = false;
  Send(&IPointerHandler::OnPointerDown);
}

void Input::Move() {
  const Vec2 travel = _position - _event.pressPosition;
  // Decided once for each press, on the whole travel: 12 and then 9 to the right make 21 and pass.
  // If no handler wants the drag, the press goes on without one.
  if (!_dragDecided && Length(travel) > DragThreshold) {
    _dragDecided = true;
    _dragged =
        FindDragHandler(_event.hit.Get(), [&](IDragHandler& handler) { return handler.WantsDrag(travel); });
    if (_dragged) {
      // Must come before _pressed is emptied, since Send does nothing without it.
      Send(&IPointerHandler::OnPointerExit);
      _pressed = nullptr;
    }
    if (_dragged) _dragged->OnBeginDrag(_event);
  }
  if (_dragged) _dragged->OnDrag(_event);
  if (_pressed && _inside && PressTargetAt(_position) != _pressed) {
    _inside = false;
    Send(&IPointerHandler::OnPointerExit);
  }
}

void Input::Release() {
  if (const auto dragged = std::exchange(_dragged, nullptr)) dragged->OnEndDrag(_event);
  // A button shrinks under the finger, so a press on its rim counts as long as it has not moved away.
  const bool clicked = _pressed && (!_dragDecided || PressTargetAt(_position) == _pressed);
  // The click is settled before this call, whose handlers may move or remove nodes.
  Send(&IPointerHandler::OnPointerUp);
  if (clicked) Send(&IPointerHandler::OnPointerClick);
  _pressed = nullptr;
}

void Input::Scroll() {
  const float notches = std::exchange(_wheel, 0);
  // The handler's answer is the search's test, so looking for a taker already delivers the notches
  // and stops at the first that returns true.
  FindDragHandler(FrontHit(_position).Get(), [&](IDragHandler& handler) { return handler.OnWheel(notches); });
}

void Input::Send(void (IPointerHandler::*handler)(const PointerEvent&)) {
  if (!_pressed) return;
  for (const auto& target : HandlersOn<IPointerHandler>(*_pressed)) {
    if (target) Log::Guard([&] { (target.Lock().get()->*handler)(_event); });
  }
}

}  // namespace Engine
