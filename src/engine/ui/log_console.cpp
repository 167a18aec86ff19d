/*
 * Builds a hidden window and a tab that toggles it, and writes the newest log entries into the
 * window's label. Update does this only while the window is open and the logger's count has
 * changed.
 */
#include "engine/ui/log_console.h"

#include "engine/core/log.h"
#include "engine/ui/plain_widgets.h"

namespace Engine {
namespace {

constexpr int SortingOrder = 2000;
constexpr size_t ShownEntries = 24;
constexpr size_t ShownBytes = 140;

}  // namespace

Ref<LogConsole> LogConsole::Build(Node& parent) {
  Node& root = parent.AddChild("LogConsole");
  root.Stretch();
  // On the root, so that presses on the tab and on the window both stay out of Input::Phase.
  root.SetTag(SystemOverlayTag);
  root.Add<Canvas>(SortingOrder);

  Node& window = Plain::AddBox(root, "Window", Rect::Around({}, CanvasSize), Color::Hex(0x11131a, 0.94f));
  window.SetActive(false);
  const Ref<Text> lines = Plain::AddLabel(
      window, "", window.LocalRect().Grown(-24),
      {.size = 26, .minSize = 10, .weight = 500, .align = TextAlign::Left, .verticalAlign = 1}, {});
  // Sits on the root rather than the window, which is inactive while closed.
  const Ref<LogConsole> console = root.Add<LogConsole>(window, lines);
  // Low on the right edge, clear of the home screen's event icons and the level's board.
  const auto tab = Plain::AddButton(root, "Console", "Log", {{430, -610}, {540, -540}}, Color::Hex(0x3b4252));
  console->Own(tab->OnClick().Subscribe([console] { console->SetOpen(!console->_isOpen.Value()); }));
  return console;
}

void LogConsole::SetOpen(bool open) {
  _window->SetActive(open);
  _isOpen.SetValue(open);
}

void LogConsole::Update() {
  const Logger& logger = Logger::Get();
  // The closed test comes first and leaves _shownCount alone: closed at 5 and opened again at 8,
  // the counts differ and the text is rebuilt.
  if (!_isOpen.Value() || std::exchange(_shownCount, logger.WrittenCount()) == logger.WrittenCount()) return;
  const auto& history = logger.History();
  std::string text;
  // The min keeps the unsigned subtraction from wrapping: 10 entries start at 0, 100 start at 76.
  for (size_t i = history.size() - std::min(history.size(), ShownEntries); i < history.size(); ++i) {
    text += history[i].level == LogLevel::Info      ? "\n"
            : history[i].level == LogLevel::Warning ? "\n⚠️ "
                                                    : "\n⛔ ";
    text += history[i].message.substr(0, ShownBytes);
  }
  _lines->SetText(text);
}

}  // namespace Engine
