/*
 * Turns the pointer into start and end events, from either the real device or a simulated source.
 * Tick reads the device, while StartInput and EndInput raise the same events for simulation, so
 * listeners cannot tell the two apart. _isSimulated selects the source, and the other one is then
 * ignored.
 */
#include "puzzle/input/input_core_system.h"

#include "engine/ui/input.h"

namespace Lexora {

Vec2 InputCoreSystem::InputPosition() const {
  if (_isSimulated) return _simulatedPosition;
  const Input& input = Input::Get();
  // A cancelled touch reports the zero vector instead of its last position.
  return input.IsTouch() && input.Phase() == PointerPhase::Canceled ? Vec2() : input.Position();
}

bool InputCoreSystem::IsPointerDown() const {
  const PointerPhase phase = Input::Get().Phase();
  return _isSimulated ? _isSimulatedDown : phase != PointerPhase::Ended && phase != PointerPhase::Canceled;
}

void InputCoreSystem::SetIsSimulated(bool isSimulated) {
  // Only a real change of mode clears the press. AutoplayModule sets the same value again on each
  // settings change, and that must not release a tile in mid-drag.
  if (std::exchange(_isSimulated, isSimulated) != isSimulated) _isSimulatedDown = false;
}

void InputCoreSystem::StartInput(Vec2 position, bool withPress) {
  if (!_isSimulated) return;
  _simulatedPosition = position;
  if (!withPress) return;
  _isSimulatedDown = true;
  _started.OnNext(position);
}

void InputCoreSystem::EndInput(Vec2 position) {
  if (!_isSimulated) return;
  _isSimulatedDown = false;
  _ended.OnNext(position);
}

void InputCoreSystem::Tick() {
  const Input& input = Input::Get();
  // Blocked or simulated input is read as cancelled, so the device raises no events and _seen
  // falls back to Nothing.
  switch (_blockMode.Value() || _isSimulated ? PointerPhase::Canceled : input.Phase()) {
    case PointerPhase::Began:
      _started.OnNext(input.Position());
      _seen = Seen::Start;
      break;
    case PointerPhase::Moved:
      _seen = Seen::Hold;
      break;
    case PointerPhase::Ended:
      _ended.OnNext(input.Position());
      _seen = Seen::End;
      break;
    case PointerPhase::Stationary:
    case PointerPhase::Canceled:
      _seen = Seen::Nothing;
  }
}

}  // namespace Lexora
