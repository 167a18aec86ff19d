#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/current.h"
#include "engine/reactive/subject.h"
#include "engine/scene/node.h"

namespace Engine {

// Canceled also stands for "no press".
enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled };

struct PointerEvent {
  Vec2 position;
  // Since the last frame, and where the press began.
  Vec2 delta;
  Vec2 pressPosition;
  // The front raycast target at the press.
  Ref<Node> hit;
};

// For components. A press goes to every handler on the nearest node at or above the hit that has one.
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // The held pointer left the node, or turned into a drag.
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
};

// For components. A drag goes to the nearest handler at or above the hit that wants it.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual bool WantsDrag(Vec2 direction) const = 0;
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}
  // Notches of the wheel, positive away from the user. False passes it on.
  virtual bool OnWheel(float) { return false; }
};

// A node with this tag stands for something outside the game, such as a system dialog: presses on
// it reach its own controls but never show in Input::Phase.
inline const std::string SystemOverlayTag = "SystemOverlay";

// The primary pointer (first touch or left button) and the keyboard.
class Input : public Current<Input> {
 public:
  PointerPhase Phase() const { return _onOverlay ? PointerPhase::Canceled : _phase; }
  Vec2 Position() const { return _position; }
  // Whether the pointer was last moved by a finger. A held mouse button is never Stationary.
  bool IsTouch() const { return _touch; }

  Subject<std::string> textTyped;
  Subject<> backspacePressed;
  Subject<> enterPressed;

  // The host's side. A press and its release always fall in different frames.
  void PushMove(Vec2 position, bool touch = false) { _queue.push_back({Kind::Move, position, touch}); }
  void PushPress(Vec2 position, bool touch = false) { _queue.push_back({Kind::Press, position, touch}); }
  void PushRelease(Vec2 position, bool touch = false) { _queue.push_back({Kind::Release, position, touch}); }
  void PushWheel(float notches) { _wheel += notches; }
  void Update();

  // The node whose handlers a press at this point would reach.
  static Ref<Node> PressTargetAt(Vec2 point);
  static Ref<Node> PressTargetOf(Node* hit);

 private:
  enum class Kind { Move, Press, Release };
  struct RawEvent {
    Kind kind;
    Vec2 position;
    bool touch;
  };

  void ReadQueue();
  void Press();
  void Move();
  void Release();
  void Scroll();
  void Send(void (IPointerHandler::*handler)(const PointerEvent&));

  std::deque<RawEvent> _queue;
  float _wheel = 0;
  PointerPhase _phase = PointerPhase::Canceled;
  Vec2 _position{};
  bool _touch = false;
  bool _held = false;
  bool _onOverlay = false;

  PointerEvent _event;
  Ref<Node> _pressed;
  bool _inside = false;
  bool _dragDecided = false;
  Ref<IDragHandler> _dragged;
};

}  // namespace Engine
