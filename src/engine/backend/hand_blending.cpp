#include "engine/backend/hand_blending.h"

#include <cmath>
#include <cstring>

namespace Engine::Sdl {
namespace {

// In pixels: a smaller picture costs little for SDL to blend, a larger one a large copy.
constexpr float MinimumReadBack = 128 * 128, MaximumReadBack = 512 * 512;

}  // namespace

// Pictures drawn texel for pixel, by hand where they can be.
void HandBlender::DrawExactly(Texture& texture, size_t run, size_t end, const PixelRect& clip) {
  SDL_Texture* handle = _canvas.Handle(texture);
  SDL_Surface* target = BlendTarget(handle);
  const auto byHand = [&](const SDL_Vertex* quad) {
    return IsWholePicture(handle, quad) &&
           (target || CopiesSolid(handle, quad, texture.solid) || CanReadTarget(handle, quad));
  };
  DrawQuads(
      handle, run, end, clip,
      [&](size_t at) { return byHand(&_vertices[at]) || TexelsOf(handle, &_vertices[at]); },
      [&](size_t at) {
        const SDL_Vertex* quad = &_vertices[at];
        return byHand(quad) ? DrawWholeByHand(target, handle, quad, clip, texture.solid)
                            : CopyTexels(handle, quad, clip);
      });
}

// Where a part of a picture drawn texel for pixel from whole texels (a side that the window cuts off) is
// copied from, and to: SDL takes a triangle's texels at a rounding of its own, which a clip can move by
// one, and a change painted under the kept picture then came out unlike a whole redraw.
std::optional<HandBlender::TexelCopy> HandBlender::TexelsOf(SDL_Texture* handle,
                                                            const SDL_Vertex* quad) const {
  int width = 0, height = 0;
  if (!_canvas.IsSoftware() || SDL_QueryTexture(handle, nullptr, nullptr, &width, &height) != 0)
    return std::nullopt;
  const QuadShape shape = ShapeOf(quad, Quad);
  const float x = shape.uvLow.x * static_cast<float>(width), y = shape.uvLow.y * static_cast<float>(height);
  if (!shape.upright || std::abs(x - std::round(x)) > 0.01f || std::abs(y - std::round(y)) > 0.01f)
    return std::nullopt;
  const PixelRect placed = shape.Placed();
  return TexelCopy{{Saturate(std::round(x)), Saturate(std::round(y)), placed.width, placed.height},
                   {placed.x, placed.y, placed.width, placed.height}};
}

// A copy of the rectangle of texels, which SDL clips in whole pixels. False where there is none.
bool HandBlender::CopyTexels(SDL_Texture* handle, const SDL_Vertex* quad, const PixelRect& clip) {
  const std::optional<TexelCopy> copy = TexelsOf(handle, quad);
  if (!copy) return false;
  const SDL_Color tint = quad[0].color;
  SDL_SetTextureColorMod(handle, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(handle, tint.a);
  SDL_RenderSetClipRect(Get(), _canvas.ToSdl(clip));
  SDL_RenderCopy(Get(), handle, &copy->from, &copy->to);
  return true;
}

// A whole picture drawn texel for pixel: blended by hand on the window's pixels (`target`), else with
// its solid middle copied, else blended by hand on the picture SDL draws on. False where SDL has to.
bool HandBlender::DrawWholeByHand(SDL_Surface* target, SDL_Texture* handle, const SDL_Vertex* quad,
                                  const PixelRect& clip, const PixelRect& solid) {
  return (target && BlendByHand(target, handle, quad, clip, solid)) ||
         (CopiesSolid(handle, quad, solid) && DrawSolidApart(handle, quad, clip, solid)) ||
         (CanReadTarget(handle, quad) && BlendOnTarget(handle, quad, clip, solid));
}

// Turned pictures (a flying coin), by hand: the software renderer draws their triangles through its
// generic path, at about 20 ns a pixel. Upright ones it draws as scaled rectangles, which are left to it.
void HandBlender::DrawTurned(Texture& texture, size_t run, size_t end, const PixelRect& clip) {
  SDL_Texture* handle = _canvas.Handle(texture);
  SDL_Surface* target = TriangleTarget(handle);
  DrawQuads(
      handle, run, end, clip, [&](size_t at) { return target && IsTurned(at); },
      [&](size_t at) { return BlendTurnedByHand(target, handle, at, clip); });
}

// Draws the quads of a run in their order: by hand those that `canHand(at)` and `byHand(at)` draws, the
// rest by SDL, each stretch of them in one call as before.
template <class CanHand, class ByHand>
void HandBlender::DrawQuads(SDL_Texture* handle, size_t run, size_t end, const PixelRect& clip,
                            CanHand canHand, ByHand byHand) {
  size_t drawn = run;
  const auto drawUpTo = [&](size_t stop) {
    if (stop <= drawn) return;
    SDL_RenderSetClipRect(Get(), _canvas.ToSdl(clip));
    SDL_RenderGeometry(Get(), handle, &_vertices[drawn], static_cast<int>(stop - drawn), nullptr, 0);
  };
  for (size_t at = run; at + Quad <= end; at += Quad) {
    if (!canHand(at)) continue;
    drawUpTo(at);
    drawn = at;
    if (byHand(at)) drawn = at + Quad;
  }
  drawUpTo(end);
}

// The window's pixels, where a blended picture can be written on them in place as packed 32-bit pixels.
SDL_Surface* HandBlender::BlendTarget(SDL_Texture* handle) const {
  if (!_canvas.IsSoftware() || _canvas.Blend() != SDL_BLENDMODE_BLEND || !_canvas.ReachesPixels() ||
      SDL_GetRenderTarget(Get()))
    return nullptr;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  if (SDL_GetTextureBlendMode(handle, &mode) != 0 || mode != SDL_BLENDMODE_BLEND) return nullptr;
  SDL_Surface* surface = _canvas.Pixels();
  const bool plain = surface && !SDL_MUSTLOCK(surface) && surface->pixels &&
                     (surface->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                      surface->format->format == SDL_PIXELFORMAT_RGB888);
  return plain ? surface : nullptr;
}

// The window's pixels, where turned pictures can be blended on them by hand as the software renderer
// blends its triangles.
SDL_Surface* HandBlender::TriangleTarget(SDL_Texture* handle) const {
  SDL_Surface* target = BlendTarget(handle);
  if (!target) return nullptr;
  float scaleX = 0, scaleY = 0;
  SDL_RenderGetScale(Get(), &scaleX, &scaleY);
  SDL_Rect viewport{};
  SDL_RenderGetViewport(Get(), &viewport);
  return scaleX == 1 && scaleY == 1 && viewport.x == 0 && viewport.y == 0 ? target : nullptr;
}

// A quad of one colour whose triangles SDL draws as triangles: none has an upright or level edge, so
// SDL cannot pair it with a neighbour in the run into a rectangle either (the pieces of a large turned
// picture share their corners).
bool HandBlender::IsTurned(size_t at) const {
  const SDL_Vertex* quad = &_vertices[at];
  for (size_t i = 1; i < Quad; ++i) {
    if (std::memcmp(&quad[i].color, &quad[0].color, sizeof(SDL_Color)) != 0) return false;
  }
  return HasNoUprightOrLevelEdge(quad, Quad);
}

// False when the picture's pixels cannot be read. A triangle too large to be summed as SDL does is
// left to it.
bool HandBlender::BlendTurnedByHand(SDL_Surface* target, SDL_Texture* handle, size_t at,
                                    const PixelRect& clip) {
  void* texels = nullptr;
  int pitch = 0, width = 0, height = 0;
  if (SDL_QueryTexture(handle, nullptr, nullptr, &width, &height) != 0 ||
      SDL_LockTexture(handle, nullptr, &texels, &pitch) != 0) {
    return false;
  }
  SDL_RenderFlush(Get());
  const PixelRect area = clip.Intersection({0, 0, target->w, target->h});
  const Texels from{static_cast<const uint32_t*>(texels), static_cast<size_t>(pitch) / 4, width, height};
  const PixelRows to{static_cast<uint32_t*>(target->pixels), static_cast<size_t>(target->pitch) / 4,
                     target->format->format == SDL_PIXELFORMAT_ARGB8888};
  const SDL_Color tint = _vertices[at].color;
  for (size_t triangle = at; triangle < at + Quad; triangle += 3) {
    std::array<TriangleCorner, 3> corners{};
    for (size_t i = 0; i < 3; ++i) {
      const SDL_Vertex& v = _vertices[triangle + i];
      // As SDL takes them: truncated, the texels of a float product.
      corners[i] = {static_cast<int>(v.position.x), static_cast<int>(v.position.y),
                    static_cast<int>(v.tex_coord.x * static_cast<float>(width)),
                    static_cast<int>(v.tex_coord.y * static_cast<float>(height))};
    }
    if (BlendTriangle(from, to, area, corners, {tint.r, tint.g, tint.b, tint.a})) {
      continue;
    }
    SDL_RenderSetClipRect(Get(), _canvas.ToSdl(clip));
    SDL_RenderGeometry(Get(), handle, &_vertices[triangle], 3, nullptr, 0);
    SDL_RenderFlush(Get());
  }
  SDL_UnlockTexture(handle);
  return true;
}

// The pixels on which a quad of a whole picture drawn texel for pixel can be blended by hand, in a
// fraction of the time: the software renderer blends a picture's own alpha one pixel at a time, and
// has no fast path at all for its alpha times another.
SDL_Surface* HandBlender::HandTarget(SDL_Texture* handle, const SDL_Vertex* quad) const {
  SDL_Surface* target = BlendTarget(handle);
  return target && IsWholePicture(handle, quad) ? target : nullptr;
}

// Upright, of one colour, the whole picture texel for pixel.
bool HandBlender::IsWholePicture(SDL_Texture* handle, const SDL_Vertex* quad) {
  int width = 0, height = 0;
  if (SDL_QueryTexture(handle, nullptr, nullptr, &width, &height) != 0) return false;
  const QuadShape shape = ShapeOf(quad, Quad);
  return shape.upright && shape.uvLow.x == 0 && shape.uvLow.y == 0 && shape.uvHigh.x == 1 &&
         shape.uvHigh.y == 1 && shape.high.x - shape.low.x == static_cast<float>(width) &&
         shape.high.y - shape.low.y == static_cast<float>(height);
}

// Where the pixels cannot be reached (on the kept picture), SDL blends, one pixel at a time, even
// where a picture is opaque: at full tint its solid middle is copied instead, rows at once, which
// gives the same pixels. A small one is not worth the calls.
bool HandBlender::CopiesSolid(SDL_Texture* handle, const SDL_Vertex* quad, const PixelRect& solid) const {
  static constexpr int64_t MinimumSolid = 32 * 32;
  const SDL_Color tint = quad[0].color;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  return _canvas.IsSoftware() && _canvas.IsStraight() && solid.Area() >= MinimumSolid &&
         (tint.r & tint.g & tint.b & tint.a) == 255 && SDL_GetTextureBlendMode(handle, &mode) == 0 &&
         mode == SDL_BLENDMODE_BLEND;
}

// A whole picture drawn texel for pixel at full tint: its solid middle copied, the rest around it blended.
bool HandBlender::DrawSolidApart(SDL_Texture* handle, const SDL_Vertex* quad, const PixelRect& clip,
                                 const PixelRect& solid) {
  const QuadShape shape = ShapeOf(quad, Quad);
  const PixelRect placed = shape.Placed();
  const PixelRect shown = placed.Intersection(clip),
                  middle = PixelRect{placed.x + solid.x, placed.y + solid.y, solid.width, solid.height}
                               .Intersection(shown);
  if (middle.IsEmpty()) return false;
  SDL_RenderSetClipRect(Get(), _canvas.ToSdl(clip));
  const auto copy = [&](const PixelRect& part) {
    const SDL_Rect from{part.x - placed.x, part.y - placed.y, part.width, part.height};
    SDL_RenderCopy(Get(), handle, &from, _canvas.ToSdl(part));
  };
  // A copy takes the tint from the picture, which SDL leaves at the colour of its last triangles.
  SDL_SetTextureColorMod(handle, 255, 255, 255);
  SDL_SetTextureAlphaMod(handle, 255);
  SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_NONE);
  copy(middle);
  SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
  for (const PixelRect& part : shown.Around(middle)) {
    if (!part.IsEmpty()) copy(part);
  }
  return true;
}

// Whether a large picture can be blended by hand on what SDL drew on the picture it draws on (the kept
// one).
bool HandBlender::CanReadTarget(SDL_Texture* handle, const SDL_Vertex* quad) const {
  const QuadShape shape = ShapeOf(quad, Quad);
  const float area = (shape.high.x - shape.low.x) * (shape.high.y - shape.low.y);
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  float scaleX = 0, scaleY = 0;
  SDL_RenderGetScale(Get(), &scaleX, &scaleY);
  // The hand blending reads and writes packed 32-bit pixels, with or without alpha.
  const bool packed =
      _canvas.Format() == SDL_PIXELFORMAT_ARGB8888 || _canvas.Format() == SDL_PIXELFORMAT_RGB888;
  return _canvas.IsSoftware() && _canvas.IsStraight() && packed && area >= MinimumReadBack &&
         area <= MaximumReadBack && SDL_GetRenderTarget(Get()) && scaleX == 1 && scaleY == 1 &&
         SDL_GetTextureBlendMode(handle, &mode) == 0 && mode == SDL_BLENDMODE_BLEND;
}

// SDL blends a picture onto the pictures it draws on at several nanoseconds a pixel where it is partly
// clear, so that the board's translucent panel took a millisecond each time the kept picture was laid.
// A large one is blended by hand over a copy of what lies under it, which is then written back: the
// two copies take a fraction of that. False, with nothing drawn, where that cannot be done or would
// not pay.
bool HandBlender::BlendOnTarget(SDL_Texture* handle, const SDL_Vertex* quad, const PixelRect& clip,
                                const PixelRect& solid) {
  SDL_Texture* target = SDL_GetRenderTarget(Get());
  int targetWidth = 0, targetHeight = 0;
  if (SDL_QueryTexture(target, nullptr, nullptr, &targetWidth, &targetHeight) != 0) return false;
  const QuadShape shape = ShapeOf(quad, Quad);
  const PixelRect placed = shape.Placed();
  const PixelRect area = placed.Intersection(clip).Intersection({0, 0, targetWidth, targetHeight});
  if (area.IsEmpty()) return false;
  void* texels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(handle, nullptr, &texels, &pitch) != 0) return false;
  const std::unique_ptr<uint32_t[]> under(new uint32_t[static_cast<size_t>(area.Area())]);
  const bool read =
      SDL_RenderReadPixels(Get(), _canvas.ToSdl(area), _canvas.Format(), under.get(), area.width * 4) == 0;
  if (read) {
    BlendPart(texels, pitch, placed, area, quad[0].color, solid,
              {under.get(), static_cast<size_t>(area.width), _canvas.Format() == SDL_PIXELFORMAT_ARGB8888});
  }
  SDL_UnlockTexture(handle);
  return read && SDL_UpdateTexture(target, _canvas.ToSdl(area), under.get(), area.width * 4) == 0;
}

