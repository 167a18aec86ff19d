/*
 * Collects one frame's shapes as a list of textured, clipped triangles in window pixels, and keeps
 * rasterised textures by key for later frames. A frame runs from Begin through SetState and the
 * drawing calls to End, whose list holds until the next Begin clears it. Quad drops what lies
 * outside the clip and splits the rest into triangles, Triangle places these and cuts them at the
 * fading bands, and Emit turns them into vertices and batches. The batches share ownership of
 * their textures, which is how the cache tells what is still in use when it trims itself.
 */
#include "engine/render/painter.h"

#include <fmt/core.h>

#include <glm/common.hpp>

#include "engine/scene/node.h"

namespace Engine {
namespace {

constexpr float MaxTextureSide = 4096;
// Textures that nothing shows are kept up to this many windows' worth of pixels.
constexpr float SpareWindows = 0.25f;
// In pixels.
constexpr float LongestTurnedSide = 384;

// The weights add up to 256, so the shift by 8 keeps white at 255. The pixels are premultiplied,
// and a weighted mean of channels no larger than alpha is no larger either, so alpha can stay as
// it is.
void Desaturate(Bitmap& bitmap) {
  for (uint32_t& pixel : bitmap.Pixels()) {
    const uint32_t grey = ((pixel >> 16 & 255) * 77 + (pixel >> 8 & 255) * 150 + (pixel & 255) * 29) >> 8;
    pixel = (pixel & 0xff000000) | grey * 0x010101;
  }
}

}  // namespace

float Viewport::PixelsPerUnit() const { return std::min(pixels.x / CanvasSize.x, pixels.y / CanvasSize.y); }

Vec2 Viewport::ToPixels(Vec2 world) const {
  return pixels * 0.5f + (world - CanvasSize * 0.5f) * Vec2(1, -1) * PixelsPerUnit();
}

// World y runs up and pixel y down, so the top left corner in the world becomes the minimum in
// pixels.
Rect Viewport::ToPixels(Rect world) const {
  return {ToPixels(Vec2(world.min.x, world.max.y)), ToPixels(Vec2(world.max.x, world.min.y))};
}

Vec2 Viewport::ToWorld(Vec2 pixel) const {
  return CanvasSize * 0.5f + (pixel - pixels * 0.5f) * Vec2(1, -1) / PixelsPerUnit();
}

// The order matters: the trim comes while the last frame's batches still hold their textures, and
// the size is compared before the viewport is overwritten.
void Painter::Begin(Viewport viewport, RasterBudget rasterBudget) {
  // What was rasterised between frames counts as the last frame's.
  TrimCache();
  // The first frame and a resized one have nothing to fall back on, so they are drawn whole.
  const bool canWait = rasterBudget && _frame > 0 && viewport.pixels == _viewport.pixels;
  _deadline = canWait ? std::optional(std::chrono::steady_clock::now() + *rasterBudget) : std::nullopt;
  _complete = true;
  _viewport = viewport;
  _pixelsPerUnit = viewport.PixelsPerUnit();
  _list.vertices.clear();
  _list.batches.clear();
  ++_frame;
}

const DrawList& Painter::End() {
  TrimCache();
  return _list;
}

void Painter::TrimCache() {
  if (std::exchange(_cacheGrew, false)) Evict();
}

void Painter::SetState(const Affine& toWorld, float alpha, Rect clip, const EdgeBands& fade) {
  _toWorld = toWorld;
  _alpha = alpha;
  _clip = _viewport.ToPixels(clip);
  _fading = !fade.IsEmpty();
  // The old band limits stay behind here; nothing reads them while `_fading` is false.
  if (!_fading) return;
  const Rect pixels = _viewport.ToPixels(fade.rect);
  _fadeTop = {pixels.min.y, pixels.min.y + fade.top * _pixelsPerUnit};
  _fadeBottom = {pixels.max.y - fade.bottom * _pixelsPerUnit, pixels.max.y};
}

// Each axis of the box is as long as the absolute shares of both sides added up: a square of side
// 100 turned by 45 degrees spans about 141 each way.
Rect Painter::PixelBounds(Rect rect) const {
  const Vec2 size = rect.Size();
  const Vec2 span = glm::abs(_toWorld.xAxis) * size.x + glm::abs(_toWorld.yAxis) * size.y;
  return _viewport.ToPixels(Rect::Around(_toWorld.Apply(rect.Center()), span));
}

bool Painter::CanSee(Rect rect) const {
  return !rect.IsEmpty() && !PixelBounds(rect).Intersection(_clip).IsEmpty();
}

bool Painter::MayShow(Rect rect) const {
  return !PixelBounds(rect).Grown(1).Intersection(_clip.Grown(1)).IsEmpty();
}

Rect Painter::Snap(Rect rect) const {
  const Vec2 size = glm::max(glm::round(rect.Size() * _pixelsPerUnit), Vec2(1)) / _pixelsPerUnit;
  rect = Rect::Around(rect.Center(), size);
  // A shift lines up all four edges only where the space is neither turned nor scaled. The size is
  // whole pixels by now, so moving the one corner from 3.3 to 3 settles the others too.
  if (_toWorld.xAxis != Vec2(1, 0) || _toWorld.yAxis != Vec2(0, 1)) return rect;
  const Vec2 corner = _viewport.ToPixels(_toWorld.Apply(rect.min));
  const Vec2 shift = (glm::round(corner) - corner) * Vec2(1, -1) / _pixelsPerUnit;
  return {rect.min + shift, rect.max + shift};
}

std::shared_ptr<Texture> Painter::GetTexture(const std::string& key, const std::function<Bitmap()>& draw) {
  auto found = _textures.find(key);
  if (found == _textures.end()) {
    // At least one texture a frame, so that even a slow machine gets there.
    if (_cacheGrew && _deadline && std::chrono::steady_clock::now() > *_deadline) {
      _complete = false;
      return nullptr;
    }
    // `draw` runs before the entry is added, so nothing is cached if it throws.
    found = _textures.emplace(key, Cached{std::make_shared<Texture>(Texture{draw()})}).first;
    _cacheGrew = true;
  }
  found->second.lastUsed = _frame;
  return found->second.texture;
}

std::shared_ptr<Texture> Painter::GetTexture(const Sprite& sprite, Vec2 size, bool grey) {
  const Vec2 pixels = glm::clamp(glm::round(size * _pixelsPerUnit), 1.f, MaxTextureSide);
  const int width = Saturate(pixels.x), height = Saturate(pixels.y);
  // A hit returns the stored pixels without drawing, so whatever changes the picture has to be in
  // the key; grey and coloured versions are separate entries.
  return GetTexture(fmt::format("{}x{} {} {} {}", width, height, _pixelsPerUnit, grey, sprite.Key()), [&] {
    Bitmap bitmap = Rasterizer::Get().DrawSprite(sprite, width, height, _pixelsPerUnit);
    if (grey) Desaturate(bitmap);
    return bitmap;
  });
}

void Painter::Evict() {
  std::vector<decltype(_textures)::iterator> spare;
  for (auto entry = _textures.begin(); entry != _textures.end(); ++entry) {
    // A count of one means that the cache alone holds the texture. One held elsewhere is marked as
    // used now, even if nobody asked for it by key this frame.
    if (entry->second.texture.use_count() == 1) {
      spare.push_back(entry);
    } else {
      entry->second.lastUsed = _frame;
    }
  }
  std::ranges::sort(spare, std::greater(), [](const auto& entry) { return entry->second.lastUsed; });
  float budget = SpareWindows * _viewport.pixels.x * _viewport.pixels.y;
  for (const auto& entry : spare) {
    const Vec2 size = entry->second.texture->Size();
    // Newest first, and once the budget is negative it stays so, so everything older goes as well.
    // A window of 540 by 960 allows 129600 spare pixels: a 300 by 300 texture leaves 39600, and a
    // 200 by 200 one after it is erased. Erasing from an unordered map leaves the other collected
    // iterators valid.
    if ((budget -= size.x * size.y) < 0) _textures.erase(entry);
  }
}

// Zero at the rectangle's edge and one at the band's inner end: with a top band from 100 to 140, y
// = 110 gives 0.25. Where both bands cover y, their factors multiply.
float Painter::FadeAt(float y) const {
  float fade = 1;
  if (_fadeTop[1] > _fadeTop[0] && y < _fadeTop[1])
    fade *= Clamp01((y - _fadeTop[0]) / (_fadeTop[1] - _fadeTop[0]));
  if (_fadeBottom[1] > _fadeBottom[0] && y > _fadeBottom[0])
    fade *= Clamp01((_fadeBottom[1] - y) / (_fadeBottom[1] - _fadeBottom[0]));
  return fade;
}

std::vector<Painter::Piece> Painter::CutAtBands(const Piece& piece) const {
  // Convex polygons, cut by one horizontal line after the other.
  std::vector<std::vector<Corner>> polygons = {{piece.begin(), piece.end()}};
  const auto between = [](const Corner& a, const Corner& b, float y) {
    const float t = (y - a.position.y) / (b.position.y - a.position.y);
    return Corner{Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
  };
  for (const float y : {_fadeTop[0], _fadeTop[1], _fadeBottom[0], _fadeBottom[1]}) {
    std::vector<std::vector<Corner>> cut;
    for (const std::vector<Corner>& polygon : polygons) {
      std::vector<Corner> above, below;
      for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner& a = polygon[i];
        const Corner& b = polygon[(i + 1) % polygon.size()];
        (a.position.y < y ? above : below).push_back(a);
        // The ends lie strictly on different sides, so their y differ and `between` never divides
        // by zero. Corners at y = 0, 0 and 10 cut at 4 leave four corners above and three below,
        // in their old order.
        if ((a.position.y < y) != (b.position.y < y)) {
          const Corner middle = between(a, b, y);
          above.push_back(middle);
          below.push_back(middle);
        }
      }
      // A part has fewer than three corners only when the whole polygon lies on the other side of
      // the line.
      for (std::vector<Corner>* part : {&above, &below}) {
        if (part->size() >= 3) cut.push_back(std::move(*part));
      }
    }
    polygons = std::move(cut);
  }
  std::vector<Piece> pieces;
  for (const std::vector<Corner>& polygon : polygons) {
    // A fan from the first corner covers the polygon because it is convex; four corners make two
    // triangles.
    for (size_t i = 1; i + 1 < polygon.size(); ++i)
      pieces.push_back({polygon[0], polygon[i], polygon[i + 1]});
  }
  return pieces;
}

void Painter::Triangle(const std::shared_ptr<Texture>& texture, std::array<Vec2, 3> points,
                       std::array<Vec2, 3> uvs, std::array<Color, 3> colors) {
  Piece piece;
  for (size_t i = 0; i < 3; ++i) {
    // Rounded a little, so that a snapped corner is exactly on its pixel.
    const Vec2 position = glm::round(_viewport.ToPixels(_toWorld.Apply(points[i])) * 64.f) / 64.f;
    piece[i] = {position, uvs[i], colors[i]};
  }
  const auto [lowest, highest] = std::minmax({piece[0].position.y, piece[1].position.y, piece[2].position.y});
  // What lies wholly beyond a band's outer end counts as in the band too, so that FadeAt can bring
  // its alpha to zero.
  const bool inBand = _fading && ((lowest < _fadeTop[1] && _fadeTop[1] > _fadeTop[0]) ||
                                  (highest > _fadeBottom[0] && _fadeBottom[1] > _fadeBottom[0]));
  if (!inBand) return Emit(texture, piece);
  for (Piece& part : CutAtBands(piece)) {
    for (Corner& corner : part) corner.color.a *= FadeAt(corner.position.y);
    Emit(texture, part);
  }
}

void Painter::Emit(const std::shared_ptr<Texture>& texture, const Piece& piece) {
  // Only the last batch may grow. Joining an earlier one with the same texture and clip would
  // change the order in which triangles cover each other.
  if (_list.batches.empty() || _list.batches.back().texture != texture ||
      _list.batches.back().clip != _clip) {
    _list.batches.push_back({texture, _clip, _list.vertices.size()});
  }
  // Adding a half rounds to the nearest step: 0.5 becomes 128, and 1 still ends at 255.
  const auto byte = [](float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); };
  for (const Corner& corner : piece) {
    const Color color = corner.color;
    _list.vertices.push_back({corner.position,
                              {byte(color.r), byte(color.g), byte(color.b), byte(color.a * _alpha)},
                              {Clamp01(corner.uv.x), Clamp01(1 - corner.uv.y)}});
  }
  _list.batches.back().count += 3;
}

