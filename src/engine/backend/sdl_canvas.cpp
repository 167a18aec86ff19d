/*
 * Turns the engine's vertices and bitmaps into what SDL draws, and measures quads for the code
 * that paints them. The constructor settles the blend mode, and Convert and Handle follow it, so
 * that vertex colours and texels are both premultiplied or both straight. Convert must run before
 * the methods that read the vertices by index. Handle makes a texture on first use and afterwards
 * returns the one it made.
 */
#include "engine/backend/sdl_canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/blend.h"

namespace Engine::Sdl {

// Divides the colours by alpha: 64 at alpha 128 becomes 64 * 255 / 128 = 127. A colour larger than
// its alpha would pass 255 and is capped, or it would spill into the next channel.
void Unpremultiply(std::span<uint32_t> pixels) {
  uint32_t neighbour = 0xffffff;
  for (uint32_t& pixel : pixels) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0) {
      // A clear pixel takes the colour of the pixel before it, white at the start, and keeps alpha
      // 0.
      pixel = neighbour;  // Keeps black out of the edges when the texture is scaled.
    } else if (alpha < 255) {
      const auto channel = [&](int shift) {
        return std::min((pixel >> shift & 255) * 255 / alpha, 255u) << shift;
      };
      pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
    neighbour = pixel & 0xffffff;
  }
}

// The surface uses the bitmap's own pixels without copying them, so the bitmap must outlive it.
SDL_Surface* SurfaceOver(Bitmap& bitmap) {
  return Checked(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.Pixels().data(), bitmap.width, bitmap.height, 32,
                                                    bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888),
                 "a surface");
}

// Finds the bounds in position and texture, then whether the quad is upright: each vertex on a
// corner of the bounds, with the texture's matching corner and the same colour. A mirrored picture
// is therefore not upright. Needs at least one vertex.
QuadShape ShapeOf(const SDL_Vertex* quad, size_t n) {
  QuadShape shape{quad[0].position, quad[0].position, quad[0].tex_coord, quad[0].tex_coord};
  for (size_t i = 1; i < n; ++i) {
    const SDL_Vertex& v = quad[i];
    shape.low = {std::min(shape.low.x, v.position.x), std::min(shape.low.y, v.position.y)};
    shape.high = {std::max(shape.high.x, v.position.x), std::max(shape.high.y, v.position.y)};
    shape.uvLow = {std::min(shape.uvLow.x, v.tex_coord.x), std::min(shape.uvLow.y, v.tex_coord.y)};
    shape.uvHigh = {std::max(shape.uvHigh.x, v.tex_coord.x), std::max(shape.uvHigh.y, v.tex_coord.y)};
  }
  shape.upright = n == Quad;
  const SDL_Color color = quad[0].color;
  for (size_t i = 0; shape.upright && i < n; ++i) {
    const SDL_Vertex& v = quad[i];
    // Exact comparison works because the bounds were taken from these same values.
    const bool left = v.position.x == shape.low.x, top = v.position.y == shape.low.y;
    shape.upright = (left || v.position.x == shape.high.x) && (top || v.position.y == shape.high.y) &&
                    v.tex_coord.x == (left ? shape.uvLow.x : shape.uvHigh.x) &&
                    v.tex_coord.y == (top ? shape.uvLow.y : shape.uvHigh.y) && v.color.r == color.r &&
                    v.color.g == color.g && v.color.b == color.b && v.color.a == color.a;
  }
  return shape;
}

// Compares the three pairs of corners of each triangle, exactly. Vertices left over after the last
// whole triangle are ignored, and fewer than three give false.
bool HasNoUprightOrLevelEdge(const SDL_Vertex* vertices, size_t n) {
  if (n < 3) return false;
  for (size_t triangle = 0; triangle + 3 <= n; triangle += 3) {
    for (size_t i = triangle; i < triangle + 3; ++i) {
      for (size_t j = i + 1; j < triangle + 3; ++j) {
        const SDL_FPoint &a = vertices[i].position, &b = vertices[j].position;
        if (a.x == b.x || a.y == b.y) return false;
      }
    }
  }
  return true;
}

