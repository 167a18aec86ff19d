#pragma once

#include "track.h"

namespace Lexora::Sounds {

// A strolling marimba tune.
Track RenderMenuMusic();
// A slow music-box waltz, sparse enough to think over.
Track RenderLevelMusic();

}  // namespace Lexora::Sounds
