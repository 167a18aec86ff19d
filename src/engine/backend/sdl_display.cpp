#include <SDL.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <glm/common.hpp>
#include <optional>
#include <span>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/display.h"
#include "engine/render/blend.h"
#include "engine/render/damage.h"
#include "engine/runtime.h"
#include "engine/scene/stage.h"
#include "engine/ui/input.h"

namespace Engine {
namespace {

template <class T>
T* Checked(T* created, const char* what) {
  return created ? created
                 : throw std::runtime_error(fmt::format("Cannot create {}: {}", what, SDL_GetError()));
}

bool HasGpu() {
  return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"}, &Files::Exists);
}

void Unpremultiply(std::span<uint32_t> pixels) {
  uint32_t neighbour = 0xffffff;
  for (uint32_t& pixel : pixels) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0) {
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

// Keeps the renderer that made the texture alive.
struct DestroyTexture {
  std::shared_ptr<SDL_Renderer> renderer;
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

class Renderer : public PixelLender {
 public:
  // `format` is that of the pixels drawn on, and `pixels` gives them where they can be reached.
  Renderer(std::shared_ptr<SDL_Renderer> renderer, Uint32 format, std::function<SDL_Surface*()> pixels)
      : _renderer(std::move(renderer)), _format(format), _pixels(std::move(pixels)) {
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // The software renderer knows only the stock blend modes.
    if (SDL_SetRenderDrawBlendMode(Get(), premultiplied) == 0) _blend = premultiplied;
    SDL_SetRenderDrawBlendMode(Get(), _blend);
    SDL_RendererInfo info{};
    _isSoftware = SDL_GetRendererInfo(Get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  }

  SDL_Renderer* Get() const { return _renderer.get(); }
  bool IsSoftware() const { return _isSoftware; }

  // In software a picture is drawn straight into its texture's pixels, which stay locked until it is
  // first drawn.
  Loan Lend(int width, int height) override {
    if (!_isSoftware) return {};
    SDL_Texture* created =
        SDL_CreateTexture(Get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!created) return {};
    const std::shared_ptr<SDL_Texture> texture(created, DestroyTexture{_renderer});
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(created, nullptr, &pixels, &pitch) != 0) return {};
    if (pitch != width * 4) {
      SDL_UnlockTexture(created);
      return {};
    }
    std::fill_n(static_cast<uint32_t*>(pixels), static_cast<size_t>(width) * height, 0u);
    return {static_cast<uint32_t*>(pixels), texture};
  }

  // Paints all of the frame afresh.
  void DrawWhole(const DrawList& list, Vec2 pixels) {
    const PixelRect window = WindowOf(pixels);
    const DrawList& drawn = AsDrawn(list);
    if (_isSoftware) Compare(drawn, pixels);
    Convert(list);
    Paint(list.batches, window, window, 0);
    SDL_RenderFlush(Get());
    if (_isSoftware) Keep(list, pixels);
    EndFrame(pixels);
  }

  // Paints over the last frame only what differs from it, and says where.
  std::vector<PixelRect> DrawChanges(const DrawList& list, Vec2 pixels) {
    const PixelRect window = WindowOf(pixels);
    const DrawList& drawn = AsDrawn(list);
    const Damage damage = Compare(drawn, pixels);
    Convert(list);
    // What has stayed the same under the changes for two frames is kept as one picture, so that a
    // change above it costs a copy and what is drawn over it.
    if (!_base && _isSoftware && _steady >= MinimumBase && !damage.rects.empty()) {
      BuildBase(list.batches, window, _steady);
    } else {
      for (const PixelRect& rect : _patches) PatchBase(list.batches, rect, window);
    }
    std::vector<PixelRect> painted = damage.rects;
    for (PixelRect& rect : painted) {
      if (_isSoftware) {
        rect = PaintThrough(list.batches, rect, window);
        continue;
      }
      if (_base) {
        SDL_RenderSetClipRect(Get(), ToSdl(rect));
        SDL_RenderCopy(Get(), _base.get(), ToSdl(rect), ToSdl(rect));
      }
      Paint(list.batches, rect, window, _base ? _baseTriangles : 0);
    }
    SDL_RenderFlush(Get());
    Keep(list, pixels);
    EndFrame(pixels);
    return painted;
  }

  // After the window lost what it showed.
  void Forget() {
    _shown.reset();
    _base.reset();
    _prescaled.clear();
  }

 private:
  // Fewer triangles than this are cheaper drawn than copied.
  static constexpr size_t MinimumBase = 4;
  // How far above the base all but a few of so many drawn frames keep their changes before it is laid
  // higher: so many, or as many as are drawn over so long a time where they come slowly (a popup whose
  // motion keeps to the slow ticks draws about 20 a second, and its base would stay under its card for
  // the first seconds).
  static constexpr size_t RiseMargin = 16;
  static constexpr size_t RiseAfterFrames = 60, RiseAfterFewest = 20;
  static constexpr double RiseAfterSeconds = 1.5;
  // Of those frames, how many may change below it: something low that moves now and then (the book's
  // slow sway on the home screen, under icons that change more often; a countdown under a popup's dim,
  // once a second) would otherwise end up under the base, and be painted into it again from the bottom
  // up at each move.
  static constexpr size_t RiseKeepsBelow = 2;
  static constexpr size_t Quad = 6;
  // In pixels: a changed rectangle grows over a smaller picture painted whole that reaches out of it.
  static constexpr int64_t LargestGrowth = 96 * 96;
  // In pixels on the window: smaller stretched pictures cost little to scale again.
  static constexpr float MinimumPrescaled = 64 * 64;
  // Frames drawn: kept while drawn now and then, as a cloud that moves on the slow ticks is, for as long
  // as a popup's motion goes on over its panel. Scaled again at each of its moves, it cost more than
  // all the rest of its frame.
  static constexpr uint64_t PrescaledFrames = 16;

  static PixelRect WindowOf(Vec2 pixels) { return {0, 0, Saturate(pixels.x), Saturate(pixels.y)}; }

  // What differs from the last frame, and whether the base still lies below it.
  Damage Compare(const DrawList& list, Vec2 pixels) {
    Damage damage{{WindowOf(pixels)}, 0};
    if (_shown) ForgetGone();
    if (_shown && _shownPixels == pixels) {
      damage = LooksAlike(*_shown, list) ? Damage{{}, list.vertices.size() / 3}
                                         : FindDamage(*_shown, list, pixels);
    }
    size_t still = damage.unchanged;
    _patches.clear();
    if (_base && damage.unchanged < _baseTriangles) {
      // A change in place under the base (a countdown under a popup's dim) is painted into it.
      const std::optional<ChangesBelow> below = FindChangesBelow(*_shown, list, _baseTriangles, pixels);
      if (below) {
        _patches = below->rects;
        still = _baseTriangles + below->unchangedAbove;
      } else {
        DropBase();
      }
    }
    _steady = std::min(std::exchange(_unchanged, still), still);
    _still = still;
    // Before this frame's corners are converted: dropped later, the base left a frame painted unlike a
    // whole redraw. The large pictures it looks for are read at the last frame's corners, where the
    // still frames it counts had them.
    RaiseBase(list.batches);
    return damage;
  }

  // A base laid while something low moved (the home screen's drift before a popup covered it) would
  // have every later change paint all that lies above it again. Where nearly all frames have kept well
  // above it for a while, it is laid again under them; the few that change lower (a countdown under the dim)
  // are painted into it. A large picture painted whole between the base and the changes (a popup's card,
  // under which the base was laid while it opened) is scaled and painted again for every changed
  // rectangle, so a rise past one is worth it however small.
  void RaiseBase(std::span<const DrawList::Batch> batches) {
    if (!_base) {
      _heads.clear();
      return;
    }
    // Without a running game (a picture drawn offscreen), by frames alone.
    const GameTime* time = GameTime::Find();
    const double now = time ? time->real : 0;
    if (_heads.empty()) _headsSince = now;
    _heads.push_back(_still);
    const bool slow = _heads.size() >= RiseAfterFewest && now - _headsSince >= RiseAfterSeconds;
    if (_heads.size() < RiseAfterFrames && !slow) return;
    const size_t lowest = std::ranges::min(_heads);
    std::ranges::nth_element(_heads, _heads.begin() + RiseKeepsBelow);
    size_t level = _heads[RiseKeepsBelow];
    _heads.clear();
    if (level < _baseTriangles + RiseMargin) {
      // Past such a picture only where every frame kept above it: one that changes under the base now and
      // then is painted into it, which costs more than it saves.
      if (lowest <= _baseTriangles || !HoldsLargeWhole(batches, _baseTriangles, lowest)) return;
      level = lowest;
    }
    DropBase();
    _steady = level;
  }

  // Whether the triangles from `from` to `to` hold a picture painted whole that is too large for a
  // changed rectangle to grow over.
  bool HoldsLargeWhole(std::span<const DrawList::Batch> batches, size_t from, size_t to) const {
    const size_t first = from * 3, last = std::min(to * 3, _vertices.size());
    for (const DrawList::Batch& batch : batches) {
      if (batch.first >= last) break;
      if (!batch.texture || batch.first + batch.count <= first) continue;
      const size_t begin = std::max(batch.first, first), end = std::min(batch.first + batch.count, last);
      for (size_t at = begin; at < end; at += Quad) {
        if (CutOf(batch, at, end) == Cut::Whole &&
            BoundsOf(at, std::min(Quad, end - at)).Area() > LargestGrowth)
          return true;
      }
    }
    return false;
  }

  // In software the corners go on whole pixels (see Convert), so a slow sway changes what is shown only
  // in the frames in which it moves by a pixel.
  bool LooksAlike(const DrawList& shown, const DrawList& list) const {
    if (!_isSoftware || shown.vertices.size() != list.vertices.size() ||
        shown.batches.size() != list.batches.size()) {
      return false;
    }
    for (size_t i = 0; i < list.batches.size(); ++i) {
      const DrawList::Batch &a = shown.batches[i], &b = list.batches[i];
      if (a.texture != b.texture || a.first != b.first || a.count != b.count || ClipOf(a) != ClipOf(b))
        return false;
    }
    return std::ranges::equal(shown.vertices, list.vertices, [](const Vertex& a, const Vertex& b) {
      return a.color == b.color && a.uv == b.uv && glm::round(a.position) == glm::round(b.position);
    });
  }

  // In software the corners go on whole pixels (see Convert), and frames are compared as drawn: a slow
  // turn or sway that moves a picture by less than a pixel changes nothing, even in a frame in which
  // something else moved. Like the frame kept, it only names its pictures.
  const DrawList& AsDrawn(const DrawList& list) {
    if (!_isSoftware) return list;
    _drawn.batches.clear();
    for (const DrawList::Batch& batch : list.batches) {
      _drawn.batches.push_back(
          {{std::shared_ptr<Texture>(), batch.texture.get()}, batch.clip, batch.first, batch.count});
    }
    _drawn.vertices = list.vertices;
    for (Vertex& vertex : _drawn.vertices) vertex.position = glm::round(vertex.position);
    return _drawn;
  }

  // The last frame is kept to be compared with the next, as drawn (`AsDrawn`), so that it only names its
  // pictures: one that nothing draws any more goes at once, not when the next frame is shown.
  void Keep(const DrawList& list, Vec2 pixels) {
    if (!_shown) _shown.emplace();
    std::swap(*_shown, _drawn);
    _shownTextures.clear();
    for (const DrawList::Batch& batch : list.batches) _shownTextures.push_back(batch.texture);
    _shownPixels = pixels;
  }

  // A picture of the last frame that is gone may have left its address to a new one, which must not
  // be taken for it.
  void ForgetGone() {
    static Texture gone;
    for (size_t i = 0; i < _shownTextures.size(); ++i) {
      if (_shown->batches[i].texture && _shownTextures[i].expired())
        _shown->batches[i].texture = {std::shared_ptr<Texture>(), &gone};
    }
  }

  bool IsStraight() const { return _blend == SDL_BLENDMODE_BLEND; }

  void Convert(const DrawList& list) {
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

  // Paints the triangles from `firstTriangle` on inside the rectangle; from the first, over black.
  void Paint(std::span<const DrawList::Batch> batches, const PixelRect& rect, const PixelRect& window,
             size_t firstTriangle, bool wholeQuads = false) {
    if (firstTriangle == 0 && !CoversFirst(batches, rect)) {
      SDL_SetRenderDrawColor(Get(), 0, 0, 0, 255);
      SDL_RenderSetClipRect(Get(), ToSdl(rect));
      // Unlike a clear, a fill keeps inside the clip.
      SDL_SetRenderDrawBlendMode(Get(), SDL_BLENDMODE_NONE);
      SDL_RenderFillRect(Get(), ToSdl(rect));
      SDL_SetRenderDrawBlendMode(Get(), _blend);
    }
    const size_t firstVertex = firstTriangle * 3;
    for (const DrawList::Batch& batch : batches) {
      if (batch.first + batch.count <= firstVertex) continue;
      const size_t first = std::max(batch.first, firstVertex), count = batch.first + batch.count - first;
      // Only a picture can be cut wrongly: fills keep to the rectangle.
      const bool whole = wholeQuads && batch.texture;
      const PixelRect exact = ClipOf(batch).Intersection(rect);
      const PixelRect clip = whole ? ClipOf(batch).Intersection(window) : exact;
      if (clip.IsEmpty() ||
          (rect != window && BoundsOf(first, count).Intersection(clip).Intersection(rect).IsEmpty()))
        continue;
      if (batch.texture) Upload(*batch.texture, IsOpaque(batch));
      SDL_Texture* texture = batch.texture ? Handle(*batch.texture) : nullptr;
      if (!texture || (!whole && !_isSoftware)) {
        SDL_RenderSetClipRect(Get(), ToSdl(exact));
        SDL_RenderGeometry(Get(), texture, &_vertices[first], static_cast<int>(count), nullptr, 0);
        continue;
      }
      ForEachRun(batch, first, count, rect, [&](size_t run, size_t end, Cut cut) {
        if (cut == Cut::Prescaled) {
          for (size_t at = run; at < end; at += Quad) DrawPrescaled(batch, at, exact);
          return;
        }
        if (cut == Cut::Exactly) return DrawExactly(*batch.texture, run, end, exact);
        DrawTurned(*batch.texture, run, end, whole && cut == Cut::Whole ? clip : exact);
      });
    }
  }

  // Whether the frame starts with an opaque picture over all of the rectangle (the scenery), which then
  // leaves nothing of the black under it to show: SDL fills a window's worth about as slowly as it
  // copies one.
  bool CoversFirst(std::span<const DrawList::Batch> batches, const PixelRect& rect) const {
    if (!_isSoftware || batches.empty() || batches[0].first != 0 || batches[0].count < Quad ||
        !IsOpaque(batches[0]) || ClipOf(batches[0]).Intersection(rect) != rect) {
      return false;
    }
    const QuadShape shape = ShapeOf(&_vertices[0], Quad);
    return shape.upright && shape.low.x <= static_cast<float>(rect.x) &&
           shape.low.y <= static_cast<float>(rect.y) &&
           shape.high.x >= static_cast<float>(rect.x + rect.width) &&
           shape.high.y >= static_cast<float>(rect.y + rect.height);
  }

  // Pictures drawn texel for pixel, by hand where they can be.
  void DrawExactly(Texture& texture, size_t run, size_t end, const PixelRect& clip) {
    SDL_Texture* handle = Handle(texture);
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
  struct TexelCopy {
    SDL_Rect from, to;
  };
  std::optional<TexelCopy> TexelsOf(SDL_Texture* handle, const SDL_Vertex* quad) const {
    int width = 0, height = 0;
    if (!_isSoftware || SDL_QueryTexture(handle, nullptr, nullptr, &width, &height) != 0) return std::nullopt;
    const QuadShape shape = ShapeOf(quad, Quad);
    const float x = shape.uvLow.x * static_cast<float>(width), y = shape.uvLow.y * static_cast<float>(height);
    if (!shape.upright || std::abs(x - std::round(x)) > 0.01f || std::abs(y - std::round(y)) > 0.01f)
      return std::nullopt;
    const PixelRect placed = shape.Placed();
    return TexelCopy{{Saturate(std::round(x)), Saturate(std::round(y)), placed.width, placed.height},
                     {placed.x, placed.y, placed.width, placed.height}};
  }

  // A copy of the rectangle of texels, which SDL clips in whole pixels. False where there is none.
  bool CopyTexels(SDL_Texture* handle, const SDL_Vertex* quad, const PixelRect& clip) {
    const std::optional<TexelCopy> copy = TexelsOf(handle, quad);
    if (!copy) return false;
    const SDL_Color tint = quad[0].color;
    SDL_SetTextureColorMod(handle, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(handle, tint.a);
    SDL_RenderSetClipRect(Get(), ToSdl(clip));
    SDL_RenderCopy(Get(), handle, &copy->from, &copy->to);
    return true;
  }

  // A whole picture drawn texel for pixel: blended by hand on the window's pixels (`target`), else with
  // its solid middle copied, else blended by hand on the picture SDL draws on. False where SDL has to.
  bool DrawWholeByHand(SDL_Surface* target, SDL_Texture* handle, const SDL_Vertex* quad,
                       const PixelRect& clip, const PixelRect& solid) {
    return (target && BlendByHand(target, handle, quad, clip, solid)) ||
           (CopiesSolid(handle, quad, solid) && DrawSolidApart(handle, quad, clip, solid)) ||
           (CanReadTarget(handle, quad) && BlendOnTarget(handle, quad, clip, solid));
  }

  // Turned pictures (a flying coin), by hand: the software renderer draws their triangles through its
  // generic path, at about 20 ns a pixel. Upright ones it draws as scaled rectangles, which are left to it.
  void DrawTurned(Texture& texture, size_t run, size_t end, const PixelRect& clip) {
    SDL_Texture* handle = Handle(texture);
    SDL_Surface* target = TriangleTarget(handle);
    DrawQuads(
        handle, run, end, clip, [&](size_t at) { return target && IsTurned(run, end, at); },
        [&](size_t at) { return BlendTurnedByHand(target, handle, at, clip); });
  }

  // Draws the quads of a run in their order: by hand those that `canHand(at)` and `byHand(at)` draws, the
  // rest by SDL, each stretch of them in one call as before.
  template <class CanHand, class ByHand>
  void DrawQuads(SDL_Texture* handle, size_t run, size_t end, const PixelRect& clip, CanHand canHand,
                 ByHand byHand) {
    size_t drawn = run;
    const auto drawUpTo = [&](size_t stop) {
      if (stop <= drawn) return;
      SDL_RenderSetClipRect(Get(), ToSdl(clip));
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
  SDL_Surface* BlendTarget(SDL_Texture* handle) const {
    if (!_isSoftware || _blend != SDL_BLENDMODE_BLEND || !_pixels || SDL_GetRenderTarget(Get()))
      return nullptr;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    if (SDL_GetTextureBlendMode(handle, &mode) != 0 || mode != SDL_BLENDMODE_BLEND) return nullptr;
    SDL_Surface* surface = _pixels();
    const bool plain = surface && !SDL_MUSTLOCK(surface) && surface->pixels &&
                       (surface->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                        surface->format->format == SDL_PIXELFORMAT_RGB888);
    return plain ? surface : nullptr;
  }

  // The window's pixels, where turned pictures can be blended on them by hand as the software renderer
  // blends its triangles.
  SDL_Surface* TriangleTarget(SDL_Texture* handle) const {
    SDL_Surface* target = BlendTarget(handle);
    if (!target) return nullptr;
    float scaleX = 0, scaleY = 0;
    SDL_RenderGetScale(Get(), &scaleX, &scaleY);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(Get(), &viewport);
    return scaleX == 1 && scaleY == 1 && viewport.x == 0 && viewport.y == 0 ? target : nullptr;
  }

  // A quad of one colour whose triangles SDL draws as triangles: none has an upright or level edge,
  // and none shares a corner with a triangle next to it in the run, which SDL could pair it with.
  bool IsTurned(size_t run, size_t end, size_t at) const {
    const SDL_Vertex* quad = &_vertices[at];
    for (size_t i = 1; i < Quad; ++i) {
      if (std::memcmp(&quad[i].color, &quad[0].color, sizeof(SDL_Color)) != 0) return false;
    }
    for (size_t triangle = 0; triangle < Quad; triangle += 3) {
      for (size_t i = triangle; i < triangle + 3; ++i) {
        for (size_t j = i + 1; j < triangle + 3; ++j) {
          if (quad[i].position.x == quad[j].position.x || quad[i].position.y == quad[j].position.y)
            return false;
        }
      }
    }
    const auto shares = [&](size_t from) {
      for (size_t i = from; i < from + 3; ++i) {
        for (size_t j = at; j < at + Quad; ++j) {
          if (_vertices[i].position.x == _vertices[j].position.x &&
              _vertices[i].position.y == _vertices[j].position.y) {
            return true;
          }
        }
      }
      return false;
    };
    return !(at > run && shares(at - 3)) && !(at + Quad + 3 <= end && shares(at + Quad));
  }

  // False when the picture's pixels cannot be read. A triangle too large to be summed as SDL does is
  // left to it.
  bool BlendTurnedByHand(SDL_Surface* target, SDL_Texture* handle, size_t at, const PixelRect& clip) {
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
      SDL_RenderSetClipRect(Get(), ToSdl(clip));
      SDL_RenderGeometry(Get(), handle, &_vertices[triangle], 3, nullptr, 0);
      SDL_RenderFlush(Get());
    }
    SDL_UnlockTexture(handle);
    return true;
  }

  // The pixels on which a quad of a whole picture drawn texel for pixel can be blended by hand, in a
  // fraction of the time: the software renderer blends a picture's own alpha one pixel at a time, and
  // has no fast path at all for its alpha times another.
  SDL_Surface* HandTarget(SDL_Texture* handle, const SDL_Vertex* quad) const {
    SDL_Surface* target = BlendTarget(handle);
    return target && IsWholePicture(handle, quad) ? target : nullptr;
  }

  // Upright, of one colour, the whole picture texel for pixel.
  static bool IsWholePicture(SDL_Texture* handle, const SDL_Vertex* quad) {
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
  bool CopiesSolid(SDL_Texture* handle, const SDL_Vertex* quad, const PixelRect& solid) const {
    static constexpr int64_t MinimumSolid = 32 * 32;
    const SDL_Color tint = quad[0].color;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    return _isSoftware && IsStraight() && solid.Area() >= MinimumSolid &&
           (tint.r & tint.g & tint.b & tint.a) == 255 && SDL_GetTextureBlendMode(handle, &mode) == 0 &&
           mode == SDL_BLENDMODE_BLEND;
  }

  // A whole picture drawn texel for pixel at full tint: its solid middle copied, the rest around it blended.
  bool DrawSolidApart(SDL_Texture* handle, const SDL_Vertex* quad, const PixelRect& clip,
                      const PixelRect& solid) {
    const QuadShape shape = ShapeOf(quad, Quad);
    const PixelRect placed = shape.Placed();
    const PixelRect shown = placed.Intersection(clip),
                    middle = PixelRect{placed.x + solid.x, placed.y + solid.y, solid.width, solid.height}
                                 .Intersection(shown);
    if (middle.IsEmpty()) return false;
    SDL_RenderSetClipRect(Get(), ToSdl(clip));
    const auto copy = [&](const PixelRect& part) {
      const SDL_Rect from{part.x - placed.x, part.y - placed.y, part.width, part.height};
      SDL_RenderCopy(Get(), handle, &from, ToSdl(part));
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

  // In pixels: a smaller picture costs little for SDL to blend, a larger one a large copy.
  static constexpr float MinimumReadBack = 128 * 128, MaximumReadBack = 512 * 512;

  // Whether a large picture can be blended by hand on what SDL drew on the picture it draws on (the kept
  // one).
  bool CanReadTarget(SDL_Texture* handle, const SDL_Vertex* quad) const {
    const QuadShape shape = ShapeOf(quad, Quad);
    const float area = (shape.high.x - shape.low.x) * (shape.high.y - shape.low.y);
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    float scaleX = 0, scaleY = 0;
    SDL_RenderGetScale(Get(), &scaleX, &scaleY);
    // The hand blending reads and writes packed 32-bit pixels, with or without alpha.
    const bool packed = _format == SDL_PIXELFORMAT_ARGB8888 || _format == SDL_PIXELFORMAT_RGB888;
    return _isSoftware && IsStraight() && packed && area >= MinimumReadBack && area <= MaximumReadBack &&
           SDL_GetRenderTarget(Get()) && scaleX == 1 && scaleY == 1 &&
           SDL_GetTextureBlendMode(handle, &mode) == 0 && mode == SDL_BLENDMODE_BLEND;
  }

  // SDL blends a picture onto the pictures it draws on at several nanoseconds a pixel where it is partly
  // clear, so that the board's translucent panel took a millisecond each time the kept picture was laid.
  // A large one is blended by hand over a copy of what lies under it, which is then written back: the
  // two copies take a fraction of that. False, with nothing drawn, where that cannot be done or would
  // not pay.
  bool BlendOnTarget(SDL_Texture* handle, const SDL_Vertex* quad, const PixelRect& clip,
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
    const bool read = SDL_RenderReadPixels(Get(), ToSdl(area), _format, under.get(), area.width * 4) == 0;
    if (read) {
      BlendPart(texels, pitch, placed, area, quad[0].color, solid,
                {under.get(), static_cast<size_t>(area.width), _format == SDL_PIXELFORMAT_ARGB8888});
    }
    SDL_UnlockTexture(handle);
    return read && SDL_UpdateTexture(target, ToSdl(area), under.get(), area.width * 4) == 0;
  }

  // False when the picture's pixels cannot be read.
  bool BlendByHand(SDL_Surface* target, SDL_Texture* handle, const SDL_Vertex* quad, const PixelRect& clip,
                   const PixelRect& solid) {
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
  static void BlendPart(const void* texels, int pitch, const PixelRect& placed, const PixelRect& area,
                        SDL_Color tint, const PixelRect& solid, PixelRows to) {
    const size_t stride = static_cast<size_t>(pitch) / 4;
    const auto* from = static_cast<const uint32_t*>(texels) +
                       static_cast<size_t>(area.y - placed.y) * stride +
                       static_cast<size_t>(area.x - placed.x);
    Blend(from, stride, to, area.width, area.height, {tint.r, tint.g, tint.b, tint.a},
          {solid.x - (area.x - placed.x), solid.y - (area.y - placed.y), solid.width, solid.height});
  }

  // How a run of quads may be cut at a rectangle: a quad drawn texel for pixel exactly; a scaled one has to
  // be painted whole, unless it is drawn from a texture scaled beforehand. Triangles whose corners differ
  // in colour (a list's faded edge) are never taken for a rectangle, and SDL works out each of their
  // pixels alike wherever the clip cuts them.
  enum class Cut { Exactly, Whole, Prescaled, Graded };

  struct QuadShape {
    SDL_FPoint low, high, uvLow, uvHigh;
    // Two triangles over one upright rectangle, all of one colour.
    bool upright = false;

    PixelRect Placed() const {
      return {Saturate(low.x), Saturate(low.y), Saturate(high.x - low.x), Saturate(high.y - low.y)};
    }
  };

  QuadShape ShapeOf(size_t at, size_t end) const { return ShapeOf(&_vertices[at], std::min(Quad, end - at)); }

  static QuadShape ShapeOf(const SDL_Vertex* quad, size_t n) {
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
      const bool left = v.position.x == shape.low.x, top = v.position.y == shape.low.y;
      shape.upright = (left || v.position.x == shape.high.x) && (top || v.position.y == shape.high.y) &&
                      v.tex_coord.x == (left ? shape.uvLow.x : shape.uvHigh.x) &&
                      v.tex_coord.y == (top ? shape.uvLow.y : shape.uvHigh.y) && v.color.r == color.r &&
                      v.color.g == color.g && v.color.b == color.b && v.color.a == color.a;
    }
    return shape;
  }

  Cut CutOf(const DrawList::Batch& batch, size_t at, size_t end) const {
    const Vec2 texels = batch.texture->Size();
    const QuadShape shape = ShapeOf(at, end);
    const float width = shape.high.x - shape.low.x, height = shape.high.y - shape.low.y;
    if (std::abs(width - (shape.uvHigh.x - shape.uvLow.x) * texels.x) <= 0.01f &&
        std::abs(height - (shape.uvHigh.y - shape.uvLow.y) * texels.y) <= 0.01f) {
      return Cut::Exactly;
    }
    // Larger than half the window (the scenery), it would not be kept.
    const bool large = width * height >= MinimumPrescaled && width * height <= _prescaledArea;
    if (_isSoftware && shape.upright && large) return Cut::Prescaled;
    return IsGraded(at, end) ? Cut::Graded : Cut::Whole;
  }

  // Every triangle of the quad has corners of more than one colour.
  bool IsGraded(size_t at, size_t end) const {
    const size_t stop = std::min(at + Quad, end);
    if (stop - at < 3) return false;
    for (size_t triangle = at; triangle + 3 <= stop; triangle += 3) {
      const SDL_Color& first = _vertices[triangle].color;
      if (std::memcmp(&first, &_vertices[triangle + 1].color, sizeof(SDL_Color)) == 0 &&
          std::memcmp(&first, &_vertices[triangle + 2].color, sizeof(SDL_Color)) == 0) {
        return false;
      }
    }
    return true;
  }

  // The software renderer scales all of a stretched picture again whenever it draws any part of it, so a
  // large one (a popup's panel) is scaled once into a texture of its size on the window, and drawn from
  // there texel for pixel, cut exactly, by a whole redraw and a partial one alike.
  void DrawPrescaled(const DrawList::Batch& batch, size_t at, const PixelRect& clip) {
    const QuadShape shape = ShapeOf(at, at + Quad);
    const Vec2 texels = batch.texture->Size();
    const int left = Saturate(std::round(shape.uvLow.x * texels.x)),
              top = Saturate(std::round(shape.uvLow.y * texels.y));
    const SDL_Rect area{left, top, Saturate(std::round(shape.uvHigh.x * texels.x)) - left,
                        Saturate(std::round(shape.uvHigh.y * texels.y)) - top};
    const int width = Saturate(shape.high.x - shape.low.x), height = Saturate(shape.high.y - shape.low.y);
    auto found = std::ranges::find_if(_prescaled, [&](const Prescaled& p) {
      return p.source.lock() == batch.texture && p.area.x == area.x && p.area.y == area.y &&
             p.area.w == area.w && p.area.h == area.h && p.width == width && p.height == height;
    });
    if (found == _prescaled.end()) {
      SDL_Texture* source = Handle(*batch.texture);
      SDL_Texture* scaled =
          SDL_CreateTexture(Get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
      if (!scaled) {
        SDL_RenderSetClipRect(Get(), ToSdl(clip));
        SDL_RenderGeometry(Get(), source, &_vertices[at], static_cast<int>(Quad), nullptr, 0);
        return;
      }
      SDL_BlendMode blend = _blend;
      SDL_GetTextureBlendMode(source, &blend);
      SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
      SDL_SetTextureColorMod(source, 255, 255, 255);
      SDL_SetTextureAlphaMod(source, 255);
      SDL_Texture* target = SDL_GetRenderTarget(Get());
      SDL_SetRenderTarget(Get(), scaled);
      SDL_RenderCopy(Get(), source, &area, nullptr);
      PixelRect solid;
      scaled = Readable(scaled, width, height, solid);
      SDL_SetRenderTarget(Get(), target);
      SDL_SetTextureBlendMode(source, blend);
      SDL_SetTextureScaleMode(scaled, SDL_ScaleModeLinear);
      _prescaled.push_back({batch.texture, area, width, height, {scaled, SDL_DestroyTexture}, 0, 0, solid});
      found = _prescaled.end() - 1;
    }
    found->lastUsed = _frames;
    if (_layingBase) found->base = _baseLaid;
    SDL_SetTextureBlendMode(found->texture.get(), IsOpaque(batch) ? SDL_BLENDMODE_NONE : _blend);
    std::array<SDL_Vertex, Quad> quad;
    for (size_t i = 0; i < Quad; ++i) {
      quad[i] = _vertices[at + i];
      quad[i].tex_coord = {quad[i].position.x == shape.low.x ? 0.f : 1.f,
                           quad[i].position.y == shape.low.y ? 0.f : 1.f};
    }
    if (DrawWholeByHand(HandTarget(found->texture.get(), quad.data()), found->texture.get(), quad.data(),
                        clip, found->solid)) {
      return;
    }
    SDL_RenderSetClipRect(Get(), ToSdl(clip));
    SDL_RenderGeometry(Get(), found->texture.get(), quad.data(), static_cast<int>(Quad), nullptr, 0);
  }

  // In software, the picture drawn on `scaled` (the render target) moved into a texture whose pixels
  // can be read, for blending by hand, with its solid middle; else `scaled` itself.
  SDL_Texture* Readable(SDL_Texture* scaled, int width, int height, PixelRect& solid) {
    if (!_isSoftware) return scaled;
    SDL_Texture* readable =
        SDL_CreateTexture(Get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!readable) return scaled;
    // Read straight into the new texture's pixels: a copy between would cost a block as large again.
    void* texels = nullptr;
    int pitch = 0;
    const bool read = SDL_LockTexture(readable, nullptr, &texels, &pitch) == 0 &&
                      SDL_RenderReadPixels(Get(), nullptr, SDL_PIXELFORMAT_ARGB8888, texels, pitch) == 0;
    if (read)
      solid =
          SolidMiddle(static_cast<const uint32_t*>(texels), static_cast<size_t>(pitch) / 4, width, height);
    if (texels) SDL_UnlockTexture(readable);
    if (!read) {
      SDL_DestroyTexture(readable);
      return scaled;
    }
    SDL_DestroyTexture(scaled);
    return readable;
  }

  // Drops the scaled pictures that were not drawn in the last frames or whose picture is gone, and the
  // oldest past half a window's worth. Those the base is made of are kept as long as it stands, up to a
  // window's worth more: a change under it (a row of the board sliding down) paints them again, and
  // scaling the board's panel again took a millisecond.
  void EndFrame(Vec2 pixels) {
    ++_frames;
    _spareBase.reset();
    std::ranges::sort(_prescaled, std::greater(), &Prescaled::lastUsed);
    double budget = _prescaledArea = pixels.x * pixels.y / 2, underBase = 2 * budget;
    std::erase_if(_prescaled, [&](Prescaled& p) {
      if (p.source.expired()) return true;
      const double area = static_cast<double>(p.width) * p.height;
      if (_base && p.base == _baseLaid && (underBase -= area) >= 0) {
        p.lastUsed = _frames;
        return false;
      }
      budget -= area;
      return budget < 0 || _frames - p.lastUsed > PrescaledFrames;
    });
  }

  // Runs of the quads of a picture that reach into the rectangle, in pairs of triangles as a whole redraw
  // sends them, cut alike: `visit(first, end, cut)`.
  template <class Visit>
  void ForEachRun(const DrawList::Batch& batch, size_t first, size_t count, const PixelRect& rect,
                  Visit visit) const {
    const auto reaches = [&](size_t at, size_t end) {
      return !BoundsOf(at, std::min(Quad, end - at)).Intersection(rect).IsEmpty();
    };
    for (size_t run = first, end = first + count; run < end;) {
      if (!reaches(run, end)) {
        run += Quad;
        continue;
      }
      const Cut cut = CutOf(batch, run, end);
      size_t stop = run;
      while (stop < end && reaches(stop, end) && CutOf(batch, stop, end) == cut) stop += Quad;
      stop = std::min(stop, end);
      visit(run, stop, cut);
      run = stop;
    }
  }

  // The bounds of each scaled picture painted whole that would reach out of the rectangle:
  // `visit(painted)`.
  template <class Visit>
  void ForEachSpill(std::span<const DrawList::Batch> batches, const PixelRect& rect, const PixelRect& window,
                    size_t firstTriangle, Visit visit) const {
    const size_t firstVertex = firstTriangle * 3;
    for (const DrawList::Batch& batch : batches) {
      if (!batch.texture || batch.first + batch.count <= firstVertex) continue;
      const size_t first = std::max(batch.first, firstVertex), count = batch.first + batch.count - first;
      const PixelRect clip = ClipOf(batch).Intersection(window);
      if (clip.IsEmpty() || BoundsOf(first, count).Intersection(clip).Intersection(rect).IsEmpty()) continue;
      ForEachRun(batch, first, count, rect, [&](size_t run, size_t end, Cut cut) {
        if (cut != Cut::Whole) return;
        for (size_t at = run; at < end; at += Quad) {
          const PixelRect painted = BoundsOf(at, std::min(Quad, end - at)).Intersection(clip);
          if (painted.Intersection(rect) != painted) visit(painted);
        }
      });
    }
  }

  bool Spills(std::span<const DrawList::Batch> batches, const PixelRect& rect, const PixelRect& window,
              size_t firstTriangle) const {
    bool spills = false;
    ForEachSpill(batches, rect, window, firstTriangle, [&](const PixelRect&) { spills = true; });
    return spills;
  }

  // A small scaled picture that reaches out of the rectangle (a sparkle, a coin on its way) would have
  // all of the rectangle painted on the scratch picture and copied back; the rectangle is grown over it
  // instead, which paints a few pixels that did not change. Says whether a larger one still spills.
  struct Grown {
    PixelRect rect;
    bool spills = false;
  };
  Grown GrownOverSpills(std::span<const DrawList::Batch> batches, PixelRect rect, const PixelRect& window,
                        size_t firstTriangle) const {
    for (int pass = 0; pass < 4; ++pass) {
      PixelRect grown = rect;
      bool spills = false;
      ForEachSpill(batches, rect, window, firstTriangle, [&](const PixelRect& painted) {
        if (painted.Area() <= LargestGrowth) {
          grown = grown.Union(painted);
        } else {
          spills = true;
        }
      });
      // Where nothing grew, every picture that reached out was a large one.
      if (grown == rect) return {rect, spills};
      rect = grown;
    }
    return {rect, Spills(batches, rect, window, firstTriangle)};
  }

  // A picture of the window to paint on out of sight; false when none can be made.
  bool UseScratch(const PixelRect& window) {
    if (_scratch && _scratchSize == std::pair(window.width, window.height)) return true;
    SDL_Texture* scratch = CreatePicture(window);
    if (!scratch) return false;
    _scratch = {scratch, SDL_DestroyTexture};
    _scratchSize = {window.width, window.height};
    SDL_SetTextureBlendMode(scratch, SDL_BLENDMODE_NONE);
    return true;
  }

  // The software renderer blits a stretched quad that a clip cuts with a rounding of its own, and so may
  // leave out a narrow cut of it. Every quad that reaches into the rectangle is painted whole, on a
  // scratch picture whose rectangle is then copied where one would reach out of it: the pixels of a
  // whole redraw. Gives the rectangle painted, grown over small pictures that reached out of it.
  PixelRect PaintThrough(std::span<const DrawList::Batch> batches, const PixelRect& changed,
                         const PixelRect& window) {
    const size_t firstTriangle = _base ? _baseTriangles : 0;
    const auto [rect, spills] = GrownOverSpills(batches, changed, window, firstTriangle);
    if (spills && !UseScratch(window)) return rect;
    if (spills) SDL_SetRenderTarget(Get(), _scratch.get());
    if (_base) {
      SDL_RenderSetClipRect(Get(), ToSdl(rect));
      SDL_RenderCopy(Get(), _base.get(), ToSdl(rect), ToSdl(rect));
    }
    Paint(batches, rect, window, firstTriangle, /*wholeQuads=*/true);
    if (!spills) return rect;
    SDL_SetRenderTarget(Get(), nullptr);
    SDL_RenderSetClipRect(Get(), ToSdl(rect));
    SDL_RenderCopy(Get(), _scratch.get(), ToSdl(rect), ToSdl(rect));
    return rect;
  }

  // Paints the base again inside the rectangle, whole quads and all, as PaintThrough does.
  void PatchBase(std::span<const DrawList::Batch> batches, const PixelRect& rect, const PixelRect& window) {
    if (!_base) return;
    if (!UseScratch(window)) {
      _base.reset();
      return;
    }
    std::vector<DrawList::Batch> below;
    for (const DrawList::Batch& batch : batches) {
      if (batch.first >= _baseTriangles * 3) break;
      below.push_back(batch);
      below.back().count = std::min(batch.count, _baseTriangles * 3 - batch.first);
    }
    SDL_SetRenderTarget(Get(), _scratch.get());
    _layingBase = true;
    Paint(below, rect, window, 0, /*wholeQuads=*/true);
    _layingBase = false;
    SDL_SetRenderTarget(Get(), _base.get());
    SDL_RenderSetClipRect(Get(), ToSdl(rect));
    SDL_RenderCopy(Get(), _scratch.get(), ToSdl(rect), ToSdl(rect));
    SDL_SetRenderTarget(Get(), nullptr);
  }

  // A base laid again in the frame that dropped the last one paints over all of that one's pixels, and
  // so spares making a picture of the window (2 MiB to clear and fault in) each time.
  void DropBase() { _spareBase = std::exchange(_base, {nullptr, SDL_DestroyTexture}); }

  void BuildBase(const std::vector<DrawList::Batch>& batches, const PixelRect& window, size_t triangles) {
    int width = 0, height = 0;
    if (_spareBase) SDL_QueryTexture(_spareBase.get(), nullptr, nullptr, &width, &height);
    const bool fits = width == PictureWidth(window) && height == window.height;
    SDL_Texture* base = fits ? _spareBase.release() : CreatePicture(window);
    if (!base) return;
    _base = {base, SDL_DestroyTexture};
    SDL_SetTextureBlendMode(base, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(Get(), base);
    // Only what lies below the first changing triangle.
    std::vector<DrawList::Batch> below;
    for (const DrawList::Batch& batch : batches) {
      if (batch.first >= triangles * 3) break;
      below.push_back(batch);
      below.back().count = std::min(batch.count, triangles * 3 - batch.first);
    }
    ++_baseLaid;
    _layingBase = true;
    Paint(below, window, window, 0);
    _layingBase = false;
    SDL_SetRenderTarget(Get(), nullptr);
    _baseTriangles = triangles;
  }

  // A picture of the window to paint on and copy from. SDL copies rows whose pitch is a multiple of 16
  // bytes with stores that bypass the cache, so the blending that follows reads them back from memory
  // (a copy took ten times as long); a width past such a pitch keeps the copies in the cache.
  static int PictureWidth(const PixelRect& window) {
    return window.width % 4 == 0 ? window.width + 1 : window.width;
  }
  SDL_Texture* CreatePicture(const PixelRect& window) {
    return SDL_CreateTexture(Get(), _format, SDL_TEXTUREACCESS_TARGET, PictureWidth(window), window.height);
  }

  const SDL_Rect* ToSdl(const PixelRect& rect) {
    _rects[_nextRect ^= 1] = {rect.x, rect.y, rect.width, rect.height};
    return &_rects[_nextRect];
  }

  PixelRect BoundsOf(size_t first, size_t count) const {
    if (count == 0) return {};
    SDL_FPoint low = _vertices[first].position, high = low;
    for (size_t i = first + 1; i < first + count; ++i) {
      low = {std::min(low.x, _vertices[i].position.x), std::min(low.y, _vertices[i].position.y)};
      high = {std::max(high.x, _vertices[i].position.x), std::max(high.y, _vertices[i].position.y)};
    }
    const int left = Saturate(std::floor(low.x)) - 1, top = Saturate(std::floor(low.y)) - 1;
    return {left, top, Saturate(std::ceil(high.x)) + 1 - left, Saturate(std::ceil(high.y)) + 1 - top};
  }

  // Where nothing shows through, copying is exact and several times cheaper than blending.
  bool IsOpaque(const DrawList::Batch& batch) const {
    if (!batch.texture || !batch.texture->opaque) return false;
    for (size_t i = batch.first; i < batch.first + batch.count; ++i) {
      if (_vertices[i].color.a != 255) return false;
    }
    return true;
  }

  void Upload(Texture& texture, bool opaque) {
    SDL_SetTextureBlendMode(Handle(texture), opaque ? SDL_BLENDMODE_NONE : _blend);
  }

  SDL_Texture* Handle(Texture& texture) {
    if (!texture.handle) {
      Bitmap& bitmap = texture.bitmap;
      const std::span<uint32_t> pixels = bitmap.Pixels();
      texture.opaque = std::ranges::all_of(pixels, [](uint32_t pixel) { return pixel >> 24 == 255; });
      texture.solid = texture.opaque ? PixelRect{0, 0, bitmap.width, bitmap.height}
                                     : SolidMiddle(pixels.data(), static_cast<size_t>(bitmap.width),
                                                   bitmap.width, bitmap.height);
      if (IsStraight()) Unpremultiply(pixels);
      const DestroyTexture* lender = std::get_deleter<DestroyTexture>(bitmap.Lease());
      std::shared_ptr<SDL_Texture> handle;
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
      texture.handle = std::move(handle);
      bitmap.Drop();
    }
    return static_cast<SDL_Texture*>(texture.handle.get());
  }

  std::shared_ptr<SDL_Renderer> _renderer;
  Uint32 _format;
  std::function<SDL_Surface*()> _pixels;
  bool _isSoftware = false;
  SDL_BlendMode _blend = SDL_BLENDMODE_BLEND;
  std::vector<SDL_Vertex> _vertices;
  std::array<SDL_Rect, 2> _rects{};
  int _nextRect = 0;
  std::optional<DrawList> _shown;
  // Of each batch of `_shown`.
  std::vector<std::weak_ptr<Texture>> _shownTextures;
  // This frame's list with its corners where they are drawn.
  DrawList _drawn;
  Vec2 _shownPixels{};
  // Triangles at the bottom of this frame that have not changed since the last.
  size_t _still = 0;
  // Triangles at the bottom that have not changed since the last frame, and since the one before.
  size_t _unchanged = 0;
  size_t _steady = 0;
  // How many triangles the base holds.
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> _base{nullptr, SDL_DestroyTexture};
  // Only until the frame ends.
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> _spareBase{nullptr, SDL_DestroyTexture};
  size_t _baseTriangles = 0;
  // How many triangles at the bottom stayed the same, in the frames drawn since the base was laid.
  std::vector<size_t> _heads;
  double _headsSince = 0;
  // Where this frame's changes under the base lie.
  std::vector<PixelRect> _patches;
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> _scratch{nullptr, SDL_DestroyTexture};
  std::pair<int, int> _scratchSize;
  struct Prescaled {
    // Not held: a picture that is gone is never taken for another at its address.
    std::weak_ptr<Texture> source;
    SDL_Rect area;
    int width, height;
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture;
    uint64_t lastUsed;
    // The base it was last painted into.
    uint64_t base;
    PixelRect solid;
  };
  std::vector<Prescaled> _prescaled;
  float _prescaledArea = 0;
  uint64_t _frames = 0;
  // Counts the bases laid, from 1; while one is painted, what is scaled for it is marked as its own.
  uint64_t _baseLaid = 0;
  bool _layingBase = false;
};

SDL_Surface* SurfaceOver(Bitmap& bitmap) {
  return Checked(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.Pixels().data(), bitmap.width, bitmap.height, 32,
                                                    bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888),
                 "a surface");
}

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

  const Bitmap& DrawChanges(const DrawList& list) override {
    _renderer.DrawChanges(list, Size());
    return *_frame;
  }

 private:
  Vec2 Size() const { return {_frame->width, _frame->height}; }

  static std::shared_ptr<SDL_Renderer> RendererOver(const std::shared_ptr<Bitmap>& frame,
                                                    SDL_Surface* surface) {
    return {Checked(SDL_CreateSoftwareRenderer(surface), "a renderer"),
            [frame, surface](SDL_Renderer* renderer) {
              SDL_DestroyRenderer(renderer);
              SDL_FreeSurface(surface);
            }};
  }

  std::shared_ptr<Bitmap> _frame;
  SDL_Surface* _surface;
  Renderer _renderer;
};

class Window : public IWindow {
 public:
  Window(const std::string& title, std::string iconKey)
      : _window(CreateWindow(title)),
        _renderer({Checked(SDL_CreateRenderer(_window, -1, SDL_RENDERER_PRESENTVSYNC), "a renderer"),
                   [window = _window](SDL_Renderer* renderer) {
                     SDL_DestroyRenderer(renderer);
                     SDL_DestroyWindow(window);
                   }},
                  SDL_GetWindowPixelFormat(_window),
                  [window = _window] { return SDL_GetWindowSurface(window); }),
        _iconKey(std::move(iconKey)) {}

  void Run(Runtime& runtime) override {
    using Clock = std::chrono::steady_clock;
    // Longer stalls slow the game down rather than make it jump.
    constexpr float LongestFrame = 0.1f;
    // A screen that has been still this long is stepped less often; any event ends the doze at once.
    constexpr auto DozeAfter = std::chrono::seconds(1);
    // Changes further apart than this (a countdown's seconds) are no motion, and let the screen doze.
    constexpr auto MotionGap = std::chrono::milliseconds(250);

    Device& device = Device::Get();
    DisposableBag subscriptions;
    subscriptions +=
        device.clipboardChanged.Subscribe([](const std::string& s) { SDL_SetClipboardText(s.c_str()); });
    subscriptions += device.urlOpened.Subscribe([](const std::string& url) { SDL_OpenURL(url.c_str()); });
    bool dozed = false;
    for (Clock::time_point previous = Clock::now(), lastActive = previous, lastPaint = previous; !_closed;) {
      const Clock::time_point start = Clock::now();
      Measure();
      bool input = false;
      for (SDL_Event event; SDL_PollEvent(&event); lastActive = start, input = true) Handle(event, runtime);
      // Hidden, nothing animates or draws until the player comes back. Without focus, nothing moves
      // either, but what the window shows is painted again whenever it has lost it (another window
      // moved over it and away, or it was shown again): the player may well be looking at it.
      if (_hidden || !device.focused) {
        if (!_hidden && std::exchange(_repaint, false)) {
          if (const DrawList* changes = runtime.PaintChanges(_viewport)) {
            Present(*changes);
            // What is still to be rasterised comes in over the next frames.
            _repaint = true;
            continue;
          }
        }
        if (SDL_Event event; !_closed && SDL_WaitEvent(&event)) Handle(event, runtime);
        previous = lastActive = Clock::now();
        continue;
      }
      const float longest = std::exchange(dozed, false) ? DozeLongestFrame : LongestFrame;
      runtime.Step(std::min(std::chrono::duration<float>(start - previous).count(), longest));
      previous = start;
      if (const DrawList* changes = runtime.PaintChanges(_viewport)) {
        Present(*changes);
        if (!std::exchange(_hasIcon, true)) SetIcon();
        if (start - std::exchange(lastPaint, start) < MotionGap) lastActive = start;
      }
      const bool fast = Stage::Get().TakeFastChange() || input;
      if (start - lastActive > DozeAfter) {
        SDL_WaitEventTimeout(nullptr, UntilDozeEnds());
        dozed = true;
        continue;
      }
      const int rate = device.targetFrameRate > 0 ? device.targetFrameRate : 60;
      const auto next = start + std::chrono::microseconds(1'000'000 / rate);
      if (fast) {
        std::this_thread::sleep_until(next);
        continue;
      }
      // Nothing but slow motion moved: the frames until its next tick would have nothing to show.
      // Any event wakes the loop at once.
      const auto tick = std::max(next, start + UntilSlowMotionTick());
      const auto wait = std::chrono::ceil<std::chrono::milliseconds>(tick - Clock::now());
      if (wait.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count()));
    }
  }

  // A dozing screen wakes a little past the wall clock's quarter seconds: a countdown to a whole second
  // then turns on time, and what waits on a still screen starts within a quarter of one.
  static constexpr auto DozeStep = std::chrono::milliseconds(250);
  static constexpr float DozeLongestFrame = 0.3f;
  static int UntilDozeEnds() {
    const auto sinceStep = std::chrono::system_clock::now().time_since_epoch() % DozeStep;
    const auto wait =
        std::chrono::ceil<std::chrono::milliseconds>(DozeStep - sinceStep) + std::chrono::milliseconds(1);
    return static_cast<int>(wait.count());
  }

  // On the wall clock, a little past the boundary so that the step there is on the tick; of those ticks,
  // the next on which one of the slow motions poses.
  static std::chrono::microseconds UntilSlowMotionTick() {
    const double rate = Stage::SlowMotionRate / Stage::Get().SlowMotionEvery();
    const double now = Time::Now() * rate;
    const double ticks = std::floor(now) + 1 - now;
    const double seconds = Time::Scale() > 0 ? ticks / rate / Time::Scale() + 0.001 : 1 / rate;
    return std::chrono::microseconds(static_cast<int64_t>(std::min(seconds, 0.2) * 1e6));
  }

  void Present(const DrawList& list) override {
    // In software the window keeps its pixels, so only the changes are painted and sent; a GPU's
    // back buffer is gone after every present.
    if (!_renderer.IsSoftware()) {
      _renderer.DrawWhole(list, _viewport.pixels);
      SDL_RenderPresent(_renderer.Get());
      return;
    }
    const std::vector<PixelRect> damage = _renderer.DrawChanges(list, _viewport.pixels);
    if (damage.empty()) return;
    _rects.clear();
    for (const PixelRect& rect : damage) _rects.push_back({rect.x, rect.y, rect.width, rect.height});
    SDL_UpdateWindowSurfaceRects(_window, _rects.data(), static_cast<int>(_rects.size()));
  }

 private:
  static SDL_Window* CreateWindow(const std::string& title) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // With no display to be found, SDL falls back on a driver that shows nothing.
    const bool hasDisplay =
        SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    if (!hasDisplay || SDL_Init(SDL_INIT_VIDEO) != 0 ||
        (!SDL_getenv("SDL_VIDEODRIVER") && SDL_GetCurrentVideoDriver() == std::string_view("offscreen"))) {
      throw std::runtime_error("Cannot open a window: no display is available");
    }
    // Emulated OpenGL takes five times the CPU of SDL's own software renderer, and twice the memory.
    if (!HasGpu() && !SDL_getenv("SDL_RENDER_DRIVER") &&
        SDL_GetCurrentVideoDriver() == std::string_view("x11")) {
      SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_Rect screen{0, 0, 540, 960};
    SDL_GetDisplayUsableBounds(0, &screen);
    const int height = std::min(screen.h * 9 / 10, screen.w * 16 / 9) / 16 * 16;
    SDL_Window* window =
        Checked(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 height * 9 / 16, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                "a window");
    SDL_SetWindowMinimumSize(window, 180, 320);
    return window;
  }

  void SetIcon() {
    Bitmap icon = Rasterizer::Get().DrawSprite(Sprite::Art(_iconKey), 96, 96, 1);
    Unpremultiply(icon.Pixels());
    SDL_Surface* surface = SurfaceOver(icon);
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
  }

  void Measure() {
    int width = 0, height = 0, points = 0;
    SDL_GetRendererOutputSize(_renderer.Get(), &width, &height);
    SDL_GetWindowSize(_window, &points, nullptr);
    const Vec2 pixels(std::max(width, 1), std::max(height, 1));
    if (std::exchange(_viewport.pixels, pixels) != pixels) {
      _renderer.Forget();
      Stage::Get().Invalidate(false);
      _repaint = true;
    }
    _pixelsPerPoint = pixels.x / static_cast<float>(std::max(points, 1));
  }

  Vec2 ToWorld(int x, int y) const { return _viewport.ToWorld(Vec2(x, y) * _pixelsPerPoint); }

  // SDL reports the first finger as a mouse, which is all the game needs.
  void Handle(const SDL_Event& event, Runtime& runtime) {
    Input& input = Input::Get();
    switch (event.type) {
      case SDL_QUIT:
        _closed = true;
        break;
      case SDL_MOUSEMOTION:
        input.PushMove(ToWorld(event.motion.x, event.motion.y), event.motion.which == SDL_TOUCH_MOUSEID);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        (input.*(event.button.state == SDL_PRESSED ? &Input::PushPress : &Input::PushRelease))(
            ToWorld(event.button.x, event.button.y), event.button.which == SDL_TOUCH_MOUSEID);
        break;
      case SDL_MOUSEWHEEL:
        input.PushWheel(event.wheel.preciseY);
        break;
      case SDL_TEXTINPUT:
        input.textTyped.OnNext(event.text.text);
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_BACKSPACE) input.backspacePressed.OnNext();
        if (event.key.keysym.sym == SDLK_RETURN) input.enterPressed.OnNext();
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) runtime.SetFocus(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) runtime.SetFocus(false);
        // The window's pixels are gone: all of it is painted again, not only what changed.
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) _renderer.Forget();
        if (event.window.event == SDL_WINDOWEVENT_HIDDEN || event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
          _hidden = true;
        }
        if (event.window.event == SDL_WINDOWEVENT_SHOWN || event.window.event == SDL_WINDOWEVENT_RESTORED ||
            event.window.event == SDL_WINDOWEVENT_EXPOSED) {
          _hidden = false;
          _repaint = true;
        }
        Stage::Get().Invalidate(false);
        break;
    }
  }

  SDL_Window* _window;
  Renderer _renderer;
  std::vector<SDL_Rect> _rects;
  std::string _iconKey;
  Viewport _viewport;
  float _pixelsPerPoint = 1;
  bool _hasIcon = false;
  bool _hidden = false;
  // Painted again though it has no focus.
  bool _repaint = false;
  bool _closed = false;
};

}  // namespace

std::unique_ptr<IWindow> OpenWindow(const std::string& title, const std::string& iconKey) {
  return std::make_unique<Window>(title, iconKey);
}

void ShowStopReason(const std::string& title, const std::string& reason) {
  // Standard error is all a terminal needs, and is all there is without a desktop.
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), reason.c_str(), nullptr);
}

std::unique_ptr<IOffscreen> CreateOffscreen(Vec2 pixels) {
  return std::make_unique<Offscreen>(Saturate(pixels.x), Saturate(pixels.y));
}

}  // namespace Engine