Canvas::Canvas(std::shared_ptr<SDL_Renderer> renderer, Uint32 format, std::function<SDL_Surface*()> pixels)
    : _renderer(std::move(renderer)), _format(format), _pixels(std::move(pixels)) {
  const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // The software renderer knows only the stock blend modes.
  if (SDL_SetRenderDrawBlendMode(Get(), premultiplied) == 0) _blend = premultiplied;
  // Sets the mode that was kept, which is not the premultiplied one if the renderer refused that.
  SDL_SetRenderDrawBlendMode(Get(), _blend);
  SDL_RendererInfo info{};
  _isSoftware = SDL_GetRendererInfo(Get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// Rebuilds the vertices in the list's order, so a batch's `first` and `count` serve as indexes
// here too. For premultiplied blending a colour of 200 at alpha 128 becomes 200 * 128 / 255 = 100.
void Canvas::Convert(const DrawList& list) {
  _vertices.clear();
  for (const Vertex& vertex : list.vertices) {
    const auto [r, g, b, a] = vertex.color;
    const auto channel = [&](int value) {
      return static_cast<Uint8>(IsStraight() ? value : value * a / 255);
    };
    // The software renderer truncates a quad's corner and its size apart, which opens seams.
    const auto place = [&](float value) { return _isSoftware ? std::round(value) : value; };
    _vertices.push_back({{place(vertex.position.x), place(vertex.position.y)},
                         {channel(r), channel(g), channel(b), a},
                         {vertex.uv.x, vertex.uv.y}});
  }
}

PixelRect Canvas::BoundsOf(size_t first, size_t count) const {
  if (count == 0) return {};
  SDL_FPoint low = _vertices[first].position, high = low;
  for (size_t i = first + 1; i < first + count; ++i) {
    low = {std::min(low.x, _vertices[i].position.x), std::min(low.y, _vertices[i].position.y)};
    high = {std::max(high.x, _vertices[i].position.x), std::max(high.y, _vertices[i].position.y)};
  }
  // Rounds outward and adds a pixel on each side: from 10.4 to 20.2 gives left 9 and right 22, a
  // width of 13.
  const int left = Saturate(std::floor(low.x)) - 1, top = Saturate(std::floor(low.y)) - 1;
  return {left, top, Saturate(std::ceil(high.x)) + 1 - left, Saturate(std::ceil(high.y)) + 1 - top};
}

// Needs both an opaque texture, a flag that Handle works out, and full alpha at each vertex of the
// batch.
bool Canvas::IsOpaque(const DrawList::Batch& batch) const {
  if (!batch.texture || !batch.texture->opaque) return false;
  for (size_t i = batch.first; i < batch.first + batch.count; ++i) {
    if (_vertices[i].color.a != 255) return false;
  }
  return true;
}

SDL_Texture* Canvas::Handle(Texture& texture) {
  if (!texture.handle) {
    Bitmap& bitmap = texture.bitmap;
    const std::span<uint32_t> pixels = bitmap.Pixels();
    // Worked out now, while the pixels are at hand: the bitmap is dropped at the end.
    texture.opaque = std::ranges::all_of(pixels, [](uint32_t pixel) { return pixel >> 24 == 255; });
    texture.solid = texture.opaque ? PixelRect{0, 0, bitmap.width, bitmap.height}
                                   : SolidMiddle(pixels.data(), static_cast<size_t>(bitmap.width),
                                                 bitmap.width, bitmap.height);
    if (IsStraight()) Unpremultiply(pixels);
    const DestroyTexture* lender = std::get_deleter<DestroyTexture>(bitmap.Lease());
    std::shared_ptr<SDL_Texture> handle;
    // The pixels already lie in a locked texture of this renderer. Unlocking hands them over
    // without a copy, and sharing the lease keeps the texture alive after the bitmap is dropped.
    // One lent by another renderer cannot be drawn here and is copied below.
    if (lender && lender->renderer == _renderer) {
      handle = std::static_pointer_cast<SDL_Texture>(bitmap.Lease());
      SDL_UnlockTexture(handle.get());
    } else {
      // In software a streaming texture's pixels can be read in place, to be blended by hand.
      handle = {
          Checked(SDL_CreateTexture(Get(), SDL_PIXELFORMAT_ARGB8888,
                                    _isSoftware ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                    bitmap.width, bitmap.height),
                  "a texture"),
          DestroyTexture{_renderer}};
      SDL_UpdateTexture(handle.get(), nullptr, pixels.data(), bitmap.width * 4);
    }
    SDL_SetTextureBlendMode(handle.get(), _blend);
    SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
    // Stored before the bitmap is dropped; later calls find the handle and never touch the pixels
    // again.
    texture.handle = std::move(handle);
    bitmap.Drop();
  }
  return static_cast<SDL_Texture*>(texture.handle.get());
}

// SDL copies rows whose pitch is a multiple of 16 bytes with stores that bypass the cache, so the
// blending that follows reads them back from memory (a copy took ten times as long); a width past such a
// pitch keeps the copies in the cache.
int Canvas::PictureWidth(const PixelRect& window) {
  // A width of 1280 becomes 1281, while 1282 stays. Code that compares a picture's size with the
  // window must go through this, as KeptPicture::Lay does.
  return window.width % 4 == 0 ? window.width + 1 : window.width;
}

// May return null, which callers must check.
SDL_Texture* Canvas::CreatePicture(const PixelRect& window) {
  return SDL_CreateTexture(Get(), _format, SDL_TEXTUREACCESS_TARGET, PictureWidth(window), window.height);
}

}  // namespace Engine::Sdl
