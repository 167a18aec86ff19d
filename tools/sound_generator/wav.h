#pragma once

#include <filesystem>

#include "track.h"

namespace Lexora::Sounds {

// Writes 16-bit mono PCM; throws if the file cannot be written.
void WriteWav(const std::filesystem::path& path, const Track& track);

}  // namespace Lexora::Sounds
