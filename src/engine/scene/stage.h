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
  bool _needsRedraw = true;
  bool _needsLayout = true;
};

}  // namespace Engine
