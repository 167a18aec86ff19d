/*
 * Draws stretched quads from copies already scaled to their size on the window. Draw looks for a
 * copy with the same picture, source area and size, makes one if there is none, and paints it by
 * hand or through SDL. EndFrame must follow each frame: it advances the frame count that ages the
 * copies and drops those too old or over budget.
 */
#include "engine/backend/prescaled_pictures.h"

#include <algorithm>
#include <cmath>

namespace Engine::Sdl {

void PrescaledPictures::Draw(const DrawList::Batch& batch, size_t at, const PixelRect& clip,
                             uint64_t layingBase) {
  const QuadShape shape = _canvas.ShapeOf(at, at + Quad);
  const Vec2 texels = batch.texture->Size();
  // Each edge is rounded by itself and the size is their difference, so neighbouring areas share
  // an edge. From 0.25 to 0.75 of a picture 64 wide gives left 16 and width 32.
  const int left = Saturate(std::round(shape.uvLow.x * texels.x)),
            top = Saturate(std::round(shape.uvLow.y * texels.y));
  const SDL_Rect area{left, top, Saturate(std::round(shape.uvHigh.x * texels.x)) - left,
                      Saturate(std::round(shape.uvHigh.y * texels.y)) - top};
  const int width = Saturate(shape.high.x - shape.low.x), height = Saturate(shape.high.y - shape.low.y);
  auto found = std::ranges::find_if(_pictures, [&](const Prescaled& p) {
    return p.source.lock() == batch.texture && p.area.x == area.x && p.area.y == area.y &&
           p.area.w == area.w && p.area.h == area.h && p.width == width && p.height == height;
  });
  if (found == _pictures.end()) {
    SDL_Texture* source = _canvas.Handle(*batch.texture);
    SDL_Texture* scaled =
        SDL_CreateTexture(Get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    // Without a texture to scale into, the quad is stretched straight from the source for this one
    // draw.
    if (!scaled) {
      SDL_RenderSetClipRect(Get(), _canvas.ToSdl(clip));
      SDL_RenderGeometry(Get(), source, &_vertices[at], static_cast<int>(Quad), nullptr, 0);
      return;
    }
    SDL_BlendMode blend = _canvas.Blend();
    SDL_GetTextureBlendMode(source, &blend);
    // The copy must take the texels as they are, alpha included. Blending and the vertices'
    // colours come in when the copy itself is drawn.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_Texture* target = SDL_GetRenderTarget(Get());
    SDL_SetRenderTarget(Get(), scaled);
    SDL_RenderCopy(Get(), source, &area, nullptr);
    PixelRect solid;
    scaled = Readable(scaled, width, height, solid);
    // Only after Readable, which reads the pixels back from the current target.
    SDL_SetRenderTarget(Get(), target);
    SDL_SetTextureBlendMode(source, blend);
    SDL_SetTextureScaleMode(scaled, SDL_ScaleModeLinear);
    _pictures.push_back({batch.texture, area, width, height, {scaled, SDL_DestroyTexture}, 0, 0, solid});
    found = _pictures.end() - 1;
  }
  found->lastUsed = _frames;
  if (layingBase) found->base = layingBase;
  SDL_SetTextureBlendMode(found->texture.get(),
                          _canvas.IsOpaque(batch) ? SDL_BLENDMODE_NONE : _canvas.Blend());
  std::array<SDL_Vertex, Quad> quad;
  for (size_t i = 0; i < Quad; ++i) {
    quad[i] = _vertices[at + i];
    // The copy holds just the quad's area, so its corners take 0 and 1 in place of the source's
    // coordinates.
    quad[i].tex_coord = {quad[i].position.x == shape.low.x ? 0.f : 1.f,
                         quad[i].position.y == shape.low.y ? 0.f : 1.f};
  }
  if (_hand.DrawWholeByHand(_hand.HandTarget(found->texture.get(), quad.data()), found->texture.get(),
                            quad.data(), clip, found->solid)) {
    return;
  }
  SDL_RenderSetClipRect(Get(), _canvas.ToSdl(clip));
  SDL_RenderGeometry(Get(), found->texture.get(), quad.data(), static_cast<int>(Quad), nullptr, 0);
}

// In software, the picture drawn on `scaled` (the render target) moved into a texture whose pixels
// can be read, for blending by hand, with its solid middle; else `scaled` itself.
SDL_Texture* PrescaledPictures::Readable(SDL_Texture* scaled, int width, int height, PixelRect& solid) {
  if (!_canvas.IsSoftware()) return scaled;
  SDL_Texture* readable =
      SDL_CreateTexture(Get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (!readable) return scaled;
  // Read straight into the new texture's pixels: a copy between would cost a block as large again.
  void* texels = nullptr;
  int pitch = 0;
  const bool read = SDL_LockTexture(readable, nullptr, &texels, &pitch) == 0 &&
                    SDL_RenderReadPixels(Get(), nullptr, SDL_PIXELFORMAT_ARGB8888, texels, pitch) == 0;
  if (read)
    solid = SolidMiddle(static_cast<const uint32_t*>(texels), static_cast<size_t>(pitch) / 4, width, height);
  // Set once the lock has succeeded, so the texture is unlocked even if reading the pixels failed.
  if (texels) SDL_UnlockTexture(readable);
  if (!read) {
    SDL_DestroyTexture(readable);
    return scaled;
  }
  SDL_DestroyTexture(scaled);
  return readable;
}

void PrescaledPictures::EndFrame(Vec2 pixels, uint64_t standingBase) {
  ++_frames;
  // Newest first, so the budgets run out on the oldest. For a window of 1000 x 800 they are
  // 400,000 pixels, and 800,000 more for the standing base.
  std::ranges::sort(_pictures, std::greater(), &Prescaled::lastUsed);
  double budget = _area = pixels.x * pixels.y / 2, underBase = 2 * budget;
  std::erase_if(_pictures, [&](Prescaled& p) {
    if (p.source.expired()) return true;
    const double area = static_cast<double>(p.width) * p.height;
    // One that no longer fits the base's budget falls through to the common one. Those kept count
    // as just used, so they do not all expire once the base goes.
    if (standingBase && p.base == standingBase && (underBase -= area) >= 0) {
      p.lastUsed = _frames;
      return false;
    }
    budget -= area;
    // The count has already moved on, so a copy goes at the end of the 16th frame in a row without
    // it.
    return budget < 0 || _frames - p.lastUsed > PrescaledFrames;
  });
}

}  // namespace Engine::Sdl
