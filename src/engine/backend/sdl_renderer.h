#pragma once

// Included only by the back end's own files.

#include "engine/backend/hand_blending.h"
#include "engine/backend/kept_picture.h"
#include "engine/backend/prescaled_pictures.h"
#include "engine/backend/scratch_picture.h"
#include "engine/platform/display.h"
#include "engine/render/base_height.h"
#include "engine/render/shown_frame.h"

namespace Engine::Sdl {

// Paints a frame's triangles with an SDL renderer: all of it, or only where it differs from the last,
// over the kept picture of what lies still beneath.
class Renderer : public PixelLender {
 public:
  // `format` is that of the pixels drawn on, and `pixels` gives them where they can be reached.
  Renderer(std::shared_ptr<SDL_Renderer> renderer, Uint32 format, std::function<SDL_Surface*()> pixels);

  SDL_Renderer* Get() const { return _canvas.Get(); }
  bool IsSoftware() const { return _canvas.IsSoftware(); }

  // In software a picture is drawn straight into its texture's pixels, which stay locked until it is
  // first drawn.
  Loan Lend(int width, int height) override;

  // Paints all of the frame afresh.
  void DrawWhole(const DrawList& list, Vec2 pixels);
  // Paints over the last frame only what differs from it, and says where.
  std::vector<PixelRect> DrawChanges(const DrawList& list, Vec2 pixels);

  // After the window lost what it showed.
  void Forget();

 private:
  // Fewer triangles than this are cheaper drawn than copied.
  static constexpr size_t MinimumBase = 4;
  // In pixels: a changed rectangle grows over a smaller picture painted whole that reaches out of it.
  static constexpr int64_t LargestGrowth = 96 * 96;

  // How a run of quads may be cut at a rectangle: a quad drawn texel for pixel exactly; a scaled one has to
  // be painted whole, unless it is drawn from a texture scaled beforehand. Triangles whose corners differ
  // in colour (a list's faded edge) or that have no upright or level edge (a turned picture) are never
  // taken for a rectangle, and SDL, or the hand blending that follows it, works out each of their pixels
  // alike wherever the clip cuts them.
  enum class Cut { Exactly, Whole, Prescaled, Triangles };

  struct Grown {
    PixelRect rect;
    bool spills = false;
  };

  static PixelRect WindowOf(Vec2 pixels) { return {0, 0, Saturate(pixels.x), Saturate(pixels.y)}; }

  Damage Compare(const DrawList& list, Vec2 pixels);
  void RaiseBase(std::span<const DrawList::Batch> batches);
  bool HoldsLargeWhole(std::span<const DrawList::Batch> batches, size_t from, size_t to) const;
  void Paint(std::span<const DrawList::Batch> batches, const PixelRect& rect, const PixelRect& window,
             size_t firstTriangle, bool wholeQuads = false);
  bool CoversFirst(std::span<const DrawList::Batch> batches, const PixelRect& rect) const;
  Cut CutOf(const DrawList::Batch& batch, size_t at, size_t end) const;
  bool IsGraded(size_t at, size_t end) const;
  bool IsTurned(size_t at, size_t end) const;
  template <class Visit>
  void ForEachRun(const DrawList::Batch& batch, size_t first, size_t count, const PixelRect& rect,
                  Visit visit) const;
  template <class Visit>
  void ForEachSpill(std::span<const DrawList::Batch> batches, const PixelRect& rect, const PixelRect& window,
                    size_t firstTriangle, Visit visit) const;
  bool Spills(std::span<const DrawList::Batch> batches, const PixelRect& rect, const PixelRect& window,
              size_t firstTriangle) const;
  Grown GrownOverSpills(std::span<const DrawList::Batch> batches, PixelRect rect, const PixelRect& window,
                        size_t firstTriangle) const;
  PixelRect PaintThrough(std::span<const DrawList::Batch> batches, const PixelRect& changed,
                         const PixelRect& window);
  void PatchBase(std::span<const DrawList::Batch> batches, const PixelRect& rect, const PixelRect& window);
  void EndFrame(Vec2 pixels);

  Canvas _canvas;
  const std::vector<SDL_Vertex>& _vertices;
  HandBlender _hand;
  PrescaledPictures _prescaled;
  ScratchPicture _scratch;
  KeptPicture _base;
  ShownFrame _shown;
  BaseHeight _height;
};

}  // namespace Engine::Sdl
