#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/views/ui_view.h"
#include "utility/namespaces.h"

// A template builds these toggles in their off state; only a change restyles them.
namespace Corvane {

struct CustomToggleControls {
  Ref<Node> handle;
  Ref<Node> onPosition;
  Ref<Node> offPosition;
  Ref<Image> targetGraphic;
  Color onBackground{0, 1, 0, 1};
  Color offBackground = Color::Hex(0x808080);
  // Used only when both textures are set.
  Ref<Image> image;
  Sprite offTexture;
  Sprite onTexture;
};

class CustomToggle : public ViewWith<Toggle, CustomToggleControls> {
 public:
  explicit CustomToggle(Controls controls);

 private:
  void Show(bool isOn);
};

// Sprites and materials are theme keys.
struct CustomToggleButtonData {
  Ref<Node> Background;
  std::string EnabledSprite;
  std::string DisabledSprite;
  std::vector<Ref<Node>> DisabledObjects;
  std::vector<Ref<Node>> EnabledObjects;
  Ref<Engine::Text> Text;
  std::string EnabledMaterial;
  std::string DisabledMaterial;
  Ref<Engine::Text> LocalizeEvent;
  LocalizedString EnabledText;
  LocalizedString DisabledText;
};

class CustomToggleButton : public Toggle {
 public:
  explicit CustomToggleButton(CustomToggleButtonData data);

 private:
  void Show(bool isOn);

  CustomToggleButtonData _data;
};

// The material and the colour are theme keys.
struct TextData {
  std::string Material;
  float Size = 40;
  std::string Color;
};

struct DirectionToggleData {
  Ref<Node> Handle;
  Ref<Node> PositionOn;
  Ref<Node> PositionOff;
  Ref<Text> EnabledText;
  Ref<Text> DisabledText;
  TextData EnabledTextData;
  TextData DisabledTextData;

  void UpdateTexts(bool isEnabled) const;
  void UpdateText(Text& text, bool isEnabled) const;
};

// A handle that slides between two labels.
class DirectionToggle : public Toggle {
 public:
  explicit DirectionToggle(DirectionToggleData data) : _data(std::move(data)) {}
  using Toggle::OnValueChanged;

 protected:
  void OnCreate() override;
  virtual void OnValueChanged(bool isOn);

  DirectionToggleData _data;
};

class ToggleUIView : public Component {
 public:
  virtual void Initialize(std::function<void(bool)> onSetState, bool initialState) = 0;
  virtual void Release() = 0;
};

struct MoveToggleControls {
  Ref<ButtonControl> toggleButton;
  Ref<Image> toggleImage;
  Color onColor;
  Color offColor;
  Ref<Node> toggleTransform;
  Ref<Node> turnOnPoint;
  Ref<Node> turnOffPoint;
  float duration = 0.2f;
  Ease ease = Ease::InOutSine;
};

// Reports its state on initialisation too, and ignores taps while its handle moves.
class DefaultMoveToggleUIView : public ViewWith<ToggleUIView, MoveToggleControls> {
 public:
  using ViewWith::ViewWith;

  void Initialize(std::function<void(bool)> onSetState, bool initialState) override;
  void Release() override;

 private:
  void OnToggleClick();
  Tween MoveToState(float duration);

  bool _state = false;
  Tween _tween;
  Subscription _click;
  std::function<void(bool)> _onSetState;
};

}  // namespace Corvane
