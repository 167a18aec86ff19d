/*
 * Maps sound ids to a clip with its pitch and volume. AudioBankBase answers both lookups from one
 * map: by number with a direct find, by name with a scan over the enumeration's names.
 */
#pragma once

#include <map>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/unicode.h"
#include "kit/audio/i_audio_service.h"

namespace Corvane {

struct AudioData {
  AudioClip Clip;
  float Pitch = 1;
  float Volume = 1;

  AudioData Clone() const { return *this; }
  void Bind(JsonFields& field) {
    field("Clip", Clip);
    field("Pitch", Pitch);
    field("Volume", Volume);
  }
};

// Lookups give null for a sound without a record. Names ignore letter case.
class IAudioBank {
 public:
  virtual ~IAudioBank() = default;
  virtual const AudioData* GetAudioData(const SoundId& audioId) const = 0;
  virtual const AudioData* GetAudioData(const std::string& audioId) const = 0;
  bool HasAudioData(const std::string& audioId) const { return GetAudioData(audioId) != nullptr; }
};

template <NamedEnum TAudioId>
class AudioBankBase : public IAudioBank {
 public:
  // Lookups hand out pointers into this map, so a record must stay in it while a caller still uses
  // one.
  std::map<TAudioId, AudioData> AudioDataDictionary;

  void Bind(JsonFields& field) { field.Required("AudioDataDictionary", AudioDataDictionary); }

  const AudioData* GetAudioData(const SoundId& audioId) const override {
    // Only the number counts: an id of another enumeration with the value 12 finds the record of
    // AudioId::LevelStart in an AudioBank.
    const auto found = AudioDataDictionary.find(static_cast<TAudioId>(audioId.number));
    return found == AudioDataDictionary.end() ? nullptr : &found->second;
  }
  const AudioData* GetAudioData(const std::string& audioId) const override {
    for (const auto& [id, data] : AudioDataDictionary) {
      if (Unicode::EqualsIgnoreCase(NameOf(id), audioId)) return &data;
    }
    return nullptr;
  }
};

using AudioBank = AudioBankBase<AudioId>;
}  // namespace Corvane
