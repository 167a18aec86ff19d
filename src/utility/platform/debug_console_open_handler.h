#pragma once

#include <functional>

#include "engine/ui/log_console.h"
#include "utility/namespaces.h"

namespace Corvane {

// Takes the banner down while the console is open.
class DebugConsoleOpenHandler : public Component {
 public:
  // `showBanner` sets the banner wish and answers the one before.
  DebugConsoleOpenHandler(LogConsole& console, std::function<bool(bool)> showBanner)
      : _console(console), _showBanner(std::move(showBanner)) {}

 protected:
  void OnEnable() override {
    _watching = _console->IsOpen().Skip(1).Subscribe([this](bool open) {
      const bool before = _showBanner(!open && _bannerWasShown);
      if (open) _bannerWasShown = before;
    });
  }
  void OnDisable() override { _watching.Dispose(); }

 private:
  Ref<LogConsole> _console;
  std::function<bool(bool)> _showBanner;
  bool _bannerWasShown = false;
  Subscription _watching;
};

}  // namespace Corvane
