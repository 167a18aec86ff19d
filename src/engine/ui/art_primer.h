#pragma once

#include <memory>
#include <vector>

#include "engine/core/current.h"
#include "engine/render/sprite.h"

namespace Engine {

class Painter;
struct Texture;

// Rasterises pictures that are about to be shown (a coin's halves before it splits, the pictures of
// tiles still to be dealt) ahead of time, one in a frame that rasterises nothing else, so that the
// frame that first shows one only draws it.
class ArtPrimer : public Current<ArtPrimer> {
 public:
  // The picture stays ready while this lives.
  using Hold = std::shared_ptr<const void>;

  // As a picture fitted into `box` (in canvas units) draws it.
  [[nodiscard]] Hold Keep(Sprite sprite, Vec2 box);
  // Rasterises the next picture that is not ready at the painter's scale, if any.
  void Prime(Painter& painter);
  // Those still waiting.
  size_t Waiting() const;

 private:
  struct Entry {
    Sprite sprite;
    Vec2 box;
    std::shared_ptr<Texture> texture;
    float scale = 0;
  };
  std::vector<std::weak_ptr<Entry>> _entries;
};

}  // namespace Engine
