#pragma once

// Shared by the parts of the SDL renderer, and included only by the back end's own files.

#include <SDL.h>

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/painter.h"
#include "engine/render/pixel_rect.h"

namespace Engine::Sdl {

template <class T>
T* Checked(T* created, const char* what) {
  return created ? created
                 : throw std::runtime_error(fmt::format("Cannot create {}: {}", what, SDL_GetError()));
}

void Unpremultiply(std::span<uint32_t> pixels);

// Over the bitmap's pixels, which it does not own.
SDL_Surface* SurfaceOver(Bitmap& bitmap);

// Keeps the renderer that made the texture alive.
struct DestroyTexture {
  std::shared_ptr<SDL_Renderer> renderer;
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

using OwnedTexture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

inline constexpr size_t Quad = 6;

struct QuadShape {
  SDL_FPoint low, high, uvLow, uvHigh;
  // Two triangles over one upright rectangle, all of one colour.
  bool upright = false;

  PixelRect Placed() const {
    return {Saturate(low.x), Saturate(low.y), Saturate(high.x - low.x), Saturate(high.y - low.y)};
  }
};

QuadShape ShapeOf(const SDL_Vertex* quad, size_t n);
// Whether no triangle among the first `n` vertices (whole triangles only) has an upright or level edge:
// turned, such a triangle is never blitted, nor paired with a neighbour, as a rectangle. False without one.
bool HasNoUprightOrLevelEdge(const SDL_Vertex* vertices, size_t n);

// What an SDL renderer draws on, and this frame's triangles as it takes them: what every part of the
// renderer works with.
class Canvas {
 public:
  // `format` is that of the pixels drawn on, and `pixels` gives them where they can be reached.
  Canvas(std::shared_ptr<SDL_Renderer> renderer, Uint32 format, std::function<SDL_Surface*()> pixels);

  SDL_Renderer* Get() const { return _renderer.get(); }
  const std::shared_ptr<SDL_Renderer>& Shared() const { return _renderer; }
  bool IsSoftware() const { return _isSoftware; }
  bool IsStraight() const { return _blend == SDL_BLENDMODE_BLEND; }
  SDL_BlendMode Blend() const { return _blend; }
  Uint32 Format() const { return _format; }
  // The window's pixels, where they can be reached.
  SDL_Surface* Pixels() const { return _pixels ? _pixels() : nullptr; }
  bool ReachesPixels() const { return static_cast<bool>(_pixels); }

  // This frame's corners, converted.
  void Convert(const DrawList& list);
  const std::vector<SDL_Vertex>& Vertices() const { return _vertices; }
  const SDL_Vertex* At(size_t vertex) const { return &_vertices[vertex]; }

  QuadShape ShapeOf(size_t at, size_t end) const {
    return Sdl::ShapeOf(&_vertices[at], std::min(Quad, end - at));
  }
  PixelRect BoundsOf(size_t first, size_t count) const;
  // Where nothing shows through, copying is exact and several times cheaper than blending.
  bool IsOpaque(const DrawList::Batch& batch) const;

  // The picture's texture, made from its pixels the first time.
  SDL_Texture* Handle(Texture& texture);
  void Upload(Texture& texture, bool opaque) {
    SDL_SetTextureBlendMode(Handle(texture), opaque ? SDL_BLENDMODE_NONE : _blend);
  }

  // A picture of the window to paint on and copy from.
  static int PictureWidth(const PixelRect& window);
  SDL_Texture* CreatePicture(const PixelRect& window);

  // Good until the next call but one.
  const SDL_Rect* ToSdl(const PixelRect& rect) {
    _rects[_nextRect ^= 1] = {rect.x, rect.y, rect.width, rect.height};
    return &_rects[_nextRect];
  }

 private:
  std::shared_ptr<SDL_Renderer> _renderer;
  Uint32 _format;
  std::function<SDL_Surface*()> _pixels;
  bool _isSoftware = false;
  SDL_BlendMode _blend = SDL_BLENDMODE_BLEND;
  std::vector<SDL_Vertex> _vertices;
  std::array<SDL_Rect, 2> _rects{};
  int _nextRect = 0;
};

}  // namespace Engine::Sdl
