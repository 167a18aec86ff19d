#pragma once

// Included only by the back end's own files.

#include "engine/backend/hand_blending.h"

namespace Engine::Sdl {

// The software renderer scales all of a stretched picture again whenever it draws any part of it, so a
// large one (a popup's panel) is scaled once into a texture of its size on the window, and drawn from
// there texel for pixel, cut exactly, by a whole redraw and a partial one alike.
class PrescaledPictures {
 public:
  PrescaledPictures(Canvas& canvas, HandBlender& hand)
      : _canvas(canvas), _hand(hand), _vertices(canvas.Vertices()) {}

  // Whether a stretched picture of so many pixels on the window is drawn from one scaled beforehand.
  bool Takes(float area) const { return area >= MinimumPrescaled && area <= _area; }

  // The quad at `at` of the batch, inside `clip`. While the kept picture numbered `layingBase` (from 1;
  // 0 for none) is laid, what is scaled for it is marked as its own.
  void Draw(const DrawList::Batch& batch, size_t at, const PixelRect& clip, uint64_t layingBase);

  // Drops the scaled pictures that were not drawn in the last frames or whose picture is gone, and the
  // oldest past half a window's worth. Those that the kept picture numbered `standingBase` is made of are
  // kept as long as it stands, up to a window's worth more: a change under it (a row of the board sliding
  // down) paints them again, and scaling the board's panel again took a millisecond.
  void EndFrame(Vec2 pixels, uint64_t standingBase);

  void Clear() { _pictures.clear(); }

 private:
  // In pixels on the window: smaller stretched pictures cost little to scale again.
  static constexpr float MinimumPrescaled = 64 * 64;
  // Frames drawn: kept while drawn now and then, as a cloud that moves on the slow ticks is, for as long
  // as a popup's motion goes on over its panel. Scaled again at each of its moves, it cost more than
  // all the rest of its frame.
  static constexpr uint64_t PrescaledFrames = 16;

  struct Prescaled {
    // Not held: a picture that is gone is never taken for another at its address.
    std::weak_ptr<Texture> source;
    SDL_Rect area;
    int width, height;
    OwnedTexture texture;
    uint64_t lastUsed;
    // The kept picture it was last painted into.
    uint64_t base;
    PixelRect solid;
  };

  SDL_Renderer* Get() const { return _canvas.Get(); }
  SDL_Texture* Readable(SDL_Texture* scaled, int width, int height, PixelRect& solid);

  Canvas& _canvas;
  HandBlender& _hand;
  const std::vector<SDL_Vertex>& _vertices;
  std::vector<Prescaled> _pictures;
  // Larger than half the window (the scenery), a picture would not be kept.
  float _area = 0;
  uint64_t _frames = 0;
};

}  // namespace Engine::Sdl
