/*
 * Records haptic calls, with one flag deciding whether Play and Vibrate leave a trace.
 */
#pragma once

#include "sdk/haptics.h"
#include "sdk/local/stand_in.h"

namespace Sdk {

// Records only what a player would feel.
class LocalHaptics : public StandIn, public IHaptics {
 public:
  LocalHaptics() : StandIn("haptics", {"ok"}) {}

  void SetEnabled(bool enabled) override {
    _enabled = enabled;
    // Recorded when switching off as well, so the record shows why later plays are missing from
    // it.
    Record("SetEnabled", Args()("enabled", enabled));
  }
  void Play(HapticType type) override {
    if (_enabled) Record("Play", Args()("type", NameOf(type)));
  }
  void Vibrate() override {
    if (_enabled) Record("Vibrate");
  }

 private:
  bool _enabled = true;
};

}  // namespace Sdk
