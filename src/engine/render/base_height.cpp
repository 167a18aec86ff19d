#include "engine/render/base_height.h"

#include <algorithm>

namespace Engine {
namespace {

// How far above the base all but a few of so many drawn frames keep their changes before it is laid
// higher: so many, or as many as are drawn over so long a time where they come slowly (a popup whose
// motion keeps to the slow ticks draws about 20 a second, and its base would stay under its card for
// the first seconds).
constexpr size_t RiseMargin = 16;
constexpr size_t RiseAfterFrames = 60, RiseAfterFewest = 20;
constexpr double RiseAfterSeconds = 1.5;
// Of those frames, how many may change below it: something low that moves now and then (the book's
// slow sway on the home screen, under icons that change more often; a countdown under a popup's dim,
// once a second) would otherwise end up under the base, and be painted into it again from the bottom
// up at each move.
constexpr size_t RiseKeepsBelow = 2;

}  // namespace

// A base laid while something low moved (the home screen's drift before a popup covered it) would have
// every later change paint all that lies above it again. Where nearly all frames have kept well above it
// for a while, it is laid again under them; the few that change lower (a countdown under the dim) are
// painted into it. A large picture painted whole between the base and the changes (a popup's card, under
// which the base was laid while it opened) is scaled and painted again for every changed rectangle, so a
// rise past one is worth it however small.
std::optional<size_t> BaseHeight::Rise(size_t baseTriangles, double now,
                                       const std::function<bool(size_t from, size_t to)>& holdsLarge) {
  if (_heads.empty()) _headsSince = now;
  _heads.push_back(_still);
  const bool slow = _heads.size() >= RiseAfterFewest && now - _headsSince >= RiseAfterSeconds;
  if (_heads.size() < RiseAfterFrames && !slow) return std::nullopt;
  const size_t lowest = std::ranges::min(_heads);
  std::ranges::nth_element(_heads, _heads.begin() + RiseKeepsBelow);
  size_t level = _heads[RiseKeepsBelow];
  _heads.clear();
  if (level < baseTriangles + RiseMargin) {
    // Past such a picture only where every frame kept above it: one that changes under the base now and
    // then is painted into it, which costs more than it saves.
    if (lowest <= baseTriangles || !holdsLarge(baseTriangles, lowest)) return std::nullopt;
    level = lowest;
  }
  _steady = level;
  return level;
}

}  // namespace Engine
