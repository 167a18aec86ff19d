#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/edge_bands.h"
#include "engine/render/pixel_rect.h"
#include "engine/render/rasterizer.h"

namespace Engine {

struct Texture {
  // The back end drops the pixels once it shows them (or, where it lent them, takes them over).
  Bitmap bitmap;
  std::shared_ptr<void> handle;
  // Set by the back end: no pixel is even partly transparent.
  bool opaque = false;
  // Set by the back end: opaque texels about the middle, which it may copy rather than blend.
  PixelRect solid;

  Vec2 Size() const { return {bitmap.width, bitmap.height}; }
};

// In window pixels, y down.
struct Vertex {
  Vec2 position;
  std::array<uint8_t, 4> color;
  Vec2 uv;
};

struct DrawList {
  // Triangles with one texture (or none) and one clip rectangle.
  struct Batch {
    std::shared_ptr<Texture> texture;
    Rect clip;
    size_t first = 0;
    size_t count = 0;
  };
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
};

// How the canvas sits in the window: as large as fits, in the middle.
struct Viewport {
  Vec2 pixels{540, 960};

  float PixelsPerUnit() const;
  Vec2 ToPixels(Vec2 world) const;
  Rect ToPixels(Rect world) const;
  Vec2 ToWorld(Vec2 pixel) const;
  // The whole window in canvas units.
  Rect Bounds() const { return {ToWorld({0, pixels.y}), ToWorld({pixels.x, 0})}; }
};

using RasterBudget = std::optional<std::chrono::microseconds>;

// Collects one frame's triangles, and keeps the textures from frame to frame.
class Painter {
 public:
  // Bottom left, bottom right, top right, top left.
  using Corners = std::array<Color, 4>;

  // Once `rasterBudget` is spent, what is not cached yet waits for the next frame.
  void Begin(Viewport viewport, RasterBudget rasterBudget);
  const DrawList& End();
  // False when something had to wait.
  bool IsComplete() const { return _complete; }
  // Whether a texture was rasterised since the frame began.
  bool HasRasterised() const { return _cacheGrew; }
  bool HasPainted() const { return _frame > 0; }
  // What follows is drawn in this space, faded and clipped (in canvas units), and faded out towards
  // the edges of `fade`.
  void SetState(const Affine& toWorld, float alpha, Rect clip, const EdgeBands& fade = {});

  const Viewport& GetViewport() const { return _viewport; }
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  // The nearest rectangle of whole pixels, so that texels land on pixels.
  Rect Snap(Rect rect) const;
  // False when nothing of the rectangle would show, so that it need not be rasterised.
  bool CanSee(Rect rect) const;
  // False when the rectangle lies wholly outside the clip, with a pixel to spare for the renderer's
  // rounding, so that it need not be drawn.
  bool MayShow(Rect rect) const;

  // Null when it has to wait.
  std::shared_ptr<Texture> GetTexture(const std::string& key, const std::function<Bitmap()>& draw);
  std::shared_ptr<Texture> GetTexture(const Sprite& sprite, Vec2 size, bool grey = false);

  // `uv` has y up, like `rect`.
  void Quad(const std::shared_ptr<Texture>& texture, Rect rect, Rect uv, const Corners& colors);
  void Quad(const std::shared_ptr<Texture>& texture, Rect rect, Color color);
  void Triangle(const std::shared_ptr<Texture>& texture, std::array<Vec2, 3> points, std::array<Vec2, 3> uvs,
                std::array<Color, 3> colors);

 private:
  // On the window, in pixels: what the rectangle covers once placed, however it is turned.
  Rect PixelBounds(Rect rect) const;
  struct Cached {
    std::shared_ptr<Texture> texture;
    int64_t lastUsed = 0;
  };

  // A corner in window pixels.
  struct Corner {
    Vec2 position;
    Vec2 uv;
    Color color;
  };
  using Piece = std::array<Corner, 3>;

  void Evict();
  // Lets go of spare textures once the cache has grown.
  void TrimCache();
  // Cuts a triangle where the fading bands begin and end, so that its alpha can follow them linearly.
  std::vector<Piece> CutAtBands(const Piece& piece) const;
  float FadeAt(float y) const;
  void Emit(const std::shared_ptr<Texture>& texture, const Piece& piece);

  Viewport _viewport;
  float _pixelsPerUnit = 1;
  Affine _toWorld;
  float _alpha = 1;
  Rect _clip;
  // In window pixels, y down: the top band from `_fadeTop[0]` to `[1]`, the bottom one from
  // `_fadeBottom[0]` to `[1]`. No fading while both are empty.
  std::array<float, 2> _fadeTop{};
  std::array<float, 2> _fadeBottom{};
  bool _fading = false;
  DrawList _list;
  std::unordered_map<std::string, Cached> _textures;
  int64_t _frame = 0;
  bool _cacheGrew = false;
  std::optional<std::chrono::steady_clock::time_point> _deadline;
  bool _complete = true;
};

}  // namespace Engine
