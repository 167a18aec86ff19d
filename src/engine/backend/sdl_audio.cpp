/*
 * Plays clips through SDL_mixer, opening the device on the first sound. Play takes a free channel,
 * fills that channel's Sound and returns a Voice that controls it. The mixer reads from the Sound
 * while the channel plays, so a Sound is cleared only once its channel has stopped. Voices refer
 * to the owner table in the output, which must outlive them.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

constexpr int SampleRate = 32000;
constexpr int Channels = 32;

// Half volume gives 64 of 128; values outside 0 to 1 are clamped.
int MixerVolume(float volume) { return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)); }

class SdlAudioOutput : public IAudioOutput {
 public:
  ~SdlAudioOutput() override {
    // True only after a successful opening: the optional is empty before the first sound and false
    // after a failure.
    if (_isOpen == true) Mix_CloseAudio();
  }

  std::unique_ptr<IVoice> Play(const AudioClip& clip, float pitch, bool loop, float volume) override {
    const int channel = Open() ? Mix_GroupAvailable(-1) : -1;
    // No device or no free channel: callers get null instead of a voice.
    if (channel < 0) return nullptr;
    for (int other = 0; other < Channels; ++other) {
      // Frees the samples and streams of sounds that have ended, including what the channel chosen
      // above held.
      if (!Mix_Playing(other)) _sounds[other] = {};
    }
    Sound& sound = _sounds[channel];
    Mix_UnregisterAllEffects(channel);
    if (loop) {
      // A loop (the music) is made as it plays, over a silent chunk that repeats.
      sound.stream = std::make_unique<AudioStream>(clip, SampleRate, pitch);
      sound.chunk = {0, const_cast<Uint8*>(Silence.data()), static_cast<Uint32>(Silence.size()),
                     MIX_MAX_VOLUME};
      // Writes the stream's sound over the silence each time the mixer asks for more.
      Mix_RegisterEffect(channel, &Stream, nullptr, sound.stream.get());
    } else {
      sound.samples = clip.Resampled(SampleRate, pitch);
      // The chunk only points at the samples, two bytes each, so the vector must stay unchanged
      // while it plays.
      sound.chunk = {0, reinterpret_cast<Uint8*>(sound.samples.data()),
                     static_cast<Uint32>(sound.samples.size() * 2), MIX_MAX_VOLUME};
    }
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, &sound.chunk, loop ? -1 : 0) < 0) return nullptr;
    return std::make_unique<Voice>(channel, _owners[channel]);
  }

 private:
  struct Sound {
    std::vector<int16_t> samples;
    // Read by the mixer's thread until the channel halts.
    std::unique_ptr<AudioStream> stream;
    Mix_Chunk chunk;
  };

  static constexpr std::array<Uint8, 4096> Silence{};

  static void Stream(int, void* samples, int bytes, void* stream) {
    static_cast<AudioStream*>(stream)->Read({static_cast<int16_t*>(samples), static_cast<size_t>(bytes) / 2},
                                            true);
  }

  // A channel is reused once its sound has ended; the earlier voice then no longer controls it.
  class Voice : public IVoice {
   public:
    // Taking the channel over cuts off the voice that had it before: that one then finds another
    // owner, and neither its calls nor its destruction touch the new sound.
    Voice(int channel, Voice*& owner) : _channel(channel), _owner(owner) { owner = this; }
    ~Voice() override {
      if (_owner != this) return;
      Mix_HaltChannel(_channel);
      _owner = nullptr;
    }
    void SetVolume(float volume) override {
      if (_owner == this) Mix_Volume(_channel, MixerVolume(volume));
    }
    void SetPaused(bool paused) override {
      if (_owner == this) paused ? Mix_Pause(_channel) : Mix_Resume(_channel);
    }

   private:
    int _channel;
    Voice*& _owner;
  };

  // On the first sound, so that a slow device does not hold up the first frame.
  bool Open() {
    if (!_isOpen) {
      // One channel of 16-bit samples. A failure is stored as well, so there is one attempt and
      // one warning.
      _isOpen = Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) == 0;
      if (*_isOpen) Mix_AllocateChannels(Channels);
      if (!*_isOpen) Log::Warning("[AUDIO] No audio device, the game is silent: {}", SDL_GetError());
    }
    return *_isOpen;
  }

  std::optional<bool> _isOpen;
  std::array<Sound, Channels> _sounds{};
  std::array<Voice*, Channels> _owners{};
};

}  // namespace

std::unique_ptr<IAudioOutput> OpenAudioOutput() { return std::make_unique<SdlAudioOutput>(); }

}  // namespace Engine
