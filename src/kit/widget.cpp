/*
 * Sets up interface nodes through chained calls. A Widget is a handle to a node, so its const
 * methods change the node itself, and the calls take effect in the order they are written. Setting
 * a width or height first switches off the node's own fitting on that axis, and At takes the node
 * out of its parent's layout.
 */
#include "kit/widget.h"

#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "kit/audio/control_feedback.h"
#include "kit/themes/theme_controllers.h"
#include "kit/views/shibari_screen_binder.h"

namespace Kit {

Widget Widget::Named(std::string name) const {
  _node->SetName(std::move(name));
  return *this;
}

Widget Widget::Tagged(std::string tag) const {
  _node->SetTag(std::move(tag));
  return *this;
}

Widget Widget::Hidden() const {
  _node->SetActive(false);
  return *this;
}

// Axis 0 is the width, any other value the height. A group or text that still fitted itself would
// overwrite the size set after this.
void Widget::StopFitting(int axis) const {
  if (const auto layout = _node->Get<LayoutGroup>())
    (axis == 0 ? layout->fitWidth : layout->fitHeight) = false;
  if (const auto text = _node->Get<Text>()) axis == 0 ? text->SetAutoWidth(0) : text->SetAutoHeight(0);
}

Widget Widget::Width(float width) const {
  StopFitting(0);
  _node->SetSizeDelta({width, _node->SizeDelta().y});
  return *this;
}

Widget Widget::Height(float height) const {
  StopFitting(1);
  _node->SetSizeDelta({_node->SizeDelta().x, height});
  return *this;
}

// For a node with a Text of its own, which goes on fitting itself, within these limits.
Widget Widget::MaxSize(Vec2 size) const {
  _node->Get<Text>()->SetAutoWidth(size.x);
  _node->Get<Text>()->SetAutoHeight(size.y);
  return *this;
}

Widget Widget::At(Vec2 anchor, Vec2 offset) const {
  // The parent's layout group must skip this node, or it would override the place set here.
  _node->GetOrAdd<LayoutElement>()->ignore = true;
  _node->SetAnchors(anchor, anchor);
  _node->SetAnchoredPosition(offset);
  return *this;
}

Widget Widget::Pinned(Vec2 anchor, Vec2 offset) const {
  // The pivot takes the anchor's value, so with {1, 1} the node's corner, not its middle, is
  // offset from the parent's corner.
  _node->SetPivot(anchor);
  return At(anchor, offset);
}

Widget Widget::Stretch(Insets margins) const {
  Size({}).At(Anchor::Center);
  _node->Stretch(margins);
  return *this;
}

Widget Widget::FillWidth() const {
  _node->GetOrAdd<LayoutElement>()->stretch = true;
  return Width(0);
}

Widget Widget::FillHeight() const {
  _node->GetOrAdd<LayoutElement>()->stretch = true;
  return Height(0);
}

Widget Widget::GrowWidth(float share) const {
  // One share serves both axes: GrowWidth(2) followed by GrowHeight(1) leaves 1.
  _node->GetOrAdd<LayoutElement>()->grow = share;
  return Width(0);
}

Widget Widget::GrowHeight(float share) const {
  _node->GetOrAdd<LayoutElement>()->grow = share;
  return Height(0);
}

Widget Widget::Rotated(float degrees) const {
  _node->SetRotation(degrees);
  return *this;
}

Widget Widget::Scaled(float scale) const {
  _node->SetScale(scale);
  return *this;
}

Widget Widget::OnLayer(int layer) const { return With<Canvas>(layer); }

Widget Widget::Plate(std::string key) const {
  _node->GetOrAdd<Image>();
  Corvane::SetThemeSprite(*_node, std::move(key));
  return *this;
}

Widget Widget::Tint(std::string key) const {
  Corvane::SetThemeColor(*_node, std::move(key));
  return *this;
}

Widget Widget::Material(std::string key) const {
  Corvane::SetThemeMaterial(*_node, std::move(key));
  return *this;
}

Widget Widget::FontSize(float size) const {
  // Searches below the node as well, so a button can be given for its label; Aligned needs the
  // Text on the node itself.
  const Ref<Text> text = _node->GetInChildren<Text>();
  TextFormat format = text->Format();
  format.size = size;
  text->SetFormat(format);
  return *this;
}

Widget Widget::Hyphenated() const {
  const Ref<Text> text = _node->GetInChildren<Text>();
  text->SetFormat(BreakingWords(text->Format()));
  return *this;
}

Widget Widget::Aligned(TextAlign align) const {
  const Ref<Text> text = _node->Get<Text>();
  TextFormat format = text->Format();
  format.align = align;
  text->SetFormat(format);
  return *this;
}

Widget Widget::Blocking() const {
  const Ref<Graphic> graphic = _node->Get<Graphic>();
  // A node without a graphic has nothing to catch touches, so it gets a HitArea.
  graphic ? graphic->SetRaycastTarget(true) : void(_node->Add<HitArea>());
  return *this;
}

Widget Widget::SpanningWidth() const {
  _node->GetOrAdd<Image>()->SetSpansWidth(true);
  return *this;
}

Widget Widget::Sound(AudioId id) const {
  const Ref<Corvane::ButtonAudio> audio = _node->GetOrAdd<Corvane::ButtonAudio>();
  audio->SetAudioId(id);
  // None switches the component off but keeps it, so a later call with another id turns it on
  // again.
  audio->SetEnabled(id != AudioId::None);
  return *this;
}

Widget Widget::Anchored(std::string name) const {
  // The binder registers the node under this name when it is enabled, and skips an empty name.
  return With<Corvane::ShibariScreenBinder>(std::move(name));
}

Widget Widget::Into(Node& parent) const {
  parent.Attach(_node);
  return *this;
}

void Widget::Adopt(const std::vector<Widget>& children) const {
  for (const Widget& child : children) Adopt(child);
}

}  // namespace Kit
