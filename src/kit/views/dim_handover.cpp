#include "kit/views/dim_handover.h"

#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "kit/covering.h"
#include "kit/widget.h"

namespace Corvane {
namespace {

Ref<Node> DimOf(const Node& root) {
  for (const std::shared_ptr<Node>& child : root.Children()) {
    if (child->ActiveSelf() && child->Get<Kit::ScreenDim>()) return Ref<Node>(child.get());
  }
  return {};
}

// A full screen beside the view, drawn at its order just below it, that holds its dim while the view's
// root fades.
Ref<Node> Shade(Node& dim, Node& root) {
  const Ref<Canvas> canvas = root.Get<Canvas>();
  const Kit::Widget shade = Kit::Widget("Shade").Stretch().OnLayer(canvas ? canvas->SortingOrder() : 0);
  Node& parent = root.Parent() ? *root.Parent() : root;
  shade.Into(parent);
  shade.GetNode().SetSiblingIndex(root.SiblingIndex());
  dim.SetParent(shade.GetNode(), false);
  return Ref<Node>(&shade.GetNode());
}

CanvasGroup& GroupOf(Node& dim) { return *dim.GetOrAdd<CanvasGroup>(); }

}  // namespace

Subscription DimHandover::Keep(Node& root) {
  const Ref<Node> dim = DimOf(root);
  if (!dim || !dim->Get<Kit::ScreenDim>()->HandsOn()) return {};
  if (_kept) _kept->Destroy();
  _kept = Shade(*dim, root);
  return Subscription([this, shade = _kept, dim, fade = _fadeDuration] {
    if (!shade || !dim || _kept != shade) return;
    // What lies below can be reached again at once; the dim only lingers for a view that follows.
    if (const Ref<Graphic> graphic = dim->Get<Graphic>()) graphic->SetRaycastTarget(false);
    if (const Ref<Cover> cover = dim->Get<Cover>()) cover->SetEnabled(false);
    CanvasGroup& group = GroupOf(*dim);
    Tweens::Kill(group);
    // Slow at first: a view that follows opens a frame or two later, and finds it still whole.
    Tweens::Fade(group, 0, fade).SetEase(Ease::InQuad).OnComplete([shade] {
      if (shade) shade->Destroy();
    });
  });
}

Subscription DimHandover::TakeOver(Node& root) {
  const Ref<Node> kept = std::exchange(_kept, {});
  const Ref<Node> dim = kept ? DimOf(root) : Ref<Node>();
  if (!dim) return {};
  const Ref<Node> keptDim =
      kept->Children().empty() ? Ref<Node>() : Ref<Node>(kept->Children().front().get());
  const float strength = keptDim ? GroupOf(*keptDim).Alpha() : 0;
  kept->SetActive(false);
  kept->Destroy();

  const int place = dim->SiblingIndex();
  const Ref<Node> shade = Shade(*dim, root);
  CanvasGroup& group = GroupOf(*dim);
  // Its own fade-in would start it over from nearly nothing.
  Tweens::Kill(group);
  group.SetAlpha(strength);
  Tweens::Fade(group, 1, _fadeDuration);
  return Subscription([shade, dim, root = Ref<Node>(&root), place] {
    if (dim && root) {
      dim->SetParent(*root, false);
      dim->SetSiblingIndex(place);
    }
    if (shade) shade->Destroy();
  });
}

}  // namespace Corvane