// False when the picture's pixels cannot be read.
bool HandBlender::BlendByHand(SDL_Surface* target, SDL_Texture* handle, const SDL_Vertex* quad,
                              const PixelRect& clip, const PixelRect& solid) {
  void* texels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(handle, nullptr, &texels, &pitch) != 0) return false;
  // What SDL was asked to draw before goes first.
  SDL_RenderFlush(Get());
  const QuadShape shape = ShapeOf(quad, Quad);
  const PixelRect placed = shape.Placed();
  const PixelRect area = placed.Intersection(clip).Intersection({0, 0, target->w, target->h});
  if (!area.IsEmpty()) {
    const size_t targetStride = static_cast<size_t>(target->pitch) / 4;
    auto* to = static_cast<uint32_t*>(target->pixels) + static_cast<size_t>(area.y) * targetStride +
               static_cast<size_t>(area.x);
    BlendPart(texels, pitch, placed, area, quad[0].color, solid,
              {to, targetStride, target->format->format == SDL_PIXELFORMAT_ARGB8888});
  }
  SDL_UnlockTexture(handle);
  return true;
}

// Blends what lies in `area` of a whole picture placed at `placed` (its texels locked, its solid middle
// counted from its corner) onto `to`, which starts at the area's first pixel.
void HandBlender::BlendPart(const void* texels, int pitch, const PixelRect& placed, const PixelRect& area,
                            SDL_Color tint, const PixelRect& solid, PixelRows to) {
  const size_t stride = static_cast<size_t>(pitch) / 4;
  const auto* from = static_cast<const uint32_t*>(texels) + static_cast<size_t>(area.y - placed.y) * stride +
                     static_cast<size_t>(area.x - placed.x);
  Blend(from, stride, to, area.width, area.height, {tint.r, tint.g, tint.b, tint.a},
        {solid.x - (area.x - placed.x), solid.y - (area.y - placed.y), solid.width, solid.height});
}

}  // namespace Engine::Sdl
