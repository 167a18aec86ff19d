#pragma once

#include "engine/core/math.h"

namespace Engine {

// Bands along the top and bottom of a rectangle (canvas units) over which what is drawn fades out
// towards the rectangle's edge: a list that scrolls shows that it goes on.
struct EdgeBands {
  Rect rect;
  float top = 0;
  float bottom = 0;

  bool IsEmpty() const { return top <= 0 && bottom <= 0; }
  bool operator==(const EdgeBands&) const = default;
};

}  // namespace Engine
