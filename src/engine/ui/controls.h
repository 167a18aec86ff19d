#pragma once

#include <string>

#include "engine/reactive/subject.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input.h"

namespace Engine {

class Text;

// Base of the controls. It needs a raycast target on its node or below it.
class Selectable : public Component, public IPointerHandler {
 public:
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  // Also asks the canvas groups above.
  bool CanInteract() const;

 private:
  bool _interactable = true;
};

class ButtonControl : public Selectable {
 public:
  const Observable<>& OnClick() const { return _clicked; }
  void OnPointerClick(const PointerEvent&) override;
  // As a tap would, for a guide that moves on by itself.
  void Click() {
    if (CanInteract()) _clicked.OnNext();
  }

 private:
  Subject<> _clicked;
};

class Toggle : public Selectable {
 public:
  explicit Toggle(bool isOn = false) : _isOn(isOn) {}

  bool IsOn() const { return _isOn; }
  // A change from code raises the event too.
  void SetIsOn(bool isOn);
  void SetIsOnWithoutNotify(bool isOn) { _isOn = isOn; }
  const Observable<bool>& OnValueChanged() const { return _changed; }
  void OnPointerClick(const PointerEvent&) override;

 private:
  bool _isOn;
  Subject<bool> _changed;
};

// Moves the far anchor of `fill` and the anchor of `handle` along their parents: from the left, or from
// the right for a line that reads from the right.
class Slider : public Selectable, public IDragHandler {
 public:
  explicit Slider(Ref<Node> fill, Ref<Node> handle = {})
      : _fill(std::move(fill)), _handle(std::move(handle)) {}

  float Value() const { return _value; }
  void SetValue(float value);
  void SetRange(float min, float max, bool wholeNumbers = false);
  const Observable<float>& OnValueChanged() const { return _changed; }
  bool FillsFromRight() const { return _fromRight; }
  void SetFillsFromRight(bool fromRight);

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  bool WantsDrag(Vec2) const override { return CanInteract(); }
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnCreate() override { Refresh(); }

 private:
  void Refresh();

  Ref<Node> _fill;
  Ref<Node> _handle;
  float _min = 0;
  float _max = 1;
  float _value = 0;
  bool _wholeNumbers = false;
  bool _fromRight = false;
  Subject<float> _changed;
};

// A one-line field. It takes the keyboard from a tap on it until Enter or a press elsewhere.
class TextInput : public Selectable {
 public:
  explicit TextInput(Ref<Text> label) : _label(std::move(label)) {}

  const std::string& GetText() const { return _text; }
  void SetText(std::string text);
  const Observable<std::string>& OnValueChanged() const { return _changed; }
  const Observable<std::string>& OnEndEdit() const { return _ended; }
  void OnPointerClick(const PointerEvent&) override;

 protected:
  void OnDisable() override { EndEdit(); }

 private:
  void Update() override;
  void EndEdit();
  void Refresh();

  Ref<Text> _label;
  std::string _text;
  DisposableBag _keyboard;
  Subject<std::string> _changed;
  Subject<std::string> _ended;
};

}  // namespace Engine
