#include "engine/audio/audio.h"

#include <cstring>

#include "engine/assets/assets.h"
#include "engine/core/game_time.h"

namespace Engine {
namespace {

struct Wave {
  std::string bytes;
  uint32_t rate = 0;
  size_t first = 0;
  size_t count = 0;

  int At(size_t index) const {
    int16_t sample;
    std::memcpy(&sample, &bytes[first + (index < count ? index : 0) * 2], 2);
    return sample;
  }
};

Wave ReadWave(const std::string& clipKey) {
  const std::string key = "audio/" + clipKey + ".wav";
  Wave wave{Assets::Read(key)};
  const std::string& bytes = wave.bytes;
  const auto word = [&](size_t at) {
    uint32_t value = 0;
    if (at + 4 <= bytes.size()) std::memcpy(&value, &bytes[at], 4);
    return value;
  };

  constexpr uint32_t MonoPcm = 0x0001'0001, TwoBytesOf16Bits = 0x0010'0002;
  for (size_t at = 12; bytes.starts_with("RIFF") && at + 8 <= bytes.size(); at += size_t{8} + word(at + 4)) {
    const std::string_view chunk(&bytes[at], 4);
    if (chunk == "fmt " && word(at + 8) == MonoPcm && word(at + 20) == TwoBytesOf16Bits)
      wave.rate = word(at + 12);
    if (chunk == "data" && wave.rate > 0 && word(at + 4) >= 2 && word(at + 4) <= bytes.size() - at - 8) {
      wave.first = at + 8;
      wave.count = word(at + 4) / 2;
      return wave;
    }
  }
  throw AssetError(key, "is not a whole 16-bit mono WAV file");
}

}  // namespace

AudioClip::AudioClip(std::string key) : _key(std::move(key)) {
  const Wave wave = ReadWave(_key);
  _length = static_cast<float>(wave.count) / static_cast<float>(wave.rate);
}

std::vector<int16_t> AudioClip::Resampled(int rate, float pitch) const {
  const Wave wave = ReadWave(_key);
  const double step = double{pitch} * wave.rate / rate;
  std::vector<int16_t> samples(static_cast<size_t>(static_cast<double>(wave.count) / step));
  for (size_t i = 0; i < samples.size(); ++i) {
    const double position = static_cast<double>(i) * step;
    const auto index = static_cast<size_t>(position);
    const int here = wave.At(index), next = wave.At(index + 1);
    samples[i] = static_cast<int16_t>(here + (next - here) * (position - static_cast<double>(index)));
  }
  return samples;
}

void ReadJson(const Json& json, AudioClip& clip) {
  auto key = FromJson<std::string>(json);
  clip = key.empty() ? AudioClip() : AudioClip(std::move(key));
}

float AudioMixer::Decibels(const std::string& channel) const {
  return _decibels.contains(channel) ? _decibels.at(channel) : 0;
}

void AudioMixer::SetDecibels(const std::string& channel, float decibels) {
  _decibels[channel] = decibels;
  volumesChanged.OnNext();
}

float AudioMixer::Gain(const std::string& channel) const { return std::pow(10.f, Decibels(channel) / 20); }

void AudioSource::OnCreate() {
  Own(AudioMixer::Get().volumesChanged.Subscribe([this] { SetVolume(_volume); }));
}

void AudioSource::SetVolume(float volume) {
  _volume = Clamp01(volume);
  if (_voice) _voice->SetVolume(Loudness());
}

void AudioSource::Play() {
  if (_state == State::Paused) {
    _state = State::Playing;
    _endsAt += Time::RealNow() - _pausedAt;
    if (_voice) _voice->SetPaused(false);
    return;
  }
  Stop();
  if (!clip) return;
  const float speed = pitch > 0.1f ? pitch : 0.1f;
  _state = State::Playing;
  _endsAt = loop ? std::numeric_limits<double>::infinity() : Time::RealNow() + clip.Length() / speed;
  AudioMixer& mixer = AudioMixer::Get();
  if (mixer.output) _voice = mixer.output->Play(clip, speed, loop, Loudness());
  mixer.played.OnNext(clip.Key());
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  _state = State::Paused;
  _pausedAt = Time::RealNow();
  if (_voice) _voice->SetPaused(true);
}

void AudioSource::Stop() {
  _state = State::Stopped;
  _voice = nullptr;
}

bool AudioSource::IsPlaying() const { return _state == State::Playing && Time::RealNow() < _endsAt; }

}  // namespace Engine
