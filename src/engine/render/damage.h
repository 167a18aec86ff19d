#pragma once

#include <optional>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/pixel_rect.h"

namespace Engine {

// A batch's clip in whole pixels, as the renderer applies it.
PixelRect ClipOf(const DrawList::Batch& batch);

struct Damage {
  // The few rectangles of the window whose pixels may differ: the old and the new bounds of every
  // triangle that is not drawn the same, in the same order, in both frames. Empty when the frames look
  // alike; the whole window when nearly all of it changed.
  std::vector<PixelRect> rects;
  // How many triangles at the bottom of both are the same.
  size_t unchanged = 0;
};

Damage FindDamage(const DrawList& before, const DrawList& after, Vec2 windowPixels);

// Where the first `triangles` of both differ in place, and how many triangles from there on are the same.
// None when their batches differ there, or so much changed that they are better drawn again whole.
struct ChangesBelow {
  std::vector<PixelRect> rects;
  size_t unchangedAbove = 0;
};
std::optional<ChangesBelow> FindChangesBelow(const DrawList& before, const DrawList& after, size_t triangles,
                                             Vec2 windowPixels);

}  // namespace Engine
