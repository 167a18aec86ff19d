/*
 * Declares the input state that the dragging, raycasting and autoplay code share. Two views exist
 * side by side: events for the moment of a press or release, and queries that can be polled. The
 * simulated position and press are stored apart from the device's, and the position and press
 * queries switch between them.
 */
#pragma once

#include "engine/inject/tick_manager.h"
#include "puzzle/api/i_input_core_system.h"

namespace Lexora {

class InputCoreSystem : public Initializable, public IInputCoreSystem, public ITickable {
 public:
  ReactiveProperty<InputMode>& InputModeProperty() override { return _inputMode; }
  // Handed out as mutable, so other systems can block input through it as well as watch it.
  ReactiveProperty<bool>& BlockModeProperty() override { return _blockMode; }
  const Observable<Vec2>& OnScreenInputStart() const override { return _started; }
  const Observable<Vec2>& OnScreenInputEnd() const override { return _ended; }

  Vec2 InputPosition() const override;
  // These three queries describe what the last Tick saw on the device; simulated input does not
  // show in them.
  bool IsInputStart() const override { return _seen == Seen::Start; }
  bool IsInputEnd() const override { return _seen == Seen::End; }
  // True only for a tick in which the pointer moved, as a stationary one resets it.
  bool IsInputHold() const override { return _seen == Seen::Hold; }
  bool IsPointerDown() const override;

  bool IsSimulated() const override { return _isSimulated; }
  void SetIsSimulated(bool isSimulated) override;
  Vec2 SimulatedPosition() const override { return _simulatedPosition; }
  void SetSimulatedPosition(Vec2 position) override { _simulatedPosition = position; }
  void StartInput(Vec2 position, bool withPress) override;
  void EndInput(Vec2 position) override;

  void Tick() override;

 private:
  enum class Seen { Nothing, Start, Hold, End };

  ReactiveProperty<InputMode> _inputMode;
  ReactiveProperty<bool> _blockMode;
  Subject<Vec2> _started;
  Subject<Vec2> _ended;
  Seen _seen = Seen::Nothing;
  bool _isSimulated = false;
  bool _isSimulatedDown = false;
  Vec2 _simulatedPosition{};
};

}  // namespace Lexora
