#pragma once

#include "engine/reactive/subject.h"
#include "engine/ui/text.h"

namespace Engine {

// The log on screen: a tab at the edge opens and closes it.
class LogConsole : public Component {
 public:
  static Ref<LogConsole> Build(Node& parent);
  LogConsole(Ref<Node> window, Ref<Text> lines) : _window(std::move(window)), _lines(std::move(lines)) {}

  const ReactiveProperty<bool>& IsOpen() const { return _isOpen; }
  void SetOpen(bool open);

 private:
  void Update() override;

  Ref<Node> _window;
  Ref<Text> _lines;
  ReactiveProperty<bool> _isOpen;
  size_t _shownCount = 0;
};

}  // namespace Engine
