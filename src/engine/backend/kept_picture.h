#pragma once

// Included only by the back end's own files.

#include <functional>

#include "engine/backend/scratch_picture.h"

namespace Engine::Sdl {

// The kept picture of what has lain still at the bottom of the frame (the base), so that a change above
// it costs a copy and what is drawn over it; a change in place under it is patched into it.
class KeptPicture {
 public:
  // Paints the batches given on the render target.
  using Paint = std::function<void(std::span<const DrawList::Batch> batches)>;

  explicit KeptPicture(Canvas& canvas) : _canvas(canvas) {}

  explicit operator bool() const { return static_cast<bool>(_base); }
  SDL_Texture* Get() const { return _base.get(); }
  // How many triangles it holds, while it stands.
  size_t Triangles() const { return _triangles; }
  // Counts the pictures laid, from 1: of the one standing, and of the one being painted; else 0.
  uint64_t Standing() const { return _base ? _laid : 0; }
  uint64_t Laying() const { return _laying ? _laid : 0; }

  // Where this frame's changes under it lie.
  std::vector<PixelRect>& Patches() { return _patches; }

  // Lays it under the first `triangles` of the frame, painted whole by `paint`.
  void Lay(std::span<const DrawList::Batch> batches, const PixelRect& window, size_t triangles,
           const Paint& paint);
  // Paints it again inside the rectangle, on the scratch picture by `paint`, whole quads and all; it goes
  // where there is no scratch picture.
  void Patch(std::span<const DrawList::Batch> batches, const PixelRect& rect, const PixelRect& window,
             ScratchPicture& scratch, const Paint& paint);
  // A picture laid again in the frame that dropped the last one paints over all of that one's pixels, and
  // so spares making a picture of the window (2 MiB to clear and fault in) each time.
  void Drop() { _spare = std::exchange(_base, {nullptr, SDL_DestroyTexture}); }
  void Forget() { _base.reset(); }
  void EndFrame() { _spare.reset(); }

 private:
  // The batches of the first `triangles`.
  static std::vector<DrawList::Batch> Below(std::span<const DrawList::Batch> batches, size_t triangles);

  Canvas& _canvas;
  OwnedTexture _base{nullptr, SDL_DestroyTexture};
  // Only until the frame ends.
  OwnedTexture _spare{nullptr, SDL_DestroyTexture};
  size_t _triangles = 0;
  uint64_t _laid = 0;
  bool _laying = false;
  std::vector<PixelRect> _patches;
};

}  // namespace Engine::Sdl
