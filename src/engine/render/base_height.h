#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {

// How many triangles at the bottom of the frame the kept picture of still layers (the base) holds: laid
// under what has stayed the same for two frames, and laid again higher where the changes have kept well
// above it for a while.
class BaseHeight {
 public:
  // After a frame was compared: so many triangles at its bottom are as in the last frame.
  void Note(size_t still) {
    _steady = std::min(std::exchange(_unchanged, still), still);
    _still = still;
  }

  // Triangles at the bottom that have not changed since the last frame, and since the one before: how
  // high a base laid now would reach.
  size_t Steady() const { return _steady; }

  // With no base standing.
  void Clear() { _heads.clear(); }

  // With a base of `baseTriangles`, at `now` seconds of real time: where it is to be laid again, or none
  // while it stays. `holdsLarge(from, to)` says whether those triangles hold a picture painted whole that
  // is too large for a changed rectangle to grow over.
  std::optional<size_t> Rise(size_t baseTriangles, double now,
                             const std::function<bool(size_t from, size_t to)>& holdsLarge);

 private:
  size_t _still = 0;
  size_t _unchanged = 0;
  size_t _steady = 0;
  // How many triangles at the bottom stayed the same, in the frames drawn since the base was laid.
  std::vector<size_t> _heads;
  double _headsSince = 0;
};

}  // namespace Engine
