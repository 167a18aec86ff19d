/*
 * Checks loading, resampling and streaming of audio clips against WAV files that the tests build
 * in memory and write to a temporary folder. Expected samples come from small hand-worked ramps,
 * from interpolation redone in double precision, or from the clip resampled whole, which the
 * stream must match piece by piece.
 */
#include <cmath>
#include <cstring>

#include "drive/driver.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/files.h"
#include "support/engine_test.h"

namespace Lexora {
namespace {

using Samples = std::vector<int16_t>;

class AudioClipTest : public EngineTest {
 protected:
  // The folder is a member, so it exists before this body runs; clips are then looked up by key
  // under its audio directory.
  AudioClipTest() { AssetRoot::Get().path = _folder.Path(); }

  // A WAV file with a chunk before its format, as editors leave them.
  static std::string Wave(const Samples& samples, uint32_t rate, uint16_t channels = 1) {
    // Copies the number's bytes as they lie in memory, which matches WAV's byte order on a
    // little-endian machine.
    const auto word = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    const auto half = [](uint16_t value) { return std::string(reinterpret_cast<const char*>(&value), 2); };
    std::string data(samples.size() * 2, '\0');
    std::memcpy(data.data(), samples.data(), data.size());
    const std::string chunks = "LIST" + word(4) + "INFO" + "fmt " + word(16) + half(1) + half(channels) +
                               word(rate) + word(rate * 2 * channels) + half(2 * channels) + half(16) +
                               "data" + word(static_cast<uint32_t>(data.size())) + data;
    // The size counts "WAVE" and the chunks but not the eight bytes before them: four mono samples
    // give 12 + 24 + 16 bytes of chunks, so 56.
    return "RIFF" + word(static_cast<uint32_t>(chunks.size() + 4)) + "WAVE" + chunks;
  }

  void WriteClip(const std::string& key, const std::string& bytes) const {
    Files::Write(_folder.Path() + "/audio/" + key + ".wav", bytes);
  }

 private:
  TempFolder _folder;
};

TEST_F(AudioClipTest, ResamplesBetweenNeighboursAndTheLastLeadsBackToTheFirst) {
  WriteClip("ramp", Wave({0, 100, 200, 300, 400}, 1000));
  const AudioClip clip("ramp");
  EXPECT_FLOAT_EQ(clip.Length(), 0.005f);
  // Each output sample moves half a source sample. The last stands at 4.5, between 400 and the
  // first sample's 0, hence 200.
  EXPECT_EQ(clip.Resampled(2000, 1), (Samples{0, 50, 100, 150, 200, 250, 300, 350, 400, 200}));
  // Five samples at a step of 2 make 2.5, cut down to two.
  EXPECT_EQ(clip.Resampled(1000, 2), (Samples{0, 200}));

  // The music's rate to the device's, and a coin's pitches: within a rounding of the real interpolation.
  Samples wave;
  for (int i = 0; i < 3000; ++i)
    wave.push_back(static_cast<int16_t>(std::lround(30000 * std::sin(i * 0.37))));
  WriteClip("wave", Wave(wave, 22050));
  for (const float pitch : {1.f, 0.8f, 1.3f}) {
    const Samples made = AudioClip("wave").Resampled(32000, pitch);
    const double step = pitch * 22050.0 / 32000;
    // At pitch 1 the step is 0.6890625, and 3000 / 0.6890625 = 4353.7 gives 4353 samples.
    ASSERT_EQ(made.size(), static_cast<size_t>(3000 / step));
    for (size_t i = 0; i < made.size(); ++i) {
      const double position = static_cast<double>(i) * step;
      const auto index = static_cast<size_t>(position);
      const double here = wave[index], next = index + 1 < wave.size() ? wave[index + 1] : wave[0];
      ASSERT_NEAR(made[i], here + (next - here) * (position - static_cast<double>(index)), 1.001)
          << pitch << " " << i;
    }
  }
}

// The mixer asks for pieces of any size; a loop goes on where a whole copy would repeat.
TEST_F(AudioClipTest, AStreamInPiecesIsTheWholeClipRepeatedOrFollowedBySilence) {
  Samples ramp;
  // Longer than the stream reads ahead at once, which the pieces go round more than twice.
  for (int i = 0; i < 20000; ++i) ramp.push_back(static_cast<int16_t>(i % 5000 * 7 - 3000));
  WriteClip("long", Wave(ramp, 22050));
  const AudioClip clip("long");
  const Samples whole = clip.Resampled(32000, 1.1f);
  ASSERT_GT(whole.size(), 0u);

  for (const bool loop : {true, false}) {
    AudioStream stream(clip, 32000, 1.1f);
    EXPECT_EQ(stream.Length(), whole.size());
    Samples heard;
    // Together 75026 samples, against about 26386 in the resampled clip, so some pieces run across
    // its end.
    for (const size_t piece : {1, 7, 333, 1024, 1, 500, 64, 9000, 30000, 4096, 30000}) {
      // Filled with ones, so silence that Read failed to write would show up as a wrong sample.
      Samples samples(piece, 1);
      stream.Read(samples, loop);
      heard.insert(heard.end(), samples.begin(), samples.end());
    }
    for (size_t i = 0; i < heard.size(); ++i) {
      ASSERT_EQ(heard[i], loop ? whole[i % whole.size()] : i < whole.size() ? whole[i] : 0) << i;
    }
  }
}

TEST_F(AudioClipTest, RefusesFilesThatAreNotWholeMono16Bit) {
  const std::string stereo = Wave({1, 2, 3, 4}, 8000, 2);
  const std::string mono = Wave({1, 2, 3, 4}, 8000);
  // In turn: two channels, a data chunk that promises 8 bytes but has 6, a header that stops after
  // its size, and plain text.
  for (const std::string& bytes :
       {stereo, mono.substr(0, mono.size() - 2), "RIFF" + mono.substr(4, 4), std::string("not a wave")}) {
    WriteClip("broken", bytes);
    EXPECT_THROW(AudioClip("broken"), AssetError);
  }
  EXPECT_THROW(AudioClip("missing"), AssetError);
}

}  // namespace
}  // namespace Lexora
