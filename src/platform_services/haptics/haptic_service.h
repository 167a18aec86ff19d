/*
 * Declares the haptics service and a scene component that triggers it. The service keeps the
 * player's on/off setting and a default effect; the component carries its own effect and timing,
 * and asks the service to play it.
 */
#pragma once

#include "engine/scene/component.h"
#include "kit/audio/i_haptic_service.h"

namespace Corvane {

class HapticService : public Initializable, public IHapticService {
 public:
  explicit HapticService(bool isDefaultVibration = true, HapticType defaultHapticType = HapticType::None)
      : _isDefaultVibration(isDefaultVibration), _defaultHapticType(defaultHapticType) {}

  INJECT_CONSTRUCT
  void Construct(Ref<Sdk::IHaptics> haptics) { _haptics = std::move(haptics); }

  bool IsHapticsActive() const override { return _isHapticsActive; }
  void SetHapticsActive(bool active, bool playHapticOnOff) override;
  void PlayHaptic(HapticType type) override;
  void Vibrate() override { _haptics->Vibrate(); }
  // Uses the pair given to the constructor, which stays the same for the service's life.
  void PlayDefaultVibration() override { PlayVibration(_isDefaultVibration, _defaultHapticType); }

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;

 private:
  Ref<Sdk::IHaptics> _haptics;
  bool _isDefaultVibration;
  HapticType _defaultHapticType;
  // False until initialization has read the stored setting, so PlayHaptic is silent before that.
  bool _isHapticsActive = false;
};

// Feedback for anything in a scene to trigger, at a limited rate.
class HapticSource : public Component {
 public:
  bool isDefaultVibration = true;
  HapticType specificHapticType = HapticType::None;
  bool limitRate = true;
  // In seconds; ignored while limitRate is off.
  float limitRateInterval = 0.5f;

  INJECT_CONSTRUCT
  void Construct(Ref<IHapticService> hapticService) { _hapticService = std::move(hapticService); }

  void Play();

 private:
  // When a call last got through, not when one was last made.
  double _lastPlayTime = 0;
  Ref<IHapticService> _hapticService;
};

}  // namespace Corvane
