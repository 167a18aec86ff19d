/*
 * Answers a press or a toggle change with a sound or a haptic. ControlFeedback subscribes to the
 * control on its node when it is created and passes events to OnButtonPress, where AudioFeedback
 * and HapticFeedback call the injected service. Without a service those two stay silent, while
 * ButtonAudio reports the button.
 */
#pragma once

#include <optional>

#include "engine/ui/controls.h"
#include "kit/audio/i_audio_service.h"
#include "kit/audio/i_haptic_service.h"

// Sound and haptics for the button or toggle on the same node, which must be there first.
namespace Corvane {

template <class TControl, class TService>
class ControlFeedback : public Component {
 public:
  // An absent service becomes null here, and the overrides test for it.
  INJECT_CONSTRUCT
  void Construct(std::optional<Ref<TService>> service) { _service = service.value_or(nullptr); }

 protected:
  void OnCreate() override {
    const auto onPress = [this] {
      // Disabling the component does not end the subscription here, so the state is checked on
      // every event.
      if (Enabled()) OnButtonPress();
    };
    const Ref<TControl> control = GetNode().template Get<TControl>();
    // Only the branch for the actual control is compiled, so neither type needs the other's event.
    if constexpr (std::is_same_v<TControl, Toggle>) {
      Own(control->OnValueChanged().Subscribe(onPress));
    } else {
      Own(control->OnClick().Subscribe(onPress));
    }
  }
  virtual void OnButtonPress() = 0;

  Ref<TService> _service;
};

template <class TControl>
class AudioFeedback : public ControlFeedback<TControl, IAudioService> {
 public:
  explicit AudioFeedback(AudioId audioId = AudioId::None) : _audioId(audioId) {}
  void SetAudioId(AudioId audioId) { _audioId = audioId; }

 protected:
  void OnButtonPress() override {
    // The this-> is needed because _service sits in a dependent base class.
    if (this->_service) this->_service->PlaySoundOneShot(_audioId);
  }

 private:
  AudioId _audioId;
};

template <class TControl>
class HapticFeedback : public ControlFeedback<TControl, IHapticService> {
 public:
  explicit HapticFeedback(HapticType hapticType = HapticType::LightImpact) : _hapticType(hapticType) {}

 protected:
  void OnButtonPress() override {
    if (this->_service) this->_service->PlayHaptic(_hapticType);
  }

 private:
  HapticType _hapticType;
};

// Reports a button whose view was never injected.
class ButtonAudio : public AudioFeedback<ButtonControl> {
 public:
  using AudioFeedback::AudioFeedback;

 protected:
  void OnButtonPress() override;
};

using ToggleAudio = AudioFeedback<Toggle>;
using ButtonHaptic = HapticFeedback<ButtonControl>;
using ToggleHaptic = HapticFeedback<Toggle>;

}  // namespace Corvane
