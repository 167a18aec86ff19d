#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "framework/lifecycle/initializable.h"
#include "kit/audio/audio_id.h"

namespace Corvane {

class IAudioBank;
struct AudioData;

// A member of any enumeration of sound ids.
struct SoundId {
  template <NamedEnum E>
  SoundId(E id) : number(static_cast<int>(id)), name(NameOf(id)) {}

  int number;
  std::string name;
};

// A sound is registered under its name followed by `uniqueId`. A missing one is only a warning.
class IAudioService : public virtual IService {
 public:
  // Applies the saved volumes.
  virtual void InitializeMixer() = 0;
  virtual void WarmUpSources(bool warmUpSoundsPool, bool warmUp3DSoundsPool, bool warmUpMusicInstance) = 0;
  // The default bank's own record; null without one.
  virtual const AudioData* GetAudioData(const SoundId& audioId) const = 0;

  virtual void PlaySoundOneShot(const SoundId& audioId, const std::string& uniqueId = {},
                                std::optional<float> customPitch = {},
                                std::optional<float> customVolume = {}) = 0;
  virtual void PlaySoundOneShotAtPoint(const SoundId& audioId, Vec2 position,
                                       const std::string& uniqueId = {}) = 0;
  virtual void PlaySoundLoop(const SoundId& audioId, const std::string& uniqueId = {}) = 0;
  virtual void StartPlayMusic(const SoundId& audioId, float fadeInDuration) = 0;
  void StopSound(const SoundId& audioId, const std::string& uniqueId = {}) {
    StopSound(audioId.name, uniqueId);
  }

  // By name: a one-shot asks the custom bank first, a loop asks only the custom bank.
  virtual void PlaySoundOneShot(const std::string& audioId, const std::string& uniqueId = {}) = 0;
  virtual void PlaySoundLoop(const std::string& audioId, const std::string& uniqueId = {}) = 0;
  virtual void StopSound(const std::string& audioId, const std::string& uniqueId = {}) = 0;
  // Null clears it.
  virtual void SetCustomAudioBank(std::shared_ptr<const IAudioBank> audioBank) = 0;

  virtual void StopAllSounds() = 0;
  virtual void PauseLoopSounds() = 0;
  virtual void ResumeLoopSounds() = 0;

  // The change is immediate, with or without `withFade`.
  virtual bool MusicMode() const = 0;
  virtual void ChangeMusicMode(bool mode, bool withFade = true) = 0;
  virtual bool SoundsMode() const = 0;
  virtual void ChangeSoundsMode(bool mode, bool withFade = true) = 0;
};

}  // namespace Corvane
