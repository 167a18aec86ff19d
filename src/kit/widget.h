#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "kit/audio/audio_id.h"
#include "kit/style.h"

namespace Kit {

using Corvane::AudioId;

namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

// A node under construction. Every modifier returns the widget, so a template reads as one nested
// expression. Pivots stay in the middle, so anything can be scaled or turned in place.
class Widget {
 public:
  explicit Widget(std::string name = {}) : _node(std::make_shared<Node>(std::move(name))) {}

  Node& GetNode() const { return *_node; }

  Widget Named(std::string name) const;
  Widget Tagged(std::string tag) const;
  Widget Hidden() const;

  // Rows, columns and labels take the size of their content along an axis until it is given here.
  Widget Size(Vec2 size) const { return Width(size.x).Height(size.y); }
  Widget Width(float width) const;
  Widget Height(float height) const;
  // For a label that sizes itself: it wraps, then shrinks, to stay within this.
  Widget MaxSize(Vec2 size) const;
  // Puts the middle at an offset from a point of the parent, also inside a row or column.
  Widget At(Vec2 anchor, Vec2 offset = {}) const;
  // The same for the widget's own matching edge or corner, whatever its size.
  Widget Pinned(Vec2 anchor, Vec2 offset = {}) const;
  // Fills the parent, also inside a row or column.
  Widget Stretch(Insets margins = {}) const;
  // Inside a column or row: takes its full width, or height, or what the others leave.
  Widget FillWidth() const;
  Widget FillHeight() const;
  Widget GrowWidth(float share = 1) const;
  Widget GrowHeight(float share = 1) const;
  Widget Rotated(float degrees) const;
  Widget Scaled(float scale) const;
  // Drawn and hit at a Layer of its own.
  Widget OnLayer(int layer) const;

  // By theme key: the plate behind the content, the colour of the picture or text, the text's outline.
  Widget Plate(std::string key) const;
  Widget Tint(std::string key) const;
  Widget Material(std::string key) const;
  Widget FontSize(float size) const;
  Widget Aligned(TextAlign align) const;
  // Breaks long words between syllables before the text shrinks; see BreakingWords.
  Widget Hyphenated() const;
  // Catches the pointer, so that nothing behind it does.
  Widget Blocking() const;
  // Its picture or plate reaches out sideways to the window's edges: scenery in a wide window.
  Widget SpanningWidth() const;
  // What a button plays when it is tapped, in place of the click; None for silence.
  Widget Sound(AudioId id) const;
  // Registers the node as a named anchor while its (injectable) view is open.
  Widget Anchored(std::string name) const;

  template <class... Children>
  Widget Holding(const Children&... children) const {
    (Adopt(children), ...);
    return *this;
  }
  // Adds a component and goes on.
  template <class T, class... Args>
  Widget With(Args&&... args) const {
    _node->Add<T>(std::forward<Args>(args)...);
    return *this;
  }
  // Adds a component and hands it out: the last step of a template.
  template <class T, class... Args>
  Ref<T> Add(Args&&... args) const {
    return _node->Add<T>(std::forward<Args>(args)...);
  }
  // Hands out the node, or the first T on or below it.
  template <class T>
  Widget Bind(Ref<T>* out) const {
    if constexpr (std::is_same_v<T, Node>) {
      if (out) *out = _node;
    } else {
      if (out) *out = _node->GetInChildren<T>();
    }
    return *this;
  }
  Widget Into(Node& parent) const;

 private:
  void Adopt(const Widget& child) const { child.Into(*_node); }
  void Adopt(const std::vector<Widget>& children) const;
  void StopFitting(int axis) const;

  std::shared_ptr<Node> _node;
};

}  // namespace Kit
