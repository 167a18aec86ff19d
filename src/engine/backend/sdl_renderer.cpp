#include "engine/backend/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/game_time.h"

namespace Engine::Sdl {

Renderer::Renderer(std::shared_ptr<SDL_Renderer> renderer, Uint32 format,
                   std::function<SDL_Surface*()> pixels)
    : _canvas(std::move(renderer), format, std::move(pixels)),
      _vertices(_canvas.Vertices()),
      _hand(_canvas),
      _prescaled(_canvas, _hand),
      _scratch(_canvas),
      _base(_canvas),
      _shown(_canvas.IsSoftware()) {}

PixelLender::Loan Renderer::Lend(int width, int height) {
  if (!IsSoftware()) return {};
  SDL_Texture* created =
      SDL_CreateTexture(Get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (!created) return {};
  const std::shared_ptr<SDL_Texture> texture(created, DestroyTexture{_canvas.Shared()});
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

void Renderer::DrawWhole(const DrawList& list, Vec2 pixels) {
  const PixelRect window = WindowOf(pixels);
  const DrawList& drawn = _shown.AsDrawn(list);
  if (IsSoftware()) Compare(drawn, pixels);
  _canvas.Convert(list);
  Paint(list.batches, window, window, 0);
  SDL_RenderFlush(Get());
  if (IsSoftware()) _shown.Keep(list, pixels);
  EndFrame(pixels);
}

std::vector<PixelRect> Renderer::DrawChanges(const DrawList& list, Vec2 pixels) {
  const PixelRect window = WindowOf(pixels);
  const DrawList& drawn = _shown.AsDrawn(list);
  const Damage damage = Compare(drawn, pixels);
  _canvas.Convert(list);
  // What has stayed the same under the changes for two frames is kept as one picture, so that a
  // change above it costs a copy and what is drawn over it.
  if (!_base && IsSoftware() && _height.Steady() >= MinimumBase && !damage.rects.empty()) {
    _base.Lay(list.batches, window, _height.Steady(),
              [&](std::span<const DrawList::Batch> below) { Paint(below, window, window, 0); });
  } else {
    for (const PixelRect& rect : _base.Patches()) PatchBase(list.batches, rect, window);
  }
  std::vector<PixelRect> painted = damage.rects;
  for (PixelRect& rect : painted) {
    if (IsSoftware()) {
      rect = PaintThrough(list.batches, rect, window);
      continue;
    }
    if (_base) {
      SDL_RenderSetClipRect(Get(), _canvas.ToSdl(rect));
      SDL_RenderCopy(Get(), _base.Get(), _canvas.ToSdl(rect), _canvas.ToSdl(rect));
    }
    Paint(list.batches, rect, window, _base ? _base.Triangles() : 0);
  }
  SDL_RenderFlush(Get());
  _shown.Keep(list, pixels);
  EndFrame(pixels);
  return painted;
}

void Renderer::Forget() {
  _shown.Forget();
  _base.Forget();
  _prescaled.Clear();
}

// What differs from the last frame, and whether the base still lies below it.
Damage Renderer::Compare(const DrawList& list, Vec2 pixels) {
  const Damage damage = _shown.Compare(list, pixels);
  size_t still = damage.unchanged;
  std::vector<PixelRect>& patches = _base.Patches();
  patches.clear();
  if (_base && damage.unchanged < _base.Triangles()) {
    // A change in place under the base (a countdown under a popup's dim) is painted into it.
    const std::optional<ChangesBelow> below = _shown.ChangesBelow(list, _base.Triangles(), pixels);
    if (below) {
      patches = below->rects;
      still = _base.Triangles() + below->unchangedAbove;
    } else {
      _base.Drop();
    }
  }
  _height.Note(still);
  // Before this frame's corners are converted: dropped later, the base left a frame painted unlike a
  // whole redraw. The large pictures it looks for are read at the last frame's corners, where the
  // still frames it counts had them.
  RaiseBase(list.batches);
  return damage;
}

void Renderer::RaiseBase(std::span<const DrawList::Batch> batches) {
  if (!_base) {
    _height.Clear();
    return;
  }
  // Without a running game (a picture drawn offscreen), by frames alone.
  const GameTime* time = GameTime::Find();
  const auto holdsLarge = [&](size_t from, size_t to) { return HoldsLargeWhole(batches, from, to); };
  if (_height.Rise(_base.Triangles(), time ? time->real : 0, holdsLarge)) _base.Drop();
}

// Paints the base again inside the rectangle, whole quads and all, as PaintThrough does.
void Renderer::PatchBase(std::span<const DrawList::Batch> batches, const PixelRect& rect,
                         const PixelRect& window) {
  _base.Patch(batches, rect, window, _scratch, [&](std::span<const DrawList::Batch> below) {
    Paint(below, rect, window, 0, /*wholeQuads=*/true);
  });
}

void Renderer::EndFrame(Vec2 pixels) {
  _base.EndFrame();
  _prescaled.EndFrame(pixels, _base.Standing());
}

// Paints the triangles from `firstTriangle` on inside the rectangle; from the first, over black.
void Renderer::Paint(std::span<const DrawList::Batch> batches, const PixelRect& rect, const PixelRect& window,
                     size_t firstTriangle, bool wholeQuads) {
  if (firstTriangle == 0 && !CoversFirst(batches, rect)) {
    SDL_SetRenderDrawColor(Get(), 0, 0, 0, 255);
    SDL_RenderSetClipRect(Get(), _canvas.ToSdl(rect));
    // Unlike a clear, a fill keeps inside the clip.
    SDL_SetRenderDrawBlendMode(Get(), SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(Get(), _canvas.ToSdl(rect));
    SDL_SetRenderDrawBlendMode(Get(), _canvas.Blend());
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
        (rect != window && _canvas.BoundsOf(first, count).Intersection(clip).Intersection(rect).IsEmpty()))
      continue;
    if (batch.texture) _canvas.Upload(*batch.texture, _canvas.IsOpaque(batch));
    SDL_Texture* texture = batch.texture ? _canvas.Handle(*batch.texture) : nullptr;
    if (!texture || (!whole && !_canvas.IsSoftware())) {
      SDL_RenderSetClipRect(Get(), _canvas.ToSdl(exact));
      SDL_RenderGeometry(Get(), texture, &_vertices[first], static_cast<int>(count), nullptr, 0);
      continue;
    }
    ForEachRun(batch, first, count, rect, [&](size_t run, size_t end, Cut cut) {
      if (cut == Cut::Prescaled) {
        for (size_t at = run; at < end; at += Quad) _prescaled.Draw(batch, at, exact, _base.Laying());
        return;
      }
      if (cut == Cut::Exactly) return _hand.DrawExactly(*batch.texture, run, end, exact);
      _hand.DrawTurned(*batch.texture, run, end, whole && cut == Cut::Whole ? clip : exact);
    });
  }
}

// Whether the frame starts with an opaque picture over all of the rectangle (the scenery), which then
// leaves nothing of the black under it to show: SDL fills a window's worth about as slowly as it
// copies one.
bool Renderer::CoversFirst(std::span<const DrawList::Batch> batches, const PixelRect& rect) const {
  if (!_canvas.IsSoftware() || batches.empty() || batches[0].first != 0 || batches[0].count < Quad ||
      !_canvas.IsOpaque(batches[0]) || ClipOf(batches[0]).Intersection(rect) != rect) {
    return false;
  }
  const QuadShape shape = ShapeOf(&_vertices[0], Quad);
  return shape.upright && shape.low.x <= static_cast<float>(rect.x) &&
         shape.low.y <= static_cast<float>(rect.y) &&
         shape.high.x >= static_cast<float>(rect.x + rect.width) &&
         shape.high.y >= static_cast<float>(rect.y + rect.height);
}

Renderer::Cut Renderer::CutOf(const DrawList::Batch& batch, size_t at, size_t end) const {
  const Vec2 texels = batch.texture->Size();
  const QuadShape shape = _canvas.ShapeOf(at, end);
  const float width = shape.high.x - shape.low.x, height = shape.high.y - shape.low.y;
  if (std::abs(width - (shape.uvHigh.x - shape.uvLow.x) * texels.x) <= 0.01f &&
      std::abs(height - (shape.uvHigh.y - shape.uvLow.y) * texels.y) <= 0.01f) {
    return Cut::Exactly;
  }
  // Larger than half the window (the scenery), it would not be kept.
  const bool large = _prescaled.Takes(width * height);
  if (_canvas.IsSoftware() && shape.upright && large) return Cut::Prescaled;
  return IsGraded(at, end) || IsTurned(at, end) ? Cut::Triangles : Cut::Whole;
}

// No triangle of the quad has an upright or level edge: turned, it is never blitted as a rectangle.
bool Renderer::IsTurned(size_t at, size_t end) const {
  return HasNoUprightOrLevelEdge(_vertices.data() + at, std::min(at + Quad, end) - at);
}

// Every triangle of the quad has corners of more than one colour.
bool Renderer::IsGraded(size_t at, size_t end) const {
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

// Runs of the quads of a picture that reach into the rectangle, in pairs of triangles as a whole redraw
// sends them, cut alike: `visit(first, end, cut)`.
template <class Visit>
void Renderer::ForEachRun(const DrawList::Batch& batch, size_t first, size_t count, const PixelRect& rect,
                          Visit visit) const {
  const auto reaches = [&](size_t at, size_t end) {
    return !_canvas.BoundsOf(at, std::min(Quad, end - at)).Intersection(rect).IsEmpty();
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
void Renderer::ForEachSpill(std::span<const DrawList::Batch> batches, const PixelRect& rect,
                            const PixelRect& window, size_t firstTriangle, Visit visit) const {
  const size_t firstVertex = firstTriangle * 3;
  for (const DrawList::Batch& batch : batches) {
    if (!batch.texture || batch.first + batch.count <= firstVertex) continue;
    const size_t first = std::max(batch.first, firstVertex), count = batch.first + batch.count - first;
    const PixelRect clip = ClipOf(batch).Intersection(window);
    if (clip.IsEmpty() || _canvas.BoundsOf(first, count).Intersection(clip).Intersection(rect).IsEmpty())
      continue;
    ForEachRun(batch, first, count, rect, [&](size_t run, size_t end, Cut cut) {
      if (cut != Cut::Whole) return;
      for (size_t at = run; at < end; at += Quad) {
        const PixelRect painted = _canvas.BoundsOf(at, std::min(Quad, end - at)).Intersection(clip);
        if (painted.Intersection(rect) != painted) visit(painted);
      }
    });
  }
}

bool Renderer::Spills(std::span<const DrawList::Batch> batches, const PixelRect& rect,
                      const PixelRect& window, size_t firstTriangle) const {
  bool spills = false;
  ForEachSpill(batches, rect, window, firstTriangle, [&](const PixelRect&) { spills = true; });
  return spills;
}

// A small scaled picture that reaches out of the rectangle (a sparkle, a coin on its way) would have
// all of the rectangle painted on the scratch picture and copied back; the rectangle is grown over it
// instead, which paints a few pixels that did not change. Says whether a larger one still spills.
Renderer::Grown Renderer::GrownOverSpills(std::span<const DrawList::Batch> batches, PixelRect rect,
                                          const PixelRect& window, size_t firstTriangle) const {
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

// The software renderer blits a stretched quad that a clip cuts with a rounding of its own, and so may
// leave out a narrow cut of it. Every quad that reaches into the rectangle is painted whole, on a
// scratch picture whose rectangle is then copied where one would reach out of it: the pixels of a
// whole redraw. Gives the rectangle painted, grown over small pictures that reached out of it.
PixelRect Renderer::PaintThrough(std::span<const DrawList::Batch> batches, const PixelRect& changed,
                                 const PixelRect& window) {
  const size_t firstTriangle = _base ? _base.Triangles() : 0;
  const auto [rect, spills] = GrownOverSpills(batches, changed, window, firstTriangle);
  if (spills && !_scratch.Use(window)) return rect;
  if (spills) SDL_SetRenderTarget(Get(), _scratch.Get());
  if (_base) {
    SDL_RenderSetClipRect(Get(), _canvas.ToSdl(rect));
    SDL_RenderCopy(Get(), _base.Get(), _canvas.ToSdl(rect), _canvas.ToSdl(rect));
  }
  Paint(batches, rect, window, firstTriangle, /*wholeQuads=*/true);
  if (!spills) return rect;
  SDL_SetRenderTarget(Get(), nullptr);
  SDL_RenderSetClipRect(Get(), _canvas.ToSdl(rect));
  SDL_RenderCopy(Get(), _scratch.Get(), _canvas.ToSdl(rect), _canvas.ToSdl(rect));
  return rect;
}

// Whether the triangles from `from` to `to` hold a picture painted whole that is too large for a
// changed rectangle to grow over.
bool Renderer::HoldsLargeWhole(std::span<const DrawList::Batch> batches, size_t from, size_t to) const {
  const size_t first = from * 3, last = std::min(to * 3, _vertices.size());
  for (const DrawList::Batch& batch : batches) {
    if (batch.first >= last) break;
    if (!batch.texture || batch.first + batch.count <= first) continue;
    const size_t begin = std::max(batch.first, first), end = std::min(batch.first + batch.count, last);
    for (size_t at = begin; at < end; at += Quad) {
      if (CutOf(batch, at, end) == Cut::Whole &&
          _canvas.BoundsOf(at, std::min(Quad, end - at)).Area() > LargestGrowth)
        return true;
    }
  }
  return false;
}

}  // namespace Engine::Sdl
