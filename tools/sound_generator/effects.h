#pragma once

#include <span>
#include <string_view>

#include "track.h"

namespace Lexora::Sounds {

struct Effect {
  std::string_view name;
  double peak;  // The mix is set here: the more often a sound is heard, the quieter it is.
  double room;
  void (*play)(Track&);
};

std::span<const Effect> Effects();
Track Render(const Effect& effect);

}  // namespace Lexora::Sounds
