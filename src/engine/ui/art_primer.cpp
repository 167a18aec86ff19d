/*
 * Makes the textures of listed sprites ahead of their first drawing, at most one attempt per call
 * of Prime. The list holds weak pointers, so an entry lives only as long as the Hold that Keep
 * returned.
 */
#include "engine/ui/art_primer.h"

#include "engine/render/painter.h"
#include "engine/ui/image.h"

namespace Engine {

ArtPrimer::Hold ArtPrimer::Keep(Sprite sprite, Vec2 box) {
  auto entry = std::make_shared<Entry>(Entry{std::move(sprite), box});
  // Empty sprites and plates are never queued, but the caller still gets a Hold.
  if (entry->sprite && !entry->sprite.AsPlate()) _entries.push_back(entry);
  return entry;
}

void ArtPrimer::Prime(Painter& painter) {
  std::erase_if(_entries, [](const std::weak_ptr<Entry>& entry) { return entry.expired(); });
  if (!painter.HasPainted()) return;
  const float scale = painter.PixelsPerUnit();
  for (const std::weak_ptr<Entry>& held : _entries) {
    const std::shared_ptr<Entry> entry = held.lock();
    // A changed painter scale makes finished entries due again.
    if (!entry || entry->scale == scale) continue;
    entry->texture = painter.GetTexture(entry->sprite, Image::Fitted(entry->sprite.NativeSize(), entry->box));
    // On failure the old scale stays, so the next call tries this entry again.
    if (entry->texture) entry->scale = scale;
    return;
  }
}

size_t ArtPrimer::Waiting() const {
  return static_cast<size_t>(std::ranges::count_if(_entries, [](const std::weak_ptr<Entry>& held) {
    const std::shared_ptr<Entry> entry = held.lock();
    return entry && entry->scale == 0;
  }));
}

}  // namespace Engine
