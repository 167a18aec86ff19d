/*
 * Places and scales UI nodes, and works out a layout's height from its settings. The
 * RectTransformExtensions functions write to the node they are given, while those in
 * LayoutGroupExtensions only calculate.
 */
#include "utility/scene/layout_extensions.h"

#include "engine/core/log.h"
#include "utility/math/math_utility.h"

namespace Corvane {
namespace RectTransformExtensions {

void FitInto(Node& node, Vec2 targetSize) {
  const Vec2 ratio = targetSize / node.SizeDelta();
  // The smaller ratio keeps both sides inside: 200 by 100 into 100 by 100 gives 0.5. It replaces
  // the former scale.
  node.SetScale(std::min(ratio.x, ratio.y));
}

void CoverTargetRenderer(Node& node, const Node& targetRenderer, const Node& canvas) {
  const Vec2 toCanvas = canvas.Size() / CanvasSize;
  const Rect bounds = targetRenderer.WorldRect();
  // Subtracting half the canvas makes the position relative to its centre: with a CanvasSize of
  // 100 and a canvas of 200, a centre at 60 becomes 120 - 100 = 20.
  node.SetAnchoredPosition(bounds.Center() * toCanvas - canvas.Size() * 0.5f);
  node.SetSizeDelta(bounds.Size() * toCanvas);
}

void PositionBetweenUIAndWorld(Node& target, const Node& top, const Node& bottom, const Node& root) {
  const float middle = (top.Position().y + bottom.WorldRect().max.y) / 2;
  target.SetPivot(Vec2(0.5f));
  // With both anchors on one point, the size delta set next is the node's full size.
  target.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  target.SetSizeDelta({root.Size().x, target.SizeDelta().y});
  target.SetPosition({0, middle});
  // The world position above settles the height; this then zeroes x within the parent and leaves
  // that height alone.
  target.SetLocalPosition({0, target.LocalPosition().y});
}

}  // namespace RectTransformExtensions

namespace LayoutGroupExtensions {

float CalculateHeightAsGrid(const GridLayout& grid, int elementsCount) {
  if (grid.constraint == GridLayout::Constraint::Flexible) {
    Log::Warning("The height of a grid with a flexible constraint cannot be calculated");
    return 0;
  }
  const int columns = grid.constraint == GridLayout::Constraint::FixedColumnCount
                          ? grid.constraintCount
                          : MathUtility::CeiledMod(elementsCount, grid.constraintCount);
  const auto rows = static_cast<float>(MathUtility::CeiledMod(elementsCount, columns));
  // Spacing lies only between rows: 3 rows of 50, spacing 10 and a total padding of 20 give 20 +
  // 150 + 20 = 190.
  return grid.padding.Total().y + grid.cellSize.y * rows + grid.spacing.y * (rows - 1);
}

float CalculateHeightAsVertical(const LinearLayout& column, const std::vector<Ref<Node>>& elements) {
  float height = column.padding.Total().y;
  for (const Ref<Node>& element : elements) height += element->Size().y;
  // An empty list must skip the spacing, because size() is unsigned and subtracting 1 from 0 would
  // wrap.
  return elements.empty() ? height : height + column.spacing * static_cast<float>(elements.size() - 1);
}

}  // namespace LayoutGroupExtensions
}  // namespace Corvane
