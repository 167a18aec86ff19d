/*
 * Draws a sprite, a plate or a plain colour into a node's rectangle, in the chosen mode, fill and
 * gradient. Draw settles the rectangle and picks a path; each path asks Rasterize for a texture of
 * the size it needs, and all but the radial one end in DrawPatch, which applies the fill and the
 * gradient. The texture is kept between frames together with the size and scale it was made for,
 * and a scale of 0 marks it as out of date.
 */
#include "engine/ui/image.h"

#include <glm/common.hpp>

#include "engine/render/painter.h"

namespace Engine {
namespace {
constexpr Rect WholeTexture{{0, 0}, {1, 1}};
// A plate up to this share of the window gets a texture of its own once it keeps its size.
constexpr float SmallPlateShare = 8;
}  // namespace

Color Gradient::Evaluate(float at) const {
  if (stops.empty()) return {};
  // The first stop beyond `at`, so previous.at <= at < next->at and the division below is never by
  // zero, even where two stops share a place. Stops must be in ascending order.
  const auto next = std::ranges::find_if(stops, [&](const Stop& stop) { return stop.at > at; });
  if (next == stops.begin()) return next->color;
  const Stop& previous = *(next - 1);
  if (next == stops.end()) return previous.color;
  return Lerp(previous.color, next->color, (at - previous.at) / (next->at - previous.at));
}

Vec2 Image::Fitted(Vec2 native, Vec2 box) {
  // A 200 by 100 picture in a 100 by 100 box has ratios 0.5 and 1; the smaller one gives 100 by
  // 50.
  const Vec2 ratio = box / native;
  return native * std::min(ratio.x, ratio.y);
}

void Image::SetSprite(Sprite sprite) {
  if (Change(_sprite, std::move(sprite))) {
    _textureScale = 0;
    _nativeSize = {};
    if (_ready) KeepReady();
  }
  // Rasterize accepts an empty sprite without touching the texture, so the old picture has to be
  // dropped here.
  if (!_sprite) _texture = nullptr;
}

Vec2 Image::NativeSize() {
  if (_nativeSize == Vec2()) _nativeSize = _sprite.NativeSize();
  return _nativeSize;
}

void Image::KeepReady() {
  // Uses the node's size at this moment. Assigning the new hold lets go of the previous one.
  if (ArtPrimer* primer = ArtPrimer::Find()) _ready = primer->Keep(_sprite, GetNode().Size());
}

void Image::SetGrey(bool grey) {
  // The grey is part of the texture itself, so it has to be made again.
  if (Change(_grey, grey)) _textureScale = 0;
}

bool Image::HasTexture(const Painter& painter, Vec2 size) const {
  // The size may be off by less than a quarter of a pixel: at scale 2, 0.1 units is 0.2 pixels and
  // passes, 0.2 units is 0.4 and does not.
  return _texture && _textureScale == painter.PixelsPerUnit() &&
         Length(size - _textureSize) * _textureScale < 0.25f;
}

// True means there is something to draw, not that it has this size: when the painter gives no
// texture, the old one stays in use.
bool Image::Rasterize(Painter& painter, Vec2 size) {
  if (!_sprite || HasTexture(painter, size)) return true;
  if (auto texture = painter.GetTexture(_sprite, size, _grey)) {
    _texture = std::move(texture);
    _textureSize = size;
    _textureScale = painter.PixelsPerUnit();
  }
  return _texture != nullptr;
}

void Image::Draw(Painter& painter) {
  Rect rect = Bleeds() ? painter.GetViewport().Bounds() : GetNode().LocalRect();
  // Kept from before the widening, so that DrawTiled can hold its pattern in place.
  const Rect own = rect;
  if (_spansWidth && !Bleeds()) {
    const Rect window = painter.GetViewport().Bounds();
    if (_mode == Mode::Fit && _sprite && !_sprite.AsPlate()) {
      // Grown in both directions to keep the picture's proportions: a window 1.5 times as wide as
      // the canvas makes it 1.5 times as large.
      rect = Rect::Around(rect.Center(), rect.Size() * std::max(window.Width() / CanvasRect.Width(), 1.f));
    } else {
      const Vec2 left = GetNode().ToLocal(window.min), right = GetNode().ToLocal(window.max);
      // Both corners count on both sides, since a mirrored node swaps left and right.
      rect.min.x = std::min({rect.min.x, left.x, right.x});
      rect.max.x = std::max({rect.max.x, left.x, right.x});
    }
  }
  if (!painter.CanSee(rect) || _fillAmount == 0) return;
  if (const Plate* plate = _sprite.AsPlate()) return DrawPlate(painter, painter.Snap(rect), *plate);

  if (_sprite) {
    const Vec2 native = NativeSize();
    const Vec2 ratio = rect.Size() / native;
    if (_mode == Mode::Tiled) return DrawTiled(painter, rect, own);
    if (_mode == Mode::Sliced) {
      // Made at native size, so that the border's corners are not stretched with the rectangle.
      if (Rasterize(painter, native)) DrawSliced(painter, painter.Snap(rect), _border);
      return;
    }
    if (_mode == Mode::Fit) rect = Rect::Around(rect.Center(), Fitted(native, rect.Size()));
    // The larger ratio covers the rectangle: a 100 by 100 picture over 200 by 100 becomes 200 by
    // 200.
    if (_mode == Mode::Bleed) return DrawCovering(painter, rect, native * std::max(ratio.x, ratio.y));
  }
  rect = painter.Snap(rect);
  if (!Rasterize(painter, rect.Size())) return;
  if (_fill == Fill::Radial && _fillAmount < 1) return DrawRadial(painter, rect);
  DrawPatch(painter, rect, rect, WholeTexture);
}

// Cropped mostly at the top, so that a wide window keeps the picture's horizon.
void Image::DrawCovering(Painter& painter, Rect window, Vec2 size) {
  // Of 100 units of spare height, 25 fall below the window and 75 above it. A picture five times
  // the window's height is rasterised at two fifths of its size and enlarged.
  const Vec2 corner = window.min + (window.Size() - size) * Vec2(0.5f, 0.25f);
  // Most of a very wide window's picture is out of sight, and scenery bears enlarging.
  if (!Rasterize(painter, size * std::min(1.f, 2 * window.Height() / size.y))) return;
  DrawPatch(painter, window, {corner, corner + size}, WholeTexture);
}

// While it grows, only the two ends are rasterised, so that it keeps its texture. Once a small one keeps
// its size it gets a texture of its own, since a stretched middle costs a renderer without a GPU far more.
void Image::DrawPlate(Painter& painter, Rect rect, const Plate& plate) {
  const float scale = painter.PixelsPerUnit();
  const float margin = static_cast<float>(Rasterizer::ShadowMargin(plate, scale)) / scale;
  const float corner = std::min(plate.radius, rect.Height() / 2) + plate.borderWidth + plate.shadowSize;
  // Rounded up to whole pixels. With scale 2, margin 3 and corner 10 an end is 3 + 22 / 2 = 14
  // units.
  const float end = margin + std::ceil(corner * scale + 2) / scale;
  rect = rect.Grown(margin);

  // Two ends and four pixels between them: 30 units in that example, which then serve a plate of
  // any greater width and the same height.
  const float shortest = 2 * end + 4 / scale;
  // Compares with the size at the previous draw, so a plate that is still growing never counts as
  // settled.
  const bool settled = std::exchange(_plateSize, rect.Size()) == rect.Size();
  // Large plates seldom move, and what lies still is kept as one picture anyway.
  const Vec2 pixels = rect.Size() * scale, window = painter.GetViewport().pixels;
  const bool small = pixels.x * pixels.y * SmallPlateShare <= window.x * window.y;
  // HasTexture is asked again because Rasterize also answers true with an old texture, and the
  // short one must not be stretched over the whole plate.
  if (rect.Width() > shortest && settled && small && Rasterize(painter, rect.Size()) &&
      HasTexture(painter, rect.Size())) {
    return DrawPatch(painter, rect, rect, WholeTexture);
  }
  if (!Rasterize(painter, {std::min(rect.Width(), shortest), rect.Height()})) return;
  if (rect.Width() <= shortest) return DrawPatch(painter, rect, rect, WholeTexture);
  DrawSliced(painter, rect, Insets::Axes(end, 0));
}

void Image::DrawSliced(Painter& painter, Rect rect, Insets border) {
  const Vec2 near(border.left, border.bottom), far(border.right, border.top);
  // Borders wider than the rectangle shrink together: 30 and 30 in a width of 40 become 20 and 20.
  // The small lower bound avoids dividing by zero when there is no border.
  const Vec2 squeeze = glm::min(Vec2(1), rect.Size() / glm::max(border.Total(), Vec2(1e-3f)));
  const Vec2 points[] = {rect.min, rect.min + near * squeeze, rect.max - far * squeeze, rect.max};
  const Vec2 uvs[] = {{0, 0}, near / _textureSize, 1.f - far / _textureSize, {1, 1}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // `rect` goes along as the whole, so fill and gradient run across all nine patches instead
      // of starting anew in each.
      DrawPatch(painter, rect, {{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}},
                {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
    }
  }
}

void Image::DrawTiled(Painter& painter, Rect rect, Rect own) {
  rect = painter.Snap(rect);
  const Vec2 tile = painter.Snap({{}, NativeSize()}).Size();
  if (!Rasterize(painter, tile)) return;
  // The pattern hangs on the node's own corner, so widening to the window adds tiles without
  // shifting it.
  Vec2 start = painter.Snap(own).min - glm::fract(_tileOffset) * tile;
  // Steps back by whole tiles to at or just before the edge: from 10, with the edge at -25 and
  // tiles of 20, two steps give -30.
  start -= glm::ceil((start - rect.min) / tile) * tile;
  for (float y = start.y; y < rect.max.y; y += tile.y) {
    for (float x = start.x; x < rect.max.x; x += tile.x) {
      DrawPatch(painter, rect, {{x, y}, Vec2(x, y) + tile}, WholeTexture);
    }
  }
}

void Image::DrawRadial(Painter& painter, Rect rect) {
  const auto rim = [](float degrees) {
    const Vec2 direction = Direction(90 - degrees);
    // Dividing by the larger component pushes the direction out to the edge of the unit square.
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
  };
  const float sweep = _fillAmount * 360;
  // In steps of 45 degrees no triangle cuts across a corner. A fill of 0.3 sweeps 108 degrees: 0
  // to 45, 45 to 90 and 90 to 108.
  for (float from = 0; from < sweep; from += 45) {
    const Vec2 a = rim(from), b = rim(std::min(from + 45, sweep));
    painter.Triangle(_texture, {rect.Center(), rect.At(a), rect.At(b)}, {Vec2(0.5f), a, b},
                     {GetColor(), GetColor(), GetColor()});
  }
}

// Draws what of `patch` lies in the filled part of `whole`, in one strip per gradient segment.
void Image::DrawPatch(Painter& painter, Rect whole, Rect patch, Rect uv) {
  const Rect filled{whole.min,
                    whole.At(_fill == Fill::Vertical ? Vec2(1, _fillAmount) : Vec2(_fillAmount, 1))};
  const int axis = _gradient.horizontal ? 0 : 1;
  // Measured over the uncut patch, so a partial fill crops the picture instead of squeezing it.
  const auto uvAt = [&](Vec2 point) { return uv.At((point - patch.min) / patch.Size()); };
  const auto colorAt = [&](Vec2 point) {
    if (_gradient.stops.empty()) return GetColor();
    // Placed within `whole`, so neighbouring patches continue one gradient. Of the graphic's own
    // colour only the alpha counts here.
    return _gradient.Evaluate((point[axis] - whole.min[axis]) / whole.Size()[axis]) *
           Color().WithAlpha(Alpha());
  };

  Rect rest = patch.Intersection(filled);
  // Each turn draws up to the next stop, and the one after the last stop takes what remains. Stops
  // at 0, 0.5 and 1 over 100 units cut at 0, 50 and 100.
  for (size_t stop = 0; !rest.IsEmpty(); ++stop) {
    Rect strip = rest;
    if (stop < _gradient.stops.size()) {
      // A stop outside the patch is clamped to its edge, so the strips stay in order and never
      // overlap.
      strip.max[axis] =
          std::clamp(whole.At(Vec2(_gradient.stops[stop].at))[axis], rest.min[axis], rest.max[axis]);
    }
    painter.Quad(
        _texture, strip, {uvAt(strip.min), uvAt(strip.max)},
        {colorAt(strip.min), colorAt(strip.At({1, 0})), colorAt(strip.max), colorAt(strip.At({0, 1}))});
    rest.min[axis] = strip.max[axis];
  }
}

}  // namespace Engine
