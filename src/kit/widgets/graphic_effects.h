/*
 * Components that each push one look to a text or an image: a material, a two-colour gradient or
 * grey. The material and the gradient are applied on enabling; the gradient is also redone when it
 * is changed while active, and taken off on disabling. Grey is passed on at once, and nothing here
 * remembers it.
 */
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "utility/namespaces.h"

namespace Corvane {

class TextMaterialSetter : public Component {
 public:
  explicit TextMaterialSetter(TextMaterial textMaterial) : _textMaterial(textMaterial) {}

 protected:
  // Expects a Text on the same node. The material stays on after disabling.
  void OnEnable() override { GetNode().Get<Text>()->SetMaterial(_textMaterial); }

 private:
  TextMaterial _textMaterial;
};

// Shades the image on its node from the bottom (or left) colour to the top (or right) one.
class UIGradient : public Component {
 public:
  enum class Direction { Vertical, Horizontal };

  Color TopColor() const { return _topColor; }
  void SetTopColor(Color color) { Change(_topColor, color); }
  Color BottomColor() const { return _bottomColor; }
  void SetBottomColor(Color color) { Change(_bottomColor, color); }
  Direction GradientDirection() const { return _direction; }
  void SetGradientDirection(Direction direction) { Change(_direction, direction); }

 protected:
  void OnEnable() override { ModifyMesh(); }
  void OnDisable() override {
    if (const Ref<Image> image = GetNode().Get<Image>()) image->SetGradient({});
  }

 private:
  template <class T>
  void Change(T& field, T value) {
    // Stored even while inactive, so that OnEnable picks up colours set beforehand.
    field = value;
    if (IsActiveAndEnabled()) ModifyMesh();
  }
  void ModifyMesh() {
    // Stop 0 is the bottom or left and stop 1 the top or right, so the defaults run from black up
    // to white.
    GetNode().Get<Image>()->SetGradient(
        {{{0, _bottomColor}, {1, _topColor}}, _direction == Direction::Horizontal});
  }

  Color _topColor = Color::White();
  Color _bottomColor = Color::Black();
  Direction _direction = Direction::Vertical;
};

class GrayscaleEffect : public Component {
 public:
  // The image on its own node unless one is given.
  explicit GrayscaleEffect(Ref<Image> graphic = {}) : _graphic(std::move(graphic)) {}

  // Does not depend on the component being enabled, and looks up the node's image on each call if
  // none was given.
  void SetGrayscale(bool isGrayscale) {
    (_graphic ? _graphic : GetNode().Get<Image>())->SetGrey(isGrayscale);
  }

 private:
  Ref<Image> _graphic;
};

}  // namespace Corvane
