/*
 * Draws frames into a bitmap in memory through SDL's software renderer. Both draw calls return the
 * same bitmap, so a later draw changes what an earlier reference shows.
 */
#include "engine/backend/sdl_renderer.h"
#include "engine/platform/display.h"

namespace Engine {
namespace {

using Sdl::Checked;
using Sdl::SurfaceOver;

class Offscreen : public IOffscreen {
 public:
  Offscreen(int width, int height)
      : _frame(new Bitmap{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)}),
        _surface(SurfaceOver(*_frame)),
        _renderer(RendererOver(_frame, _surface), SDL_PIXELFORMAT_ARGB8888,
                  [surface = _surface] { return surface; }) {}

  const Bitmap& Draw(const DrawList& list) override {
    _renderer.DrawWhole(list, Size());
    return *_frame;
  }

  // Needs the bitmap as the last draw left it; the rectangles the renderer reports as painted are
  // dropped.
  const Bitmap& DrawChanges(const DrawList& list) override {
    _renderer.DrawChanges(list, Size());
    return *_frame;
  }

 private:
  Vec2 Size() const { return {_frame->width, _frame->height}; }

  static std::shared_ptr<SDL_Renderer> RendererOver(const std::shared_ptr<Bitmap>& frame,
                                                    SDL_Surface* surface) {
    // The deleter holds the frame, so the pixels last as long as any copy of this pointer, even
    // beyond this object.
    return {Checked(SDL_CreateSoftwareRenderer(surface), "a renderer"),
            [frame, surface](SDL_Renderer* renderer) {
              // The renderer draws on the surface, so it goes first.
              SDL_DestroyRenderer(renderer);
              SDL_FreeSurface(surface);
            }};
  }

  // Initialised in declaration order: the surface needs the frame, and the renderer needs both.
  std::shared_ptr<Bitmap> _frame;
  SDL_Surface* _surface;
  Sdl::Renderer _renderer;
};

}  // namespace

std::unique_ptr<IOffscreen> CreateOffscreen(Vec2 pixels) {
  return std::make_unique<Offscreen>(Saturate(pixels.x), Saturate(pixels.y));
}

}  // namespace Engine
