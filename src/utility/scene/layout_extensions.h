#pragma once

#include <vector>

#include "engine/ui/layout.h"
#include "utility/namespaces.h"

namespace Corvane {
namespace RectTransformExtensions {

inline void SetHeight(Node& node, float height) { node.SetSizeDelta({node.SizeDelta().x, height}); }
// By scaling, evenly.
void FitInto(Node& node, Vec2 targetSize);
// For a node anchored at the centre of `canvas`.
void CoverTargetRenderer(Node& node, const Node& targetRenderer, const Node& canvas);
// Centres `target` between the pivot of `top` and the upper edge of `bottom`, as wide as `root`.
void PositionBetweenUIAndWorld(Node& target, const Node& top, const Node& bottom, const Node& root);

}  // namespace RectTransformExtensions

// The height that a layout will need, known before the layout pass.
namespace LayoutGroupExtensions {

// 0, with a warning, for a flexible grid.
float CalculateHeightAsGrid(const GridLayout& grid, int elementsCount);
float CalculateHeightAsVertical(const LinearLayout& column, const std::vector<Ref<Node>>& elements);

}  // namespace LayoutGroupExtensions
}  // namespace Corvane
