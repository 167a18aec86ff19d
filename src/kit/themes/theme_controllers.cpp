/*
 * Keeps a node's graphic in step with the current theme. The SetTheme functions find or add a
 * controller on the node. It looks its key up when created, when the key changes and when the
 * theme changes, and the overload of ApplyThemeObject for its kind writes the value to the node.
 */
#include "kit/themes/theme_controllers.h"

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "kit/themes/visual_theme_service.h"

namespace Corvane {
namespace {

// Reuses a controller of the same kind, so a restyled node gets a new key rather than a second
// controller that would answer theme changes with the old one.
template <class Controller>
void Style(Node& node, std::string key) {
  const Ref<Controller> controller = node.Get<Controller>();
  controller ? controller->SetKey(std::move(key)) : void(node.Add<Controller>(std::move(key)));
}

}  // namespace

void SetThemeSprite(Node& node, std::string key) { Style<VisualThemeImageController>(node, std::move(key)); }
void SetThemeColor(Node& node, std::string key) {
  Style<VisualThemeImageColorController>(node, std::move(key));
}
void SetThemeMaterial(Node& node, std::string key) {
  Style<VisualThemeTextMaterialController>(node, std::move(key));
}

void VisualThemeBaseController::OnCreate() {
  Own(VisualThemeService::OnThemeChanged().Subscribe([this] { OnThemeChanged(); }));
  // The subscription reports later changes, so the present theme is applied here.
  OnThemeChanged();
}

void VisualThemeBaseController::SetKey(std::string key) {
  _key = std::move(key);
  OnThemeChanged();
}

void VisualThemeBaseController::OnThemeChanged() {
  // Null for an unknown key and also before a theme is set; the node then keeps its look. A key of
  // another kind makes Apply throw, as std::get does not convert.
  if (const IThemeObject* object = VisualThemeService::GetThemeObject(_key)) return Apply(*object);
  const Node* parent = GetNode().Parent();
  Log::Warning("Object {}/{} requested invalid theme key {}!", parent ? parent->Name() : "", GetNode().Name(),
               _key);
}

void ApplyThemeObject(Node& node, const ImageThemeObject& object) {
  node.Get<Image>()->SetSprite(object.Sprite);
}

void ApplyThemeObject(Node& node, const ColorThemeObject& object) {
  node.Get<Graphic>()->SetColor(object.Color);
}

void ApplyThemeObject(Node& node, const TextMaterialThemeObject& object) {
  node.Get<Text>()->SetMaterial(object.FontMaterial);
}

void ApplyThemeObject(Node& node, const UIGradientThemeObject& object) {
  const Ref<Image> image = node.Get<Image>();
  // Stop 0 is the bottom and 1 the top. The theme has no direction for this kind, so the image
  // keeps its own.
  image->SetGradient({{{0, object.BottomColor}, {1, object.TopColor}}, image->GetGradient().horizontal});
}

void ApplyThemeObject(Node& node, const CustomGradientThemeObject& object) {
  node.Get<Image>()->SetGradient(object.Gradient);
}

}  // namespace Corvane
