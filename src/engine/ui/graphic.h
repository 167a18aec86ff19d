#pragma once

#include <vector>

#include "engine/render/edge_bands.h"
#include "engine/scene/node.h"

namespace Engine {

class Painter;
struct Texture;

// Something drawn in its node's rectangle.
class Graphic : public Component {
 public:
  Graphic() : Component(DrawRole::Graphic) {}
  Color GetColor() const { return _color; }
  void SetColor(Color color) { Change(_color, color); }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

  // Off by default: only a raycast target is hit by the pointer, and it hides what lies behind it.
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }

  virtual void Draw(Painter&) {}
  // True for a graphic that covers the whole window, beyond the canvas.
  virtual bool Bleeds() const { return false; }
  // True for one that reaches out to the window's left and right edges: scenery in a wide window.
  virtual bool SpansWidth() const { return false; }

 protected:
  // Stores a value and asks for a redraw when it differs.
  template <class T>
  bool Change(T& field, T value, bool layout = false) {
    if (field == value) return false;
    field = std::move(value);
    if (IsActiveAndEnabled()) GetNode().Invalidate(layout);
    return true;
  }

 private:
  Color _color;
  bool _raycastTarget = false;
};

// Catches the pointer and draws nothing.
class HitArea : public Graphic {
 public:
  HitArea() { SetRaycastTarget(true); }
};

// Fades a subtree and decides whether it takes input.
class CanvasGroup : public Component {
 public:
  CanvasGroup() : Component(DrawRole::Group) {}
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha);
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
};

// While it overrides the sorting, its subtree is drawn and hit at its own order and escapes masks.
// Equal orders keep the order of the tree.
class Canvas : public Component {
 public:
  explicit Canvas(int sortingOrder = 0, bool overrideSorting = true)
      : Component(DrawRole::Canvas), _sortingOrder(sortingOrder), _overrideSorting(overrideSorting) {}

  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order);
  bool OverrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool overrideSorting);

 private:
  int _sortingOrder;
  bool _overrideSorting;
};

// Clips its subtree to its rectangle.
class RectMask : public Component {
 public:
  RectMask() : Component(DrawRole::Mask) {}
};

// On a dim: while it is enabled, the looping idle motions of everything but its parent rest.
class Cover : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Node> _front;
};

// Fades its subtree out towards the top and bottom of its rectangle, over these heights (canvas units).
class EdgeFade : public Component {
 public:
  EdgeFade() : Component(DrawRole::Fade) {}
  float Top() const { return _top; }
  float Bottom() const { return _bottom; }
  void Set(float top, float bottom);

 private:
  float _top = 0;
  float _bottom = 0;
};

struct VisibleGraphic {
  Graphic* graphic;
  int order;
  float alpha;
  Rect clip;
  bool blocksRaycasts;
  EdgeBands fade;

  bool IsHitAt(Vec2 point) const;
};

// The enabled graphics of the stage, back to front. Valid until the tree changes.
std::vector<VisibleGraphic> CollectVisible();
void PaintStage(Painter& painter);

// The raycast targets under a point, front first; with `root`, only those below it.
std::vector<Ref<Node>> Raycast(Vec2 point, const Node* root = nullptr);

}  // namespace Engine
