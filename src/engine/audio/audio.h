#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/json.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"

namespace Engine {

// audio/<key>.wav, 16-bit mono. A cheap value; empty by default. In JSON: its key.
class AudioClip {
 public:
  AudioClip() = default;
  // Throws AssetError.
  explicit AudioClip(std::string key);

  explicit operator bool() const { return !_key.empty(); }
  const std::string& Key() const { return _key; }
  float Length() const { return _length; }
  // The samples, played at `pitch`, at another rate.
  std::vector<int16_t> Resampled(int rate, float pitch) const;

 private:
  std::string _key;
  float _length = 0;
};

// A clip's samples at another rate, read from its file a few at a time, so that a long loop is never
// held whole. The samples are those of AudioClip::Resampled.
class AudioStream {
 public:
  // Throws AssetError.
  AudioStream(const AudioClip& clip, int rate, float pitch);

  // Of the clip at the new rate.
  size_t Length() const { return _length; }
  // The next samples. A loop starts again after its end; otherwise silence follows.
  void Read(std::span<int16_t> samples, bool loop);

  // Where the samples lie in a WAV file.
  struct Layout {
    uint32_t rate = 0;
    uint64_t first = 0;
    uint64_t count = 0;
  };

 private:
  void Resample(std::span<int16_t> samples);
  // Makes the clip's own samples from `low` to `high` at hand in `_source`.
  void ReadSource(uint64_t low, uint64_t high);

  std::unique_ptr<std::FILE, int (*)(std::FILE*)> _file;
  Layout _layout;
  // Of the clip's samples per sample made, in fixed point: the mixer's thread does no real arithmetic.
  static constexpr int FractionBits = 32;
  uint64_t _step = uint64_t{1} << FractionBits;
  size_t _length = 0;
  size_t _next = 0;
  int16_t _firstSample = 0;
  // The clip's own samples from `_sourceFirst` on; past its end, its first sample again.
  std::vector<int16_t> _source;
  uint64_t _sourceFirst = 0;
};

void ReadJson(const Json& json, AudioClip& clip);
inline void WriteJson(Json& json, const AudioClip& clip) { WriteJson(json, clip.Key()); }

// One sound on the device; it stops when destroyed.
class IVoice {
 public:
  virtual ~IVoice() = default;
  virtual void SetVolume(float volume) = 0;
  virtual void SetPaused(bool paused) = 0;
};

class IAudioOutput {
 public:
  virtual ~IAudioOutput() = default;
  // Null when nothing can be played.
  virtual std::unique_ptr<IVoice> Play(const AudioClip& clip, float pitch, bool loop, float volume) = 0;
};

std::unique_ptr<IAudioOutput> OpenAudioOutput();

// Channel volumes in decibels, by name; 0 dB until set.
class AudioMixer : public Current<AudioMixer> {
 public:
  float Decibels(const std::string& channel) const;
  void SetDecibels(const std::string& channel, float decibels);
  float Gain(const std::string& channel) const;

  // Without an output everything still runs, in silence.
  std::unique_ptr<IAudioOutput> output;
  Subject<> volumesChanged;
  // The key of every clip that starts.
  Subject<std::string> played;

 private:
  std::map<std::string, float> _decibels;
};

class AudioSource : public Component {
 public:
  explicit AudioSource(std::string channel) : _channel(std::move(channel)) {}

  // Take effect at the next Play.
  AudioClip clip;
  float pitch = 1;
  bool loop = false;

  float Volume() const { return _volume; }
  void SetVolume(float volume);
  // Resumes when paused, else starts from the beginning.
  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const;

 protected:
  void OnCreate() override;
  void OnDisable() override { Stop(); }

 private:
  enum class State { Stopped, Playing, Paused };

  float Loudness() const { return _volume * AudioMixer::Get().Gain(_channel); }

  std::string _channel;
  float _volume = 1;
  State _state = State::Stopped;
  double _endsAt = 0;
  double _pausedAt = 0;
  std::unique_ptr<IVoice> _voice;
};

}  // namespace Engine
