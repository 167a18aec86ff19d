#pragma once

// Included only by the back end's own files.

#include <optional>

#include "engine/backend/sdl_canvas.h"
#include "engine/render/blend.h"

namespace Engine::Sdl {

// The paths on which pictures are blended by hand where the software renderer is slow, with its own
// pixels and rounding: pictures drawn texel for pixel, turned ones, and large ones on the kept picture.
// Where they cannot, SDL draws.
class HandBlender {
 public:
  explicit HandBlender(Canvas& canvas) : _canvas(canvas), _vertices(canvas.Vertices()) {}

  // The quads from `run` to `end` of this frame, drawn texel for pixel, inside `clip`.
  void DrawExactly(Texture& texture, size_t run, size_t end, const PixelRect& clip);
  // The quads from `run` to `end`, turned ones by hand.
  void DrawTurned(Texture& texture, size_t run, size_t end, const PixelRect& clip);
  bool DrawWholeByHand(SDL_Surface* target, SDL_Texture* handle, const SDL_Vertex* quad,
                       const PixelRect& clip, const PixelRect& solid);
  SDL_Surface* HandTarget(SDL_Texture* handle, const SDL_Vertex* quad) const;

 private:
  struct TexelCopy {
    SDL_Rect from, to;
  };

  SDL_Renderer* Get() const { return _canvas.Get(); }
  std::optional<TexelCopy> TexelsOf(SDL_Texture* handle, const SDL_Vertex* quad) const;
  bool CopyTexels(SDL_Texture* handle, const SDL_Vertex* quad, const PixelRect& clip);
  template <class CanHand, class ByHand>
  void DrawQuads(SDL_Texture* handle, size_t run, size_t end, const PixelRect& clip, CanHand canHand,
                 ByHand byHand);
  SDL_Surface* BlendTarget(SDL_Texture* handle) const;
  SDL_Surface* TriangleTarget(SDL_Texture* handle) const;
  bool IsTurned(size_t at) const;
  bool BlendTurnedByHand(SDL_Surface* target, SDL_Texture* handle, size_t at, const PixelRect& clip);
  static bool IsWholePicture(SDL_Texture* handle, const SDL_Vertex* quad);
  bool CopiesSolid(SDL_Texture* handle, const SDL_Vertex* quad, const PixelRect& solid) const;
  bool DrawSolidApart(SDL_Texture* handle, const SDL_Vertex* quad, const PixelRect& clip,
                      const PixelRect& solid);
  bool CanReadTarget(SDL_Texture* handle, const SDL_Vertex* quad) const;
  bool BlendOnTarget(SDL_Texture* handle, const SDL_Vertex* quad, const PixelRect& clip,
                     const PixelRect& solid);
  bool BlendByHand(SDL_Surface* target, SDL_Texture* handle, const SDL_Vertex* quad, const PixelRect& clip,
                   const PixelRect& solid);
  static void BlendPart(const void* texels, int pitch, const PixelRect& placed, const PixelRect& area,
                        SDL_Color tint, const PixelRect& solid, PixelRows to);

  Canvas& _canvas;
  const std::vector<SDL_Vertex>& _vertices;
};

}  // namespace Engine::Sdl
