/*
 * Turns pointer and keyboard events into the state of buttons, toggles, sliders and text fields.
 * Pointer handlers ask CanInteract first, then go through the same setters that code uses. Those
 * setters store the new value before raising the event, so a subscriber that reads the control
 * back sees the new state.
 */
#include "engine/ui/controls.h"

#include "engine/core/unicode.h"
#include "engine/ui/text.h"

namespace Engine {

bool Selectable::CanInteract() const {
  if (!_interactable || !IsActiveAndEnabled()) return false;
  // One group that is not interactable, on this node or any ancestor, is enough to block it.
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    const Ref<CanvasGroup> group = node->Get<CanvasGroup>();
    if (group && !group->Interactable()) return false;
  }
  return true;
}

void ButtonControl::OnPointerClick(const PointerEvent&) {
  if (CanInteract()) _clicked.OnNext();
}

void Toggle::SetIsOn(bool isOn) {
  if (std::exchange(_isOn, isOn) != isOn) _changed.OnNext(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (CanInteract()) SetIsOn(!_isOn);
}

void Slider::SetValue(float value) {
  value = std::clamp(_wholeNumbers ? std::round(value) : value, _min, _max);
  const bool changed = std::exchange(_value, value) != value;
  // Needed even for an unchanged value, since SetRange comes through here: 5 moves from the half
  // to the quarter when 0..10 becomes 0..20.
  Refresh();
  if (changed) _changed.OnNext(value);
}

void Slider::SetRange(float min, float max, bool wholeNumbers) {
  _min = min;
  // std::clamp in SetValue needs a minimum that is not above the maximum.
  _max = std::max(min, max);
  _wholeNumbers = wholeNumbers;
  SetValue(_value);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!CanInteract()) return;
  const Rect track = GetNode().LocalRect();
  const float along = Clamp01((GetNode().ToLocal(event.position).x - track.min.x) / track.Width());
  // A press 50 units along a 200-unit track gives 0.25, or 0.75 when read from the right; over
  // 0..10 that is 2.5 or 7.5.
  SetValue(Lerp(_min, _max, _fromRight ? 1 - along : along));
}

void Slider::SetFillsFromRight(bool fromRight) {
  _fromRight = fromRight;
  Refresh();
}

void Slider::Refresh() {
  const float fraction = Clamp01((_value - _min) / (_max - _min));
  const float end = _fromRight ? 1 - fraction : fraction;
  if (_fill) _fill->SetAnchors({_fromRight ? end : 0, 0}, {_fromRight ? 1 : end, 1});
  if (_handle) _handle->SetAnchors({end, 0.5f}, {end, 0.5f});
}

void TextInput::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  Refresh();
  _changed.OnNext(_text);
}

void TextInput::OnPointerClick(const PointerEvent&) {
  // A filled bag means the field is being edited; a second tap must not subscribe twice, or each
  // letter would be typed twice.
  if (!CanInteract() || !_keyboard.IsEmpty()) return;
  Input& input = Input::Get();
  _keyboard += input.textTyped.Subscribe([this](const std::string& typed) { SetText(_text + typed); });
  _keyboard += input.enterPressed.Subscribe([this] { EndEdit(); });
  _keyboard += input.backspacePressed.Subscribe([this] {
    // Cut by code points, so a letter of several bytes goes whole. On empty text the count wraps
    // to the largest size_t, substr still gives nothing, and SetText sees no change.
    const std::u32string letters = Unicode::ToCodePoints(_text);
    SetText(Unicode::FromCodePoints(letters.substr(0, letters.size() - 1)));
  });
  Refresh();
}

void TextInput::Update() {
  if (Input::Get().Phase() == PointerPhase::Began && !GetNode().Contains(Input::Get().Position())) EndEdit();
}

void TextInput::EndEdit() {
  if (_keyboard.IsEmpty()) return;
  // Emptied before Refresh, which shows the bar as long as the bag holds subscriptions.
  _keyboard.Dispose();
  Refresh();
  _ended.OnNext(_text);
}

void TextInput::Refresh() { _label->SetText(_keyboard.IsEmpty() ? _text : _text + "|"); }

}  // namespace Engine
