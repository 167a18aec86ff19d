/*
 * Paints the lowest triangles of a frame into a texture of the window and later repaints parts of
 * it. Lay makes the picture and fixes how many triangles it holds; Patch relies on that number and
 * does nothing unless a picture stands. Both hand the painting to the caller's function and set
 * the render target back to the default one.
 */
#include "engine/backend/kept_picture.h"

namespace Engine::Sdl {

std::vector<DrawList::Batch> KeptPicture::Below(std::span<const DrawList::Batch> batches, size_t triangles) {
  std::vector<DrawList::Batch> below;
  for (const DrawList::Batch& batch : batches) {
    // Batches must come in the order of their first vertex. With 4 triangles the limit is vertex
    // 12: a batch of 12 vertices from 6 on is cut to 6, and one starting at 12 ends the loop.
    if (batch.first >= triangles * 3) break;
    below.push_back(batch);
    below.back().count = std::min(batch.count, triangles * 3 - batch.first);
  }
  return below;
}

void KeptPicture::Lay(std::span<const DrawList::Batch> batches, const PixelRect& window, size_t triangles,
                      const Paint& paint) {
  int width = 0, height = 0;
  if (_spare) SDL_QueryTexture(_spare.get(), nullptr, nullptr, &width, &height);
  // Without a spare both sizes stay 0 and cannot match, as PictureWidth turns a width of 0 into 1.
  const bool fits = width == Canvas::PictureWidth(window) && height == window.height;
  SDL_Texture* base = fits ? _spare.release() : _canvas.CreatePicture(window);
  if (!base) return;
  _base = {base, SDL_DestroyTexture};
  SDL_SetTextureBlendMode(base, SDL_BLENDMODE_NONE);
  SDL_SetRenderTarget(_canvas.Get(), base);
  // Only what lies below the first changing triangle.
  const std::vector<DrawList::Batch> below = Below(batches, triangles);
  // Counted before painting, so that Laying gives the new picture's number while `paint` runs.
  ++_laid;
  _laying = true;
  paint(below);
  _laying = false;
  SDL_SetRenderTarget(_canvas.Get(), nullptr);
  _triangles = triangles;
}

void KeptPicture::Patch(std::span<const DrawList::Batch> batches, const PixelRect& rect,
                        const PixelRect& window, ScratchPicture& scratch, const Paint& paint) {
  if (!_base) return;
  if (!scratch.Use(window)) {
    // A picture that cannot be patched would show old content, so it is given up.
    _base.reset();
    return;
  }
  const std::vector<DrawList::Batch> below = Below(batches, _triangles);
  SDL_Renderer* renderer = _canvas.Get();
  SDL_SetRenderTarget(renderer, scratch.Get());
  _laying = true;
  paint(below);
  _laying = false;
  SDL_SetRenderTarget(renderer, _base.get());
  // Set after the switch of target, which changes the clip in force.
  SDL_RenderSetClipRect(renderer, _canvas.ToSdl(rect));
  SDL_RenderCopy(renderer, scratch.Get(), _canvas.ToSdl(rect), _canvas.ToSdl(rect));
  SDL_SetRenderTarget(renderer, nullptr);
}

}  // namespace Engine::Sdl
