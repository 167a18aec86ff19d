/*
 * Finds the samples in 16-bit mono WAV files, resamples them by fixed-point interpolation and
 * plays clips through the mixer's output. A clip keeps only its key and length; a stream holds the
 * file open, and its Read cuts a request at the clip's end, interpolates each piece and refills
 * the source block when needed. An AudioSource tracks its end by the real clock, so its state runs
 * the same with or without a voice.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets/assets.h"
#include "engine/core/game_time.h"

namespace Engine {
namespace {

std::unique_ptr<std::FILE, int (*)(std::FILE*)> OpenClip(const std::string& clipKey) {
  const std::string key = "audio/" + clipKey + ".wav";
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(Assets::PathOf(key).c_str(), "rb"),
                                                       &std::fclose);
  if (!file) throw AssetError(key, "cannot be read from " + AssetRoot::Get().path);
  return file;
}

// Up to `count` bytes from `offset`; fewer at the end of the file.
std::string ReadAt(std::FILE* file, uint64_t offset, size_t count) {
  std::string bytes(count, '\0');
  if (fseeko(file, static_cast<off_t>(offset), SEEK_SET) != 0) return {};
  bytes.resize(std::fread(bytes.data(), 1, count, file));
  return bytes;
}

// Reads the chunks' headers only: a clip's length is needed long before its samples.
AudioStream::Layout ReadLayout(std::FILE* file, const std::string& clipKey) {
  const auto word = [](const std::string& bytes, size_t at) {
    uint32_t value = 0;
    if (at + 4 <= bytes.size()) std::memcpy(&value, &bytes[at], 4);
    return value;
  };
  const uint64_t size =
      fseeko(file, 0, SEEK_END) == 0 ? static_cast<uint64_t>(std::max<off_t>(ftello(file), 0)) : 0;

  // Each constant is two neighbouring 16-bit fields read as one little-endian word, so that one
  // comparison checks both.
  constexpr uint32_t MonoPcm = 0x0001'0001, TwoBytesOf16Bits = 0x0010'0002;
  AudioStream::Layout layout;
  const bool isRiff = ReadAt(file, 0, 4) == "RIFF";
  // The first chunk follows the 12 bytes of the RIFF header. After a format chunk of 16 bytes the
  // next one is at 12 + 8 + 16 = 36, and its contents at 44.
  for (uint64_t at = 12; isRiff && at + 8 <= size;) {
    // A chunk's name and length, and what a format chunk says.
    const std::string head = ReadAt(file, at, 24);
    const std::string_view chunk(head.data(), 4);
    const uint32_t length = word(head, 4);
    if (chunk == "fmt " && word(head, 8) == MonoPcm && word(head, 20) == TwoBytesOf16Bits)
      layout.rate = word(head, 12);
    // The rate is 0 until a format chunk was accepted, so one must come before the samples. The
    // loop's condition keeps the subtraction from wrapping, and a length beyond the file's end is
    // refused.
    if (chunk == "data" && layout.rate > 0 && length >= 2 && length <= size - at - 8) {
      layout.first = at + 8;
      layout.count = length / 2;
      return layout;
    }
    at += uint64_t{8} + length;
  }
  throw AssetError("audio/" + clipKey + ".wav", "is not a whole 16-bit mono WAV file");
}

}  // namespace

AudioClip::AudioClip(std::string key) : _key(std::move(key)) {
  // The temporary file stays open until the end of this statement, just long enough for the layout
  // to be read.
  const AudioStream::Layout layout = ReadLayout(OpenClip(_key).get(), _key);
  _length = static_cast<float>(layout.count) / static_cast<float>(layout.rate);
}

std::vector<int16_t> AudioClip::Resampled(int rate, float pitch) const {
  AudioStream stream(*this, rate, pitch);
  std::vector<int16_t> samples(stream.Length());
  stream.Read(samples, false);
  return samples;
}

AudioStream::AudioStream(const AudioClip& clip, int rate, float pitch)
    : _file(OpenClip(clip.Key())), _layout(ReadLayout(_file.get(), clip.Key())) {
  // The clip's samples to advance for each one made: 22050 Hz played at 44100 Hz and pitch 1 gives
  // 0.5, and so twice as many samples.
  const double step = double{pitch} * _layout.rate / rate;
  _step = static_cast<uint64_t>(std::llround(std::ldexp(step, FractionBits)));
  _length = static_cast<size_t>(static_cast<double>(_layout.count) / step);
  const std::string first = ReadAt(_file.get(), _layout.first, 2);
  if (first.size() == 2) std::memcpy(&_firstSample, first.data(), 2);
}

void AudioStream::Read(std::span<int16_t> samples, bool loop) {
  while (!samples.empty()) {
    // A request that crosses the end of a loop is made in two pieces. An empty clip gives silence
    // even when looped, or this would never finish.
    if (_next == _length) {
      if (!loop || _length == 0) {
        std::ranges::fill(samples, int16_t{0});
        return;
      }
      _next = 0;
    }
    const size_t count = std::min(samples.size(), _length - _next);
    Resample(samples.first(count));
    _next += count;
    samples = samples.subspan(count);
  }
}

// Between neighbouring samples of the clip; the last one leads back to the first.
void AudioStream::Resample(std::span<int16_t> samples) {
  constexpr uint64_t Fraction = (uint64_t{1} << FractionBits) - 1;
  uint64_t position = _next * _step;
  const uint64_t low = position >> FractionBits;
  // One more than the last index, which is blended with its right-hand neighbour. The piece must
  // not be empty, or size() - 1 would wrap; Read passes at least one sample.
  const uint64_t high = ((position + (samples.size() - 1) * _step) >> FractionBits) + 1;
  ReadSource(low, high);
  const int16_t* source = _source.data() + (low - _sourceFirst);
  for (int16_t& sample : samples) {
    const uint64_t index = (position >> FractionBits) - low;
    const int64_t here = source[index], next = source[index + 1];
    const auto fraction = static_cast<int64_t>(position & Fraction);
    // Rounded toward zero, as a real number cast to a sample would be.
    const int64_t value = here * (int64_t{1} << FractionBits) + (next - here) * fraction;
    // The negative case is shifted as a positive number, since a plain shift rounds down: -101.5
    // becomes -101, not -102.
    sample = static_cast<int16_t>(value >= 0 ? value >> FractionBits : -(-value >> FractionBits));
    position += _step;
  }
}

// The mixer asks for a few milliseconds at a time, many times a second: the file is read a block ahead,
// not at every piece.
void AudioStream::ReadSource(uint64_t low, uint64_t high) {
  constexpr uint64_t ReadAhead = 8192;
  if (low >= _sourceFirst && high < _sourceFirst + _source.size()) return;
  _sourceFirst = low;
  _source.assign(std::max(high - low + 1, ReadAhead), 0);
  const uint64_t end = low + _source.size();
  // Both ends are held to the clip: of 10000 samples, a block from 8000 to 16192 reads 2000 and
  // fills the other 6192 below.
  const uint64_t stored = std::min(end, _layout.count) - std::min(low, _layout.count);
  // A short read leaves silence.
  if (stored > 0 && fseeko(_file.get(), static_cast<off_t>(_layout.first + low * 2), SEEK_SET) == 0)
    static_cast<void>(std::fread(_source.data(), 2, stored, _file.get()));
  for (uint64_t index = std::max(low, _layout.count); index < end; ++index)
    _source[index - low] = _firstSample;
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

// Every 20 dB is a factor of ten: -20 gives 0.1, and 0 gives 1.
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
    // The end moves by the time spent paused: paused at 3 s and resumed at 8 s, an end at 10 s
    // becomes 15 s.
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
  // A clip that has run out still has the state Playing. Pausing it would make the next Play
  // resume at its end instead of starting again.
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
