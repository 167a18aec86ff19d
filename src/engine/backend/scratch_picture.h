#pragma once

// Included only by the back end's own files.

#include <utility>

#include "engine/backend/sdl_canvas.h"

namespace Engine::Sdl {

// A picture of the window to paint on out of sight, and to copy back from.
class ScratchPicture {
 public:
  explicit ScratchPicture(Canvas& canvas) : _canvas(canvas) {}

  // False when none can be made.
  bool Use(const PixelRect& window);
  SDL_Texture* Get() const { return _scratch.get(); }

 private:
  Canvas& _canvas;
  OwnedTexture _scratch{nullptr, SDL_DestroyTexture};
  std::pair<int, int> _size;
};

}  // namespace Engine::Sdl
