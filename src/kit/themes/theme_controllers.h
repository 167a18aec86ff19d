#pragma once

#include <string>

#include "engine/scene/component.h"
#include "kit/themes/theme_data.h"

namespace Corvane {

// Applies one theme object to the image or text on its own node, now and on every theme change.
class VisualThemeBaseController : public Component {
 public:
  explicit VisualThemeBaseController(std::string key) : _key(std::move(key)) {}
  // Restyles the node with another theme object.
  void SetKey(std::string key);

 protected:
  void OnCreate() override;
  virtual void Apply(const IThemeObject& object) = 0;

 private:
  void OnThemeChanged();

  std::string _key;
};

void ApplyThemeObject(Node& node, const ImageThemeObject& object);
void ApplyThemeObject(Node& node, const ColorThemeObject& object);
void ApplyThemeObject(Node& node, const TextMaterialThemeObject& object);
void ApplyThemeObject(Node& node, const UIGradientThemeObject& object);
void ApplyThemeObject(Node& node, const CustomGradientThemeObject& object);

template <class Kind>
class VisualThemeController : public VisualThemeBaseController {
 public:
  using VisualThemeBaseController::VisualThemeBaseController;

 protected:
  void Apply(const IThemeObject& object) override { ApplyThemeObject(GetNode(), std::get<Kind>(object)); }
};

using VisualThemeImageController = VisualThemeController<ImageThemeObject>;
using VisualThemeImageColorController = VisualThemeController<ColorThemeObject>;
using VisualThemeTextColorController = VisualThemeController<ColorThemeObject>;
using VisualThemeTextMaterialController = VisualThemeController<TextMaterialThemeObject>;
using VisualThemeUIGradientController = VisualThemeController<UIGradientThemeObject>;
using VisualThemeCustomGradientController = VisualThemeController<CustomGradientThemeObject>;

// Style the node's graphic by theme key from now on, through every theme change.
void SetThemeSprite(Node& node, std::string key);
void SetThemeColor(Node& node, std::string key);
void SetThemeMaterial(Node& node, std::string key);

}  // namespace Corvane
