#pragma once

#include <string>
#include <vector>

#include "kit/kit.h"

// The plain pieces that both debug panels are made of.
namespace Lexora::DebugWidgets {

using namespace Kit;

// Narrow enough to leave the log console's tab at the right edge free.
inline constexpr float PanelWidth = 840;
inline constexpr float PanelPadding = Space::M + 4;
inline constexpr float SectionPadding = Space::S + 4;
inline constexpr float SectionWidth = PanelWidth - 2 * PanelPadding;
inline constexpr float ContentWidth = SectionWidth - 2 * SectionPadding;
inline constexpr float HalfWidth = (ContentWidth - Space::S) / 2;
inline constexpr float ThirdWidth = (ContentWidth - 2 * Space::S) / 3;

// The small tab at the screen's left edge that opens a panel.
Widget OpenTab(std::string name, Ref<ButtonControl>* out);
// A panel that fills most of the screen, its header above, and its body below; hidden at first.
Widget Panel(const std::string& title, const Widget& header, const Widget& body, Ref<ButtonControl>* close);
// The panel over a dim, hidden until its tab opens it; in English only, so it reads as English does in
// every language.
Widget Content(const Widget& panel, Ref<Node>* out);
Widget Action(std::string name, const std::string& text, ButtonStyle style, float width,
              Ref<ButtonControl>* out);
// A titled group of rows.
Widget Section(const std::string& title, const std::vector<Widget>& rows);
Widget Line(const std::vector<Widget>& items);
Widget SwitchLine(const std::string& text, std::string name, Ref<Toggle>* out);
// A one-line field with a caption inside until something is typed.
Widget Field(std::string name, float width, Ref<TextInput>* out);
// Shows a state without the click of a tap.
void SetSwitch(Toggle& toggle, bool isOn);
// Text that may run over several lines, in the panel's width.
Widget Note(const std::string& text, Ref<Text>* out = nullptr);

}  // namespace Lexora::DebugWidgets
