#include "engine/render/shown_frame.h"

#include <algorithm>
#include <glm/common.hpp>

namespace Engine {

const DrawList& ShownFrame::AsDrawn(const DrawList& list) {
  if (!_wholePixels) return list;
  _drawn.batches.clear();
  for (const DrawList::Batch& batch : list.batches) {
    _drawn.batches.push_back(
        {{std::shared_ptr<Texture>(), batch.texture.get()}, batch.clip, batch.first, batch.count});
  }
  _drawn.vertices = list.vertices;
  for (Vertex& vertex : _drawn.vertices) vertex.position = glm::round(vertex.position);
  return _drawn;
}

Damage ShownFrame::Compare(const DrawList& drawn, Vec2 pixels) {
  Damage damage{{{0, 0, Saturate(pixels.x), Saturate(pixels.y)}}, 0};
  if (_shown) ForgetGone();
  if (_shown && _shownPixels == pixels) {
    damage = LooksAlike(*_shown, drawn) ? Damage{{}, drawn.vertices.size() / 3}
                                        : FindDamage(*_shown, drawn, pixels);
  }
  return damage;
}

// The last frame is kept as drawn, so that it only names its pictures: one that nothing draws any more
// goes at once, not when the next frame is shown.
void ShownFrame::Keep(const DrawList& list, Vec2 pixels) {
  if (!_shown) _shown.emplace();
  std::swap(*_shown, _drawn);
  _shownTextures.clear();
  for (const DrawList::Batch& batch : list.batches) _shownTextures.push_back(batch.texture);
  _shownPixels = pixels;
}

// On whole pixels, a slow sway changes what is shown only in the frames in which it moves by a pixel.
bool ShownFrame::LooksAlike(const DrawList& shown, const DrawList& list) const {
  if (!_wholePixels || shown.vertices.size() != list.vertices.size() ||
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

// A picture of the last frame that is gone may have left its address to a new one, which must not be
// taken for it.
void ShownFrame::ForgetGone() {
  static Texture gone;
  for (size_t i = 0; i < _shownTextures.size(); ++i) {
    if (_shown->batches[i].texture && _shownTextures[i].expired())
      _shown->batches[i].texture = {std::shared_ptr<Texture>(), &gone};
  }
}

}  // namespace Engine
