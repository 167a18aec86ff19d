/*
 * Makes the window-sized picture on first use and again when the size changes; if that fails, the
 * earlier one stays as it was.
 */
#include "engine/backend/scratch_picture.h"

namespace Engine::Sdl {

bool ScratchPicture::Use(const PixelRect& window) {
  if (_scratch && _size == std::pair(window.width, window.height)) return true;
  SDL_Texture* scratch = _canvas.CreatePicture(window);
  if (!scratch) return false;
  _scratch = {scratch, SDL_DestroyTexture};
  _size = {window.width, window.height};
  SDL_SetTextureBlendMode(scratch, SDL_BLENDMODE_NONE);
  return true;
}

}  // namespace Engine::Sdl
