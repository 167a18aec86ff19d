#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/damage.h"

namespace Engine {

// The last frame shown, kept to be compared with the next. Where corners go on whole pixels (the software
// renderer), frames are compared as drawn: a slow turn or sway that moves a picture by less than a pixel
// changes nothing, even in a frame in which something else moved.
class ShownFrame {
 public:
  explicit ShownFrame(bool wholePixels) : _wholePixels(wholePixels) {}

  // This frame's list with its corners where they are drawn. Like the frame kept, it only names its
  // pictures.
  const DrawList& AsDrawn(const DrawList& list);

  // What differs from the last frame: all of the window where there is none, or it had another size.
  Damage Compare(const DrawList& drawn, Vec2 pixels);

  // Where the first `triangles` of the last frame and this one differ in place; see FindChangesBelow.
  std::optional<ChangesBelow> ChangesBelow(const DrawList& drawn, size_t triangles, Vec2 pixels) const {
    return FindChangesBelow(*_shown, drawn, triangles, pixels);
  }

  // Keeps the frame last made by AsDrawn, whose pictures are those of `list`.
  void Keep(const DrawList& list, Vec2 pixels);

  // After the window lost what it showed.
  void Forget() { _shown.reset(); }

 private:
  bool LooksAlike(const DrawList& shown, const DrawList& list) const;
  void ForgetGone();

  bool _wholePixels;
  std::optional<DrawList> _shown;
  // Of each batch of `_shown`.
  std::vector<std::weak_ptr<Texture>> _shownTextures;
  DrawList _drawn;
  Vec2 _shownPixels{};
};

}  // namespace Engine
