/*
 * Flattens the node tree into a list of graphics with their inherited alpha, clip, fade and
 * sorting order, then paints that list or hit-tests it. Both PaintStage and Raycast start from
 * CollectVisible, so what is hit follows the order in which things are drawn.
 */
#include "engine/ui/graphic.h"

#include "engine/render/painter.h"
#include "engine/scene/stage.h"

namespace Engine {
namespace {

// `state` is passed by value, so what a node changes reaches its own graphics and its subtree but
// not its siblings.
void Collect(const Node& node, VisibleGraphic state, std::vector<VisibleGraphic>& all) {
  if (!node.ActiveInHierarchy()) return;
  const size_t first = all.size();
  for (const auto& owned : node.Components()) {
    Component* component = owned.get();
    const Component::DrawRole role = component->GetDrawRole();
    if (role == Component::DrawRole::None || !component->IsActiveAndEnabled()) continue;
    switch (role) {
      case Component::DrawRole::Group:
        state.alpha *= static_cast<CanvasGroup*>(component)->Alpha();
        // Once a group turns this off, nothing deeper turns it on again, not even an overriding
        // canvas, which keeps the inherited alpha as well.
        state.blocksRaycasts &= static_cast<CanvasGroup*>(component)->BlocksRaycasts();
        break;
      case Component::DrawRole::Canvas:
        if (static_cast<Canvas*>(component)->OverrideSorting()) {
          state.order = static_cast<Canvas*>(component)->SortingOrder();
          state.clip = CanvasRect;
          state.fade = {};
        }
        break;
      case Component::DrawRole::Mask:
        state.clip = state.clip.Intersection(node.WorldRect());
        break;
      case Component::DrawRole::Fade: {
        const auto* fade = static_cast<EdgeFade*>(component);
        // The innermost fade replaces an outer one, whereas masks narrow each other and group
        // alphas multiply.
        state.fade = {node.WorldRect(), fade->Top(), fade->Bottom()};
        break;
      }
      case Component::DrawRole::Graphic:
        all.push_back({static_cast<Graphic*>(component)});
        break;
      case Component::DrawRole::None:
        break;
    }
  }
  // Stamped after all components are read, so a graphic listed before its node's CanvasGroup still
  // gets the group's alpha.
  for (size_t i = first; i < all.size(); ++i) {
    state.graphic = all[i].graphic;
    all[i] = state;
  }
  for (const auto& child : node.Children()) Collect(*child, state, all);
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
  alpha = Clamp01(alpha);
  if (std::exchange(_alpha, alpha) != alpha) GetNode().Invalidate();
}

void EdgeFade::Set(float top, float bottom) {
  top = std::max(top, 0.f);
  bottom = std::max(bottom, 0.f);
  if (top == _top && bottom == _bottom) return;
  _top = top;
  _bottom = bottom;
  GetNode().Invalidate();
}

void Canvas::SetSortingOrder(int order) {
  _sortingOrder = order;
  GetNode().Invalidate();
}

void Canvas::SetOverrideSorting(bool overrideSorting) {
  _overrideSorting = overrideSorting;
  GetNode().Invalidate();
}

void Cover::OnEnable() {
  // Remembered so that OnDisable removes the same node that was added, even if this one has been
  // moved to another parent.
  _front = GetNode().Parent();
  if (_front) Stage::Get().AddCover(*_front);
}

void Cover::OnDisable() {
  if (_front) Stage::Get().RemoveCover(*_front);
  _front = nullptr;
}

std::vector<VisibleGraphic> CollectVisible() {
  // Collect reads world rectangles, so the layout must be up to date first.
  Stage::Get().UpdateLayout();
  // About as many as the last time, which saves growing the list every frame.
  static thread_local size_t expected = 0;
  std::vector<VisibleGraphic> all;
  all.reserve(expected);
  Collect(Stage::Get().Root(), {nullptr, 0, 1, CanvasRect, true, {}}, all);
  // Must be stable: equal orders keep parents behind children and earlier siblings behind later
  // ones.
  std::ranges::stable_sort(all, {}, &VisibleGraphic::order);
  expected = all.size();
  return all;
}

void PaintStage(Painter& painter) {
  for (const VisibleGraphic& item : CollectVisible()) {
    // item.alpha holds only the groups' share, so the graphic's own is multiplied in for this
    // test: 0.01 times 0.1 is 0.001, which is skipped.
    if (item.alpha * item.graphic->Alpha() < 1 / 512.f || item.clip.IsEmpty()) continue;
    const Node& node = item.graphic->GetNode();
    if (item.graphic->Bleeds()) {
      // Drawn in window coordinates, outside any mask or edge fade.
      painter.SetState({}, item.alpha, painter.GetViewport().Bounds());
    } else if (node.ToWorld().Determinant() != 0) {
      Rect clip = item.clip;
      if (item.graphic->SpansWidth()) {
        // Only the canvas's own sides give way; a mask's stay.
        const Rect window = painter.GetViewport().Bounds();
        if (clip.min.x <= CanvasRect.min.x) clip.min.x = std::min(clip.min.x, window.min.x);
        if (clip.max.x >= CanvasRect.max.x) clip.max.x = std::max(clip.max.x, window.max.x);
      }
      painter.SetState(node.ToWorld(), item.alpha, clip, item.fade);
    } else {
      continue;
    }
    item.graphic->Draw(painter);
  }
}

// Alpha plays no part, so a target faded to nothing still takes the pointer. One that bleeds is
// hit anywhere, whatever its clip.
bool VisibleGraphic::IsHitAt(Vec2 point) const {
  return blocksRaycasts && graphic->RaycastTarget() &&
         (graphic->Bleeds() || (clip.Contains(point) && graphic->GetNode().Contains(point)));
}

std::vector<Ref<Node>> Raycast(Vec2 point, const Node* root) {
  std::vector<Ref<Node>> hits;
  for (const VisibleGraphic& item : CollectVisible()) {
    Node& node = item.graphic->GetNode();
    // A node with two raycast targets under the point is listed twice.
    if (item.IsHitAt(point) && (!root || node.IsWithin(*root))) hits.emplace_back(node);
  }
  std::ranges::reverse(hits);
  return hits;
}

}  // namespace Engine