void Painter::Quad(const std::shared_ptr<Texture>& texture, Rect rect, Rect uv, const Corners& colors) {
  // What a list's mask cuts away entirely (the rungs scrolled out of sight) would cost every later pass
  // over the frame its triangles, and show nothing.
  if (rect.IsEmpty() || !MayShow(rect)) return;
  // A software renderer draws a large turned triangle wrongly, so a large turned quad goes in pieces.
  const bool turned = _toWorld.xAxis.y != 0 || _toWorld.yAxis.x != 0;
  const Vec2 pixels = rect.Size() * Vec2(Length(_toWorld.xAxis), Length(_toWorld.yAxis)) * _pixelsPerUnit;
  if (turned && std::max(pixels.x, pixels.y) > LongestTurnedSide) {
    const auto colorAt = [&](Vec2 f) {
      return Lerp(Lerp(colors[0], colors[1], f.x), Lerp(colors[3], colors[2], f.x), f.y);
    };
    // A side of 1000 pixels gives three pieces of about 333, short enough that the nested call
    // draws them directly. Each piece is tested against the clip on its own, and its corner
    // colours are blended from the whole quad's, so the gradient runs on across the seams.
    const Vec2 pieces = glm::ceil(pixels / LongestTurnedSide);
    for (float y = 0; y < pieces.y; ++y) {
      for (float x = 0; x < pieces.x; ++x) {
        const Vec2 low = Vec2(x, y) / pieces, high = Vec2(x + 1, y + 1) / pieces;
        Quad(texture, {rect.At(low), rect.At(high)}, {uv.At(low), uv.At(high)},
             {colorAt(low), colorAt({high.x, low.y}), colorAt(high), colorAt({low.x, high.y})});
      }
    }
    return;
  }
  const Vec2 bottomRight(rect.max.x, rect.min.y), topLeft(rect.min.x, rect.max.y);
  const Vec2 uvBottomRight(uv.max.x, uv.min.y), uvTopLeft(uv.min.x, uv.max.y);
  // Both triangles share the diagonal from top left to bottom right. The colours follow the order
  // of `Corners`, so 3 is top left and 1 bottom right.
  Triangle(texture, {topLeft, rect.max, bottomRight}, {uvTopLeft, uv.max, uvBottomRight},
           {colors[3], colors[2], colors[1]});
  Triangle(texture, {topLeft, bottomRight, rect.min}, {uvTopLeft, uvBottomRight, uv.min},
           {colors[3], colors[1], colors[0]});
}

void Painter::Quad(const std::shared_ptr<Texture>& texture, Rect rect, Color color) {
  Quad(texture, rect, {{0, 0}, {1, 1}}, {color, color, color, color});
}

}  // namespace Engine
