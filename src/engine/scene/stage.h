#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/current.h"
#include "engine/scene/node.h"

namespace Engine {

// The top of the scene tree: the open scene's root first, then the persistent roots.
class Stage : public Current<Stage> {
 public:
  Stage();

  Node& Root() const { return *_root; }
  // A canvas-sized node that survives scene loads.
  Node& CreatePersistentRoot(std::string name);

  // The part of the canvas that no notch or system bar covers.
  const Rect& SafeArea() const { return _safeArea; }
  void SetSafeArea(Rect area) { _safeArea = area; }

  // Runs by itself before drawing and raycasts; call it to read sizes that layouts decide.
  void UpdateLayout();

  // The runtime's side.
  void Update();
  void LateUpdate();
  void FlushDestroyed();
  void Clear();
  void Invalidate(bool layout);
  bool TakeRedrawRequest() { return std::exchange(_needsRedraw, false); }

  // Slow motions (an idle sway, a drift) are posed this often, on ticks that all of them share, so
  // that the frames between have nothing to draw and a window that shows nothing else need not step
  // them.
  static constexpr float SlowMotionRate = 30;
  // Whether a slow motion is due at `now`, the game's scaled time, for the one that last moved at
  // `tick`; it keeps the tick it is on. One posed on `every` shared ticks still lands on those ticks.
  static bool IsSlowMotionTick(double now, int64_t& tick, int every = 1);
  // Of the slow motions that asked in the last update, the fewest shared ticks any of them waits
  // between poses: a window that shows nothing else need step only on those. 1 where none asked.
  int SlowMotionEvery() const { return _slowEvery > 0 ? _slowEvery : 1; }
  // For a slow motion on ticks of its own: that it waits `every` shared ticks (1 where its own do not
  // fall on them).
  static void NoteSlowMotion(int every);
  // Changes made while one of these lives are slow motion, which leaves the frame rate to the rest.
  class SlowMotion {
   public:
    explicit SlowMotion(bool slow = true) : _slow(slow) { Get()._slowMotions += _slow; }
    ~SlowMotion() { Get()._slowMotions -= _slow; }
    SlowMotion(const SlowMotion&) = delete;
    SlowMotion& operator=(const SlowMotion&) = delete;

   private:
    bool _slow;
  };
  // Whether anything but slow motion changed since the last call.
  bool TakeFastChange() { return std::exchange(_fastChange, false); }

  // A dim over the screen, which belongs to the node (a popup) that stands in front of it. Looping idle
  // motions behind the latest one rest: under a dim they are barely seen, and a still popup would
  // otherwise be redrawn all the time.
  void AddCover(const Node& front) { _covers.emplace_back(front); }
  void RemoveCover(const Node& front);
  bool IsCovered(const Node& node) const;
  void Track(Component& component) { _ticking.emplace_back(component); }
  void DestroyLater(Node& node) { _doomed.emplace_back(node); }

 private:
  static void Layout(Node& node);

  std::shared_ptr<Node> _root;
  std::vector<Ref<Component>> _ticking;
  std::vector<Ref<Node>> _doomed;
  std::vector<Ref<const Node>> _covers;
  Rect _safeArea = CanvasRect;
  int _slowMotions = 0;
  int _slowEvery = 0;
  bool _needsRedraw = true;
  bool _needsLayout = true;
  bool _fastChange = true;
};

}  // namespace Engine
