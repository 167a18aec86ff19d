/*
 * Plays sounds from two pools of sources, one for plain sounds and one for sounds at a position,
 * and music from a single source of its own. The play methods for sounds resolve an id to a record
 * and meet in PlaySound, which takes a source, starts it and registers the use in _audioSources. A
 * use ends in Finish, reached from a timer or from the stop methods, and its source returns to its
 * pool there. OnInitializeAsync has to run before sounds play, and WarmUpSources has to build the
 * music source before StartPlayMusic.
 */
#include "kit/audio/audio_service.h"

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "engine/tween/tweens.h"
#include "utility/platform/preferences_utility.h"

namespace Corvane {
namespace {

constexpr int PoolCapacity = 10;
constexpr int MaxIdleSources = 20;

Ref<AudioSource> BuildSoundSource(Node& parent) {
  return parent.AddChild("Sound").Add<AudioSource>(AudioService::SoundsVolumeKey);
}

// Answers the volume that the channel took.
float ApplyVolume(const char* channel, float volume) {
  // The test is written so that zero, negatives and NaN all land on the minimum, which keeps log10
  // finite: 1e-7 gives -140 dB, 1 gives 0 dB and 2 about +6 dB.
  volume = volume > AudioService::AudioMinVolume ? std::min(volume, AudioService::AudioMaxVolume)
                                                 : AudioService::AudioMinVolume;
  AudioMixer::Get().SetDecibels(channel, 20 * std::log10(volume));
  return volume;
}

bool CheckPlayable(const AudioData* data, const std::string& name) {
  if (data && data->Clip) return true;
  Log::Warning("[AUDIO] AudioData for {} not found.", name);
  return false;
}

}  // namespace

void AudioSourceExtensions::SetupData(AudioSource& source, const AudioData& data) {
  source.clip = data.Clip;
  source.pitch = data.Pitch;
  source.SetVolume(data.Volume);
}

const AudioData& AudioSourceExtensions::SetupDataWithVolumeFadeIn(AudioSource& source, const AudioData& data,
                                                                  float fadeInDuration) {
  SetupData(source, data);
  // SetupData has just set the full volume, which would be heard if the source played before the
  // first tween step.
  source.SetVolume(0);
  // An earlier fade on the same source would keep writing its own volume against the new one.
  Tweens::Kill(source);
  Tweens::Float(source, 0, data.Volume, fadeInDuration,
                [&source](float volume) { source.SetVolume(volume); });
  return data;
}

Task<> AudioService::OnInitializeAsync(CancellationToken) {
  Node& root = Stage::Get().CreatePersistentRoot("SoundsPoolRoot");
  _soundsSourcesPool.emplace(&BuildSoundSource, root, PoolCapacity, MaxIdleSources);
  _soundsSources3DPool.emplace(&BuildSoundSource, nullptr, PoolCapacity, MaxIdleSources);
  // A dialog may click before the first scene's starter applies the volumes.
  _soundsVolume = ApplyVolume(SoundsVolumeKey, PreferencesUtility::GetSoundSettings(1));
  return {};
}

void AudioService::OnRelease() {
  // Sources in use go back first; clearing the pools before would let Finish release into an
  // emptied pool.
  StopAllSounds();
  if (_soundsSourcesPool) _soundsSourcesPool->Clear();
  if (_soundsSources3DPool) _soundsSources3DPool->Clear();
}

void AudioService::InitializeMixer() {
  SetSoundsVolume(PreferencesUtility::GetSoundSettings(1));
  SetMusicVolume(PreferencesUtility::GetMusicSettings(1));
}

void AudioService::SetSoundsVolume(float volume) {
  _soundsVolume = ApplyVolume(SoundsVolumeKey, volume);
  PreferencesUtility::SetSoundSettings(_soundsVolume);
}

void AudioService::SetMusicVolume(float volume) {
  _musicVolume = ApplyVolume(MusicVolumeKey, volume);
  PreferencesUtility::SetMusicSettings(_musicVolume);
}

void AudioService::WarmUpSources(bool warmUpSoundsPool, bool warmUp3DSoundsPool, bool warmUpMusicInstance) {
  if (warmUpMusicInstance && !_backgroundMusicSource) {
    _backgroundMusicSource = Stage::Get().CreatePersistentRoot("Music").Add<AudioSource>(MusicVolumeKey);
    _backgroundMusicSource->loop = true;
  }
  const auto warmUp = [](Pool& pool) {
    const Ref<AudioSource> source = pool.Get();
    source->SetVolume(0);
    pool.Release(source);
  };
  if (warmUpSoundsPool) warmUp(*_soundsSourcesPool);
  if (warmUp3DSoundsPool) warmUp(*_soundsSources3DPool);
}

void AudioService::PlaySoundOneShot(const SoundId& audioId, const std::string& uniqueId,
                                    std::optional<float> customPitch, std::optional<float> customVolume) {
  const AudioData* record = GetAudioData(audioId);
  // Copied so that the overrides leave the bank's record alone. Without a record the copy has no
  // clip, and CheckPlayable turns it away.
  AudioData data = record ? record->Clone() : AudioData();
  data.Pitch = customPitch.value_or(data.Pitch);
  data.Volume = customVolume.value_or(data.Volume);
  PlaySound(&data, {audioId.name, uniqueId});
}

void AudioService::PlaySoundOneShot(const std::string& audioId, const std::string& uniqueId) {
  for (const auto& bank : {_customAudioBank, _audioBank}) {
    // The first bank with a record decides; a record there without a clip ends the search with a
    // warning.
    if (bank && bank->HasAudioData(audioId))
      return PlaySound(bank->GetAudioData(audioId), {audioId, uniqueId});
  }
  Log::Warning("No audioId in banks {}", audioId);
}

void AudioService::PlaySoundOneShotAtPoint(const SoundId& audioId, Vec2 position,
                                           const std::string& uniqueId) {
  PlaySound(GetAudioData(audioId), {.name = audioId.name, .uniqueId = uniqueId, .position = position});
}

void AudioService::PlaySoundLoop(const SoundId& audioId, const std::string& uniqueId) {
  PlaySound(GetAudioData(audioId), {.name = audioId.name, .uniqueId = uniqueId, .loop = true});
}

void AudioService::PlaySoundLoop(const std::string& audioId, const std::string& uniqueId) {
  PlaySound(_customAudioBank ? _customAudioBank->GetAudioData(audioId) : nullptr,
            {.name = audioId, .uniqueId = uniqueId, .loop = true});
}

void AudioService::PlaySound(const AudioData* data, const Request& request) {
  if (!CheckPlayable(data, request.name)) return;
  Pool& pool = request.position ? *_soundsSources3DPool : *_soundsSourcesPool;
  const Ref<AudioSource> source = pool.GetSafe();
  if (!source) {
    return Log::Warning("{}No available AudioSource in pool for sound: {}", request.loop ? "" : "[AUDIO] ",
                        request.name);
  }
  if (request.position) source->GetNode().SetPosition(*request.position);
  source->loop = request.loop;
  SetupData(*source, *data);
  source->Play();

  // The key joins both parts as they are: Swap with the unique id 1 becomes Swap1, so StopSound
  // has to get the same pair.
  const auto playback = std::make_shared<Playback>(&pool, source, request.name + request.uniqueId);
  // An entry whose source went with its scene no longer holds the key.
  std::shared_ptr<Playback>& registered = _audioSources[playback->instanceKey];
  if (!registered || !registered->source) registered = playback;
  // The extra second lets the clip run out before the check: 2 seconds of sound are looked at
  // after 3. A loop gets no timer.
  if (!request.loop) ScheduleRelease(playback, data->Clip.Length() + 1).Forget();
}

Task<> AudioService::ScheduleRelease(std::shared_ptr<Playback> playback, float delay) {
  co_await Delay(delay, LifetimeCancellationToken());
  // StopSound may have finished this use during the wait; its source is then empty and the second
  // Finish changes nothing.
  if (!playback->source || !playback->source->IsPlaying()) Finish(playback);
}

// Takes the pointer by value, because erasing the map entry could otherwise destroy the object it
// works on.
void AudioService::Finish(std::shared_ptr<Playback> playback) {
  const auto registered = _audioSources.find(playback->instanceKey);
  // Another use may hold this key by now, and its entry has to stay.
  if (registered != _audioSources.end() && registered->second == playback) _audioSources.erase(registered);
  if (const Ref<AudioSource> source = std::exchange(playback->source, nullptr)) {
    source->Stop();
    source->clip = {};
    source->loop = false;
    playback->pool->Release(source);
  }
}

void AudioService::StopSound(const std::string& audioId, const std::string& uniqueId) {
  const auto registered = _audioSources.find(audioId + uniqueId);
  if (registered != _audioSources.end()) Finish(registered->second);
}

void AudioService::StopAllSounds() {
  // The map is emptied before the loop, so Finish finds no entry to erase and cannot upset the
  // iteration.
  for (const auto& [key, playback] : std::exchange(_audioSources, {})) Finish(playback);
}

// Paused loops keep their entries and sources, which is how ResumeLoopSounds finds them again.
void AudioService::PauseLoopSounds() {
  for (const auto& [key, playback] : _audioSources) {
    if (playback->source && playback->source->loop) playback->source->Pause();
  }
}

void AudioService::ResumeLoopSounds() {
  for (const auto& [key, playback] : _audioSources) {
    if (playback->source && playback->source->loop) playback->source->Play();
  }
}

void AudioService::StartPlayMusic(const SoundId& audioId, float fadeInDuration) {
  const AudioData* data = GetAudioData(audioId);
  if (!CheckPlayable(data, audioId.name)) return;
  SetupDataWithVolumeFadeIn(*_backgroundMusicSource, *data, fadeInDuration);
  _backgroundMusicSource->Play();
}

}  // namespace Corvane
