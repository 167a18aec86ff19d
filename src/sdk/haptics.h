#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/object.h"

namespace Sdk {

enum class HapticType {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
  None,
};
ENUM_NAMES(HapticType, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact,
           RigidImpact, SoftImpact, None)

// The device's vibration motor. While it is switched off it plays nothing.
class IHaptics : public virtual Engine::Object {
 public:
  virtual void SetEnabled(bool enabled) = 0;
  virtual void Play(HapticType type) = 0;
  virtual void Vibrate() = 0;
};

}  // namespace Sdk
