/*
 * Gives toggles their on and off looks. Three of the classes listen to their own value and restyle
 * from it, while DefaultMoveToggleUIView keeps a state of its own that a button flips. Handles
 * slide to a marker node for the new state.
 */
#include "kit/widgets/toggles.h"

#include "engine/tween/tweens.h"
#include "kit/themes/theme_controllers.h"

namespace Corvane {
namespace {

// Ends the handle's earlier slide first, so that quick flips do not pull it two ways. Local
// positions are used, so the handle and the marker need parents that share one frame.
Tween Slide(Node& handle, const Node& marker) {
  Tweens::Kill(handle);
  return Tweens::LocalMove(handle, marker.LocalPosition(), 0.1f);
}

}  // namespace

CustomToggle::CustomToggle(Controls controls) : ViewWith(std::move(controls)) {
  Own(OnValueChanged().Subscribe([this](bool isOn) { Show(isOn); }));
}

void CustomToggle::Show(bool isOn) {
  Slide(*_controls.handle, isOn ? *_controls.onPosition : *_controls.offPosition);
  _controls.targetGraphic->SetColor(isOn ? _controls.onBackground : _controls.offBackground);
  // The picture changes only when both textures are given, so a toggle without them needs no
  // image.
  if (_controls.onTexture && _controls.offTexture)
    _controls.image->SetSprite(isOn ? _controls.onTexture : _controls.offTexture);
}

CustomToggleButton::CustomToggleButton(CustomToggleButtonData data) : _data(std::move(data)) {
  Own(OnValueChanged().Subscribe([this](bool isOn) { Show(isOn); }));
}

void CustomToggleButton::Show(bool isOn) {
  Corvane::SetThemeSprite(*_data.Background, isOn ? _data.EnabledSprite : _data.DisabledSprite);
  if (_data.Text)
    Corvane::SetThemeMaterial(_data.Text->GetNode(), isOn ? _data.EnabledMaterial : _data.DisabledMaterial);
  if (_data.LocalizeEvent) _data.LocalizeEvent->SetString(isOn ? _data.EnabledText : _data.DisabledText);
  for (const Ref<Node>& node : _data.EnabledObjects) node->SetActive(isOn);
  for (const Ref<Node>& node : _data.DisabledObjects) node->SetActive(!isOn);
}

void DirectionToggleData::UpdateTexts(bool isEnabled) const {
  // The two labels take opposite looks: the chosen direction gets the enabled one and the other
  // the disabled one.
  UpdateText(*EnabledText, isEnabled);
  UpdateText(*DisabledText, !isEnabled);
}

void DirectionToggleData::UpdateText(Text& text, bool isEnabled) const {
  const TextData& data = isEnabled ? EnabledTextData : DisabledTextData;
  // Copied, changed and set back, so that the rest of the format stays as it was.
  TextFormat format = text.Format();
  format.size = data.Size;
  text.SetFormat(format);
  Corvane::SetThemeMaterial(text.GetNode(), data.Material);
  Corvane::SetThemeColor(text.GetNode(), data.Color);
}

void DirectionToggle::OnCreate() {
  Own(OnValueChanged().Subscribe([this](bool isOn) { OnValueChanged(isOn); }));
}

void DirectionToggle::OnValueChanged(bool isOn) {
  // The texts change over only once the handle has arrived, with the value this slide was started
  // for.
  Slide(*_data.Handle, isOn ? *_data.PositionOn : *_data.PositionOff).SetLink(this).OnComplete([this, isOn] {
    _data.UpdateTexts(isOn);
  });
}

void DefaultMoveToggleUIView::Initialize(std::function<void(bool)> onSetState, bool initialState) {
  _click = _controls.toggleButton->OnClick().Subscribe([this] { OnToggleClick(); });
  _onSetState = std::move(onSetState);
  _state = initialState;
  // A move of no length, finished on the spot, puts the handle and the colour in place without an
  // animation.
  MoveToState(0).Kill(true);
  // The starting state is reported too, so the caller need not apply it separately.
  if (_onSetState) _onSetState(_state);
}

void DefaultMoveToggleUIView::Release() {
  _click.Dispose();
  _onSetState = nullptr;
  // Finishes a move under way, so the handle is not left between its points.
  _tween.Kill(true);
}

void DefaultMoveToggleUIView::OnToggleClick() {
  // Taps during a move are dropped, so the state cannot flip again before the handle arrives.
  if (_tween.IsActive()) return;
  _state = !_state;
  // Called through a copy, because the callback may call Release, which clears the member.
  if (const auto onSetState = _onSetState) onSetState(_state);
  _tween = MoveToState(_controls.duration);
}

// Takes its target from the state, which must therefore be set before the call. The move and the
// tint are joined, so they run side by side.
Tween DefaultMoveToggleUIView::MoveToState(float duration) {
  const Node& point = _state ? *_controls.turnOnPoint : *_controls.turnOffPoint;
  return Sequence(this)
      .Join(Tweens::Move(*_controls.toggleTransform, point.Position(), duration).SetEase(_controls.ease))
      .Join(Tweens::Tint(*_controls.toggleImage, _state ? _controls.onColor : _controls.offColor, duration));
}

}  // namespace Corvane
