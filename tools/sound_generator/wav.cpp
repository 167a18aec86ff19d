/*
 * Serialises a Track as a WAV file: a fixed header whose sizes come from the sample count, then
 * the samples, all byte by byte so the host's endianness doesn't matter.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace Lexora::Sounds {
namespace {

void PutLittleEndian(std::ostream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
}

}  // namespace

void WriteWav(const std::filesystem::path& path, const Track& track) {
  constexpr std::uint32_t SampleBytes = 2;
  const auto rate = static_cast<std::uint32_t>(track.SampleRate());
  const auto dataBytes = static_cast<std::uint32_t>(track.Samples().size() * SampleBytes);

  std::ofstream out(path, std::ios::binary);
  out << "RIFF";
  // Counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data header,
  // then the samples.
  PutLittleEndian(out, 36 + dataBytes, 4);
  out << "WAVEfmt ";
  PutLittleEndian(out, 16, 4);  // Size of the format chunk.
  PutLittleEndian(out, 1, 2);   // PCM.
  PutLittleEndian(out, 1, 2);   // Mono.
  PutLittleEndian(out, rate, 4);
  PutLittleEndian(out, rate * SampleBytes, 4);
  PutLittleEndian(out, SampleBytes, 2);
  PutLittleEndian(out, 8 * SampleBytes, 2);
  out << "data";
  PutLittleEndian(out, dataBytes, 4);
  for (const double sample : track.Samples()) {
    const long level = std::lround(std::clamp(sample, -1.0, 1.0) * 32767);
    // The cast wraps negatives modulo 2^32, so the low two bytes are two's complement: -1 gives FF
    // FF.
    PutLittleEndian(out, static_cast<std::uint32_t>(level), SampleBytes);
  }
  // Closing flushes the buffer, so the check below also catches late write errors.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace Lexora::Sounds
