// Writes every sound of the game. After changing one, run `lexora-sounds assets/audio`.

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "effects.h"
#include "music.h"
#include "wav.h"

int main(int argc, char** argv) {
  using namespace Lexora::Sounds;

  if (argc != 2) {
    std::cerr << "usage: lexora-sounds OUT_DIR\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    // A folder that already exists is no error.
    std::filesystem::create_directories(folder);
    WriteWav(folder / "background_music.wav", RenderMenuMusic());
    WriteWav(folder / "core_background_music.wav", RenderLevelMusic());
    // The table's names become file names, so after a rename the old file stays behind until it is
    // deleted by hand. A failure midway leaves the files already written.
    for (const Effect& effect : Effects()) {
      WriteWav(folder / (std::string(effect.name) + ".wav"), Render(effect));
    }
  } catch (const std::exception& error) {
    std::cerr << "lexora-sounds: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
