/*
 * Builds the shared widgets of the interface, from text and pictures up to whole popups. Small
 * builders are chained into larger ones: Button and IconButton go through Pressable, and PopupRoot
 * puts a Card over a Dim on a screen. Looks come from named plates, tints and LookOf. The out
 * parameters give the caller the component it may have to drive later.
 */
#include "kit/kit.h"

#include "kit/audio/control_feedback.h"
#include "kit/covering.h"
#include "kit/motion.h"
#include "kit/widgets/button_scaler.h"
#include "kit/widgets/decorations.h"
#include "kit/widgets/toggles.h"

namespace Kit {
namespace {

void Configure(LayoutGroup& layout, const Flow& flow) {
  layout.padding = flow.padding;
  layout.align = flow.align;
  // Fitting both ways makes the layout take the size of its content.
  layout.fitWidth = layout.fitHeight = true;
}

// The frame behind Scroll and Pages: it masks the content to its own rectangle, so what is
// scrolled away does not show.
Widget Window(const Widget& content) { return Widget().With<RectMask>().Blocking().Holding(content); }

}  // namespace

LocalizedString Ui(std::string key, std::vector<std::string> arguments) {
  return {"UI", std::move(key), std::move(arguments)};
}

Widget Linear(LinearLayout::Axis axis, Flow flow) {
  const Widget widget;
  Configure(*widget.Add<LinearLayout>(axis, flow.gap), flow);
  return widget;
}

Widget Grid(int columns, Vec2 cellSize, Flow flow) {
  const Widget widget;
  GridLayout& grid = *widget.Add<GridLayout>();
  Configure(grid, flow);
  grid.cellSize = cellSize;
  grid.spacing = Vec2(flow.gap);
  grid.constraint = GridLayout::Constraint::FixedColumnCount;
  grid.constraintCount = columns;
  return widget;
}

Widget Scroll(const Widget& content, Ref<ScrollView>* out) {
  return Window(content)
      .With<EdgeFade>()
      .With<ScrollView>(content.GetNode(), ScrollView::Axis::Vertical)
      .Bind(out);
}

Widget Pages(Vec2 size, const std::vector<Widget>& pages, Ref<Pager>* out) {
  // Each page takes the window's size, so that one page fills the view.
  for (const Widget& page : pages) page.Size(size);
  const Widget content = Row({}, pages);
  return Window(content).Size(size).With<Pager>(content.GetNode()).Bind(out);
}

Widget Picture(Sprite sprite, Vec2 size, Ref<Image>* out) {
  return Widget("Picture").Size(size).With<Image>(std::move(sprite)).Bind(out);
}

Widget Picture(const std::string& key, Vec2 size, Ref<Image>* out) {
  const Sprite sprite = Sprite::Art(key);
  // A zero size asks for the picture's native size.
  return Picture(sprite, size == Vec2() ? sprite.NativeSize() : size, out);
}

Widget Label(const LocalizedString& text, TextStyle style, Ref<Text>* out) {
  const TextLook& look = LookOf(style);
  const Widget label("Label");
  const Ref<Text> graphic = label.Add<Text>("", look.format);
  // A text without a table is resolved once as it stands; one with a table is handed over whole.
  text.table.empty() ? graphic->SetText(text.Resolve()) : graphic->SetString(text);
  if (!look.material.empty()) label.Material(look.material);
  return label.Tint(look.color).MaxSize({Metrics::PopupContentWidth, 480}).Bind(out);
}

Widget Badge(const LocalizedString& text, Ref<Text>* out) {
  return Box({68, 68}, Label(text, TextStyle::Badge, out).Stretch(Insets::All(8))).Plate("Badge");
}

Widget ProgressSlider(Vec2 size, Ref<Slider>* out) {
  const Widget fill = Widget("Fill").Stretch().Plate("BarFill");
  // Insets of 7 keep the fill inside the track: a bar of 300 by 40 leaves it 286 by 26.
  const Widget bar = Box(size, Widget().Stretch(Insets::All(7)).Holding(fill)).Plate("BarTrack");
  bar.Add<Slider>(fill.GetNode())->SetInteractable(false);
  return bar.Named("Progress").Bind(out);
}

Widget Backdrop() {
  return Widget("Backdrop").Stretch().With<Image>(Sprite(), Image::Mode::Bleed).Plate("Backdrop").Blocking();
}

Widget Dim(bool handsOn) {
  return Widget("Dim")
      .Stretch()
      .With<Image>(Sprite(), Image::Mode::Bleed)
      .Tint("Dim")
      .Blocking()
      .With<FadeIn>()
      .With<Cover>()
      .With<ScreenDim>(handsOn);
}

Widget Pressable(const Widget& widget, std::string name, Ref<ButtonControl>* out) {
  return widget.Named(std::move(name))
      .Blocking()
      .With<ButtonControl>()
      .With<Corvane::ButtonScaler>()
      .Sound(AudioId::ClickUIButton)
      .Bind(out);
}

Widget Button(std::string name, const Widget& face, ButtonStyle style, Ref<ButtonControl>* out) {
  // The extra lip at the bottom centres the face on the part of the plate above it.
  const Insets margins{Space::M, Space::XS, Space::M, Space::XS + Metrics::ButtonLip};
  return Pressable(Box(Metrics::ButtonSize, face.Stretch(margins)).Plate(LookOf(style).plate),
                   std::move(name), out);
}

Widget Button(std::string name, const LocalizedString& text, ButtonStyle style, Ref<ButtonControl>* out) {
  return Button(std::move(name), ButtonLabel(text, style), style, out);
}

Widget ButtonLabel(const LocalizedString& text, ButtonStyle style, Ref<Text>* out) {
  // Both calls come after Label's own colour and material and replace them with those of the
  // button style.
  return Label(text, TextStyle::Button, out).Tint(LookOf(style).color).Material(LookOf(style).material);
}

Widget IconButton(std::string name, const std::string& icon, ButtonStyle style, Ref<ButtonControl>* out,
                  float size) {
  // A button of 100 gets a glyph of 62, raised by half the lip to sit in the middle of the part
  // above it.
  const Widget glyph =
      Icon(icon, size * 0.62f).Tint(LookOf(style).color).At(Anchor::Center, {0, Metrics::ButtonLip / 2});
  return Pressable(Box(Vec2(size), glyph).Plate(LookOf(style).plate), std::move(name), out);
}

Widget CloseButton(Ref<ButtonControl>* out) {
  return Pressable(Box({108, 112}, Icon("close", 58).At(Anchor::Center, {0, 4})).Plate("ButtonClose"),
                   "Close", out);
}

// The face starts in the off state, with the off colour and the handle at -34. The two empty
// widgets mark the ends of the handle's travel, 68 apart.
Widget SwitchFace(SwitchParts& out) {
  constexpr Vec2 Travel{34, 0};
  const Widget track = Picture(Plate::Flat(Color::White(), 100), {156, 88}, &out.track);
  out.track->SetColor(SwitchParts::OffColor);
  return Box({180, 108}, track, Widget().At(Anchor::Center, Travel).Bind(&out.onPosition),
             Widget().At(Anchor::Center, -Travel).Bind(&out.offPosition),
             Box({72, 72}).Plate("SwitchHandle").At(Anchor::Center, -Travel).Bind(&out.handle));
}

Widget Switch(std::string name, Ref<Toggle>* out) {
  SwitchParts face;
  const Widget toggle = SwitchFace(face);
  const Corvane::CustomToggle::Controls parts{face.handle, face.onPosition,      face.offPosition,
                                              face.track,  SwitchParts::OnColor, SwitchParts::OffColor};
  // The order matters: ToggleAudio looks for the toggle on its node, so CustomToggle comes first.
  return toggle.Named(std::move(name))
      .Blocking()
      .With<Corvane::CustomToggle>(parts)
      .With<Corvane::ButtonScaler>()
      .With<Corvane::ToggleAudio>(AudioId::ClickUIButton)
      .Bind(out);
}

Widget SettingRow(const std::string& icon, const LocalizedString& text, const Widget& control) {
  // The label grows into the free width, which pushes the control to the far end of the row.
  return Row({.gap = 22}, Icon(icon, 60).Tint("Accent"),
             Label(text, TextStyle::Body)
                 .Aligned(TextAlign::Left)
                 .Tagged(SettingLabelTag)
                 .GrowWidth()
                 .Height(108),
             control)
      .Height(112)
      .FillWidth();
}

Widget Shimmer(Vec2 buttonSize) {
  const float height = buttonSize.y - Metrics::ButtonLip;
  // Half the button plus half the glint puts the glint just outside: with a width of 300 and a
  // height of 100 above the lip, its centre starts at -200 and its near edge at -150, the button's
  // own edge.
  const Vec2 end((buttonSize.x + height) / 2, 0);
  const Widget glint = Picture("effects/glint", Vec2(height)).At(Anchor::Center, -end);
  glint.With<Corvane::BlickAnimation>(
      Corvane::BlickAnimation::Settings{.duration = 0.7f, .delay = 1, .endPoint = end});
  return Widget("Shimmer").Stretch({6, 0, 6, Metrics::ButtonLip}).With<RectMask>().Holding(glint);
}

Widget Card(const PopupOptions& options, const Widget& column) {
  constexpr float Padding = Metrics::PopupPadding;
  // With a title the top padding grows to 120 to make room for the ribbon. CardTag is what
  // PutsAwayBelow looks for when a covering screen opens over this one.
  const Widget card =
      Column({.padding = {Padding, options.title ? 120 : Padding, Padding, Padding + 16}}, column.FillWidth())
          .Named("Card")
          .Tagged(CardTag)
          .Width(Metrics::PopupWidth)
          .Plate("Panel")
          .Blocking()
          .With<PopIn>();
  if (options.title) {
    const Widget title =
        Label(*options.title, TextStyle::Button, options.titleText).Stretch({36, 10, 36, 22});
    card.Holding(
        Box({600, 140}, title.Named("Title")).Plate("Ribbon").Tagged(BannerTag).At(Anchor::Top, {0, 6}));
  }
  // The close button is built only when the caller asks for its control.
  if (options.close) card.Holding(CloseButton(options.close).At(Anchor::TopRight, {-34, -22}));
  return card.Bind(options.card);
}

Widget PopupRoot(Node& parent, const PopupOptions& options, const Widget& column) {
  const Widget dim = Dim(options.handsOnDim);
  // The dim becomes the button for a press outside the card; it bypasses Pressable and so gets
  // neither its scaling nor its click sound.
  if (options.outside) dim.Named("Outside").With<ButtonControl>().Bind(options.outside);
  const Widget root = Screen(parent, options.layer, dim, Card(options, column));
  // It goes on the root because PutsAwayBelow skips its own node, which keeps this popup's card
  // visible.
  if (options.coversPopups) root.With<PutsAwayBelow>();
  return root;
}

}  // namespace Kit
