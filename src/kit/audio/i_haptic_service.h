/*
 * Sets out how haptics are switched on or off and played; PlayVibration picks between a plain
 * vibration and a given haptic type.
 */
#pragma once

#include "framework/lifecycle/initializable.h"
#include "sdk/haptics.h"

namespace Corvane {

using Sdk::HapticType;

// Plays nothing while the player has haptics switched off.
class IHapticService : public virtual IService {
 public:
  virtual bool IsHapticsActive() const = 0;
  virtual void SetHapticsActive(bool active, bool playHapticOnOff) = 0;
  virtual void PlayHaptic(HapticType type) = 0;
  virtual void Vibrate() = 0;
  virtual void PlayDefaultVibration() = 0;

  // With isDefault set, specificHapticType is not used.
  void PlayVibration(bool isDefault, HapticType specificHapticType) {
    isDefault ? Vibrate() : PlayHaptic(specificHapticType);
  }
};

}  // namespace Corvane
