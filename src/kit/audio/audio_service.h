/*
 * Declares the sound service and the helpers that load a record into a source. The service reads
 * records from a default bank, fixed at construction, and a replaceable custom one. It keeps each
 * started sound as a Playback, which the registry _audioSources and the timer of a one-shot can
 * share. Applied volumes run from AudioMinVolume to AudioMaxVolume, and on or off is read from the
 * volume rather than stored apart.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "kit/audio/audio_bank.h"
#include "utility/pooling/component_pool.h"

namespace Corvane {

// Inline, so that code in Corvane calls these without naming the namespace.
inline namespace AudioSourceExtensions {
void SetupData(AudioSource& source, const AudioData& data);
// Does not start the source.
const AudioData& SetupDataWithVolumeFadeIn(AudioSource& source, const AudioData& data, float fadeInDuration);
}  // namespace AudioSourceExtensions

class AudioService : public Initializable, public IAudioService {
 public:
  static constexpr const char* MusicVolumeKey = "MusicVolume";
  static constexpr const char* SoundsVolumeKey = "SoundsVolume";
  // A channel at the minimum counts as off.
  static constexpr float AudioMinVolume = 1e-7f;
  static constexpr float AudioMaxVolume = 2;

  explicit AudioService(std::shared_ptr<const IAudioBank> audioBank) : _audioBank(std::move(audioBank)) {}

  void InitializeMixer() override;
  void WarmUpSources(bool warmUpSoundsPool, bool warmUp3DSoundsPool, bool warmUpMusicInstance) override;
  // Asks the default bank alone; _customAudioBank is reached only by name.
  const AudioData* GetAudioData(const SoundId& audioId) const override {
    return _audioBank->GetAudioData(audioId);
  }

  void PlaySoundOneShot(const SoundId& audioId, const std::string& uniqueId, std::optional<float> customPitch,
                        std::optional<float> customVolume) override;
  void PlaySoundOneShot(const std::string& audioId, const std::string& uniqueId) override;
  void PlaySoundOneShotAtPoint(const SoundId& audioId, Vec2 position, const std::string& uniqueId) override;
  void PlaySoundLoop(const SoundId& audioId, const std::string& uniqueId) override;
  void PlaySoundLoop(const std::string& audioId, const std::string& uniqueId) override;
  void StartPlayMusic(const SoundId& audioId, float fadeInDuration) override;
  void StopSound(const std::string& audioId, const std::string& uniqueId) override;
  void SetCustomAudioBank(std::shared_ptr<const IAudioBank> audioBank) override {
    _customAudioBank = std::move(audioBank);
  }

  void StopAllSounds() override;
  void PauseLoopSounds() override;
  void ResumeLoopSounds() override;

  float MusicVolume() const { return _musicVolume; }
  float SoundsVolume() const { return _soundsVolume; }
  // Volumes are clamped up to the minimum, so a channel set to 0 holds exactly 1e-7 and fails this
  // strict test.
  bool MusicMode() const override { return _musicVolume > AudioMinVolume; }
  // Switching on sets volume 1 and saves it, whatever the level was before.
  void ChangeMusicMode(bool mode, bool) override { SetMusicVolume(mode ? 1 : 0); }
  bool SoundsMode() const override { return _soundsVolume > AudioMinVolume; }
  void ChangeSoundsMode(bool mode, bool) override { SetSoundsVolume(mode ? 1 : 0); }

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;
  void OnRelease() override;

 private:
  using Pool = ComponentPool<AudioSource>;
  // One use of a pooled source. Its source is empty once it has gone back to the pool.
  struct Playback {
    // The pool the source came from, so that Finish returns it to the right one.
    Pool* pool;
    Ref<AudioSource> source;
    std::string instanceKey;
  };
  struct Request {
    std::string name;
    std::string uniqueId;
    bool loop = false;
    // Any position, even the origin, selects the 3D pool.
    std::optional<Vec2> position;
  };

  void SetSoundsVolume(float volume);
  void SetMusicVolume(float volume);
  void PlaySound(const AudioData* data, const Request& request);
  // Holds the playback by value, so that it outlives its map entry during the wait.
  Task<> ScheduleRelease(std::shared_ptr<Playback> playback, float delay);
  void Finish(std::shared_ptr<Playback> playback);

  std::shared_ptr<const IAudioBank> _audioBank;
  std::shared_ptr<const IAudioBank> _customAudioBank;
  // Empty until WarmUpSources builds it; StartPlayMusic needs it.
  Ref<AudioSource> _backgroundMusicSource;
  std::optional<Pool> _soundsSourcesPool;
  std::optional<Pool> _soundsSources3DPool;
  std::map<std::string, std::shared_ptr<Playback>> _audioSources;
  float _musicVolume = 1;
  float _soundsVolume = 1;
};

}  // namespace Corvane
