/*
 * Builds the pieces of a debug panel as widgets with fixed, untranslated texts. Each function
 * returns a widget for the caller to place, and those with an out parameter also hand back the
 * control or node that the view later subscribes to or updates. The widths come from the constants
 * in the header, so rows, sections and the panel fit inside one another. SetSwitch is the
 * exception, acting on a toggle that already exists.
 */
#include "debug/debug_widgets.h"

#include "kit/audio/control_feedback.h"
#include "kit/mirroring.h"
#include "kit/widgets/screen_widgets.h"

namespace Lexora::DebugWidgets {
namespace {

// Two lines of 32 high letters need at least 64, and a label gets 104 - 24 = 80, so a wrapped text
// still fits the button.
constexpr float ActionHeight = 104;
constexpr float LabelSize = 32;
constexpr float FieldHeight = 92;
constexpr float FrameRateWidth = 260;

}  // namespace

Widget OpenTab(std::string name, Ref<ButtonControl>* out) {
  const Widget face = Box({120, 120}, Icon("bug", 64)
                                          .Tint(LookOf(ButtonStyle::Secondary).color)
                                          .At(Anchor::Center, {0, Metrics::ButtonLip / 2}));
  return Pressable(face.Plate(LookOf(ButtonStyle::Secondary).plate), std::move(name), out);
}

Widget Panel(const std::string& title, const Widget& header, const Widget& body, Ref<ButtonControl>* close) {
  // Counts only while the panel is open, so a closed panel costs no redraw.
  Ref<Text> frameRate;
  // The label starts empty. Bind fills frameRate, which has to happen before the meter is attached
  // with it below.
  const Widget fps = Label(Fixed(""), TextStyle::Caption)
                         .Named("FrameRate")
                         .FontSize(30)
                         .Aligned(TextAlign::Left)
                         .MaxSize({FrameRateWidth, 90})
                         .Bind(&frameRate);
  fps.With<FPSMeterUIView>(frameRate);
  // The title grows to take the spare width, which pushes the frame rate and the close button to
  // the end of the row.
  const Widget top =
      Row({.gap = Space::M}, Label(Fixed(title), TextStyle::Title).Aligned(TextAlign::Left).GrowWidth(), fps,
          CloseButton(close))
          .Width(SectionWidth);
  // The body takes the height that the title row and header leave, so the caller gives the
  // finished panel its height.
  return Column({.gap = Space::S, .padding = Insets::All(PanelPadding), .align = Anchor::Top}, top, header,
                body.GrowHeight())
      .Named("DebugPanel")
      .Width(PanelWidth)
      .Plate("Panel")
      .Blocking();
}

// The node handed back carries the hidden state for the dim and the panel together, so one switch
// shows or hides both.
Widget Content(const Widget& panel, Ref<Node>* out) {
  return Widget("DebugContent")
      .Stretch()
      .Holding(Dim(), panel)
      .Hidden()
      .With<KeepsDirection>()
      .With<SpeaksEnglish>()
      .Bind(out);
}

// The label is kept 40 narrower and 24 lower than the button, which leaves a margin of 20 at the
// sides and 12 above and below.
Widget Action(std::string name, const std::string& text, ButtonStyle style, float width,
              Ref<ButtonControl>* out) {
  // One size for every label: a long one takes two lines rather than a smaller letter.
  const Widget label =
      ButtonLabel(Fixed(text), style).FontSize(LabelSize).MaxSize({width - 40, ActionHeight - 24});
  return Button(std::move(name), label, style, out).Size({width, ActionHeight});
}

Widget Section(const std::string& title, const std::vector<Widget>& rows) {
  return Column({.gap = Space::S, .padding = Insets::All(SectionPadding), .align = Anchor::TopLeft},
                Label(Fixed(title), TextStyle::Heading).FontSize(40), rows)
      .Width(SectionWidth)
      .Plate("Inset");
}

Widget Line(const std::vector<Widget>& items) { return Row({.gap = Space::S, .align = Anchor::Left}, items); }

// The label takes the width left by the switch, so the switches of several lines stand under one
// another.
Widget SwitchLine(const std::string& text, std::string name, Ref<Toggle>* out) {
  return Row({.gap = Space::S},
             Label(Fixed(text), TextStyle::Body).FontSize(40).Aligned(TextAlign::Left).GrowWidth().Height(96),
             Switch(std::move(name), out))
      .Width(ContentWidth);
}

// The out pointer is written without a check and must not be null. The label has to be built
// first, since the input is attached with the text it fills in.
Widget Field(std::string name, float width, Ref<TextInput>* out) {
  Ref<Text> text;
  // The text stands above the plate, on a node of its own.
  const Widget field = Box({width, FieldHeight}, Label(Fixed(""), TextStyle::Body, &text)
                                                     .FontSize(42)
                                                     .Stretch({Space::S, Space::XS, Space::S, Space::XS}))
                           .Plate("Card")
                           .Blocking()
                           .Named(std::move(name));
  *out = field.Add<TextInput>(text);
  return field;
}

// The audio is off only while the value is set, so later taps click as usual. A toggle without
// audio is just set.
void SetSwitch(Toggle& toggle, bool isOn) {
  const Ref<ToggleAudio> audio = toggle.GetNode().Get<ToggleAudio>();
  if (audio) audio->SetEnabled(false);
  toggle.SetIsOn(isOn);
  if (audio) audio->SetEnabled(true);
}

Widget Note(const std::string& text, Ref<Text>* out) {
  return Label(Fixed(text), TextStyle::Caption)
      .Aligned(TextAlign::Left)
      .MaxSize({ContentWidth, 400})
      .Bind(out);
}

}  // namespace Lexora::DebugWidgets
