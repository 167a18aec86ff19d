#pragma once

#include <algorithm>

namespace Corvane {

// A switch that stays on until everyone who turned it on has turned it off.
class BoolCounter {
 public:
  explicit BoolCounter(bool enabled = false) : _counter(enabled ? 1 : 0) {}

  bool IsEnabled() const { return _counter > 0; }
  explicit operator bool() const { return IsEnabled(); }
  void SetValue(bool isEnabled) { _counter = std::max(0, _counter + (isEnabled ? 1 : -1)); }

 private:
  int _counter;
};

}  // namespace Corvane
