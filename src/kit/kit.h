#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "kit/widget.h"

// The pieces from which view templates are built. Children are widgets, or vectors of them.
namespace Kit {

// An entry of the "UI" table, and a text that is the same in every language.
LocalizedString Ui(std::string key, std::vector<std::string> arguments = {});
inline LocalizedString Fixed(std::string text) { return {.key = std::move(text)}; }

// Containers

struct Flow {
  float gap = 0;
  Insets padding;
  Vec2 align = Anchor::Center;
};

Widget Linear(LinearLayout::Axis axis, Flow flow);
Widget Grid(int columns, Vec2 cellSize, Flow flow = {});

template <class... Children>
Widget Box(Vec2 size, const Children&... children) {
  return Widget().Size(size).Holding(children...);
}
template <class... Children>
Widget Row(Flow flow, const Children&... children) {
  return Linear(LinearLayout::Axis::Horizontal, flow).Holding(children...);
}
template <class... Children>
Widget Column(Flow flow, const Children&... children) {
  return Linear(LinearLayout::Axis::Vertical, flow).Holding(children...);
}

// A window on `content`, scrolled up and down; and on `pages`, each of `size`, swiped sideways.
Widget Scroll(const Widget& content, Ref<ScrollView>* out = nullptr);
Widget Pages(Vec2 size, const std::vector<Widget>& pages, Ref<Pager>* out = nullptr);

// Content

Widget Picture(Sprite sprite, Vec2 size, Ref<Image>* out = nullptr);
// art/<key>.svg, at its own size unless one is given.
Widget Picture(const std::string& key, Vec2 size = {}, Ref<Image>* out = nullptr);
// A square from art/icons/.
inline Widget Icon(const std::string& name, float size) { return Picture("icons/" + name, Vec2(size)); }
// As wide as its text, up to the width of a popup's content.
Widget Label(const LocalizedString& text, TextStyle style, Ref<Text>* out = nullptr);
// A red disc for a count.
Widget Badge(const LocalizedString& text, Ref<Text>* out = nullptr);
// A bar that shows a slider's value and takes no input.
Widget ProgressSlider(Vec2 size, Ref<Slider>* out);
// The theme's scenery, and the shade under a popup. Both fill the window and catch the pointer.
Widget Backdrop();
Widget Dim(bool handsOn = false);

// Buttons. The name is what the driver taps.

// Makes any widget a button that gives way under the finger and clicks; see Widget::Sound.
Widget Pressable(const Widget& widget, std::string name, Ref<ButtonControl>* out = nullptr);
// A plate with `face` filling its top, above the lip.
Widget Button(std::string name, const Widget& face, ButtonStyle style, Ref<ButtonControl>* out = nullptr);
Widget Button(std::string name, const LocalizedString& text, ButtonStyle style,
              Ref<ButtonControl>* out = nullptr);
Widget IconButton(std::string name, const std::string& icon, ButtonStyle style,
                  Ref<ButtonControl>* out = nullptr, float size = Metrics::IconButtonSize);
Widget CloseButton(Ref<ButtonControl>* out);
// A label in the colours of a button's face.
Widget ButtonLabel(const LocalizedString& text, ButtonStyle style, Ref<Text>* out = nullptr);

struct SwitchParts {
  static constexpr Color OnColor = Color::Hex(0x35b653), OffColor = Color::Hex(0x8b89a6);
  Ref<Image> track;
  Ref<Node> handle;
  Ref<Node> onPosition;
  Ref<Node> offPosition;
};
// An on/off switch, off at first: its looks alone, and the working control.
Widget SwitchFace(SwitchParts& out);
Widget Switch(std::string name, Ref<Toggle>* out);
// An icon, a label and, at the far end, the control that they describe.
Widget SettingRow(const std::string& icon, const LocalizedString& text, const Widget& control);
// A glint that sweeps across a button of this size every few seconds. Put it in the button.
Widget Shimmer(Vec2 buttonSize = Metrics::ButtonSize);

// Roots

template <class... Children>
Widget Screen(Node& parent, int layer, const Children&... children) {
  const Widget root = Widget().Stretch().Holding(children...);
  return (layer == Layer::Views ? root : root.OnLayer(layer)).Into(parent);
}

struct PopupOptions {
  std::optional<LocalizedString> title;
  // With this, the card has a close button.
  Ref<ButtonControl>* close = nullptr;
  int layer = Layer::Popup;
  // With this, the dim is a button.
  Ref<ButtonControl>* outside = nullptr;
  Ref<Node>* card = nullptr;
  Ref<Text>* titleText = nullptr;
  // The cards of popups below are put away while this one shows: for a card that differs from theirs.
  bool coversPopups = false;
  // Its dim stays for a dimmed view that opens as it closes: for cards that often come in a row.
  bool handsOnDim = false;
};

// Marks the label of a SettingRow: the rows of one list share a size (see SharedTextSize).
inline constexpr auto SettingLabelTag = "SettingLabel";
// Marks a screen's title ribbon, which a screen over it may put away while it covers it.
inline constexpr auto BannerTag = "Banner";
// The anchor of a screen's main action (home's Play), which nothing that pops up over it may cover.
inline constexpr auto MainActionAnchor = "MainAction";

// A panel under a title ribbon, as tall as its content, which stands in a column. It pops in.
Widget Card(const PopupOptions& options, const Widget& column);
Widget PopupRoot(Node& parent, const PopupOptions& options, const Widget& column);

// A card in the middle of a dimmed screen. Returns the root, for `.Add<TheView>(controls)`.
template <class... Children>
Widget Popup(Node& parent, const PopupOptions& options, const Children&... children) {
  return PopupRoot(parent, options, Column({.gap = Space::L}, children...));
}

}  // namespace Kit
