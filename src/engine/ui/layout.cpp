/*
 * Arranges a node's children in two steps: OnLayoutBegin gives sizes to the items, and OnLayoutEnd
 * reads the sizes they have by then, fits the node to them if asked, and places them. Changes
 * under 0.01 are dropped on the way, so that repeated passes come to rest. The y axis points up,
 * so both layouts count downwards from the top of the content.
 */
#include "engine/ui/layout.h"

namespace Engine {
namespace {

void SetExtent(Node& node, int axis, float extent) {
  Vec2 size = node.Size();
  // Rounding in the anchors must not keep the layout from settling.
  if (std::abs(size[axis] - extent) < 0.01f) return;
  size[axis] = extent;
  node.SetSize(size);
}

float GrowOf(const Node& item) {
  const Ref<LayoutElement> element = item.Get<LayoutElement>();
  return element ? element->grow : 0;
}

}  // namespace

std::vector<Node*> LayoutGroup::Items() const {
  std::vector<Node*> items;
  for (const auto& child : GetNode().Children()) {
    const Ref<LayoutElement> element = child->Get<LayoutElement>();
    if (child->ActiveSelf() && !(element && element->ignore)) items.push_back(child.get());
  }
  return items;
}

// Resizes before reading the rect, so the area returned already has the new size: content 100 wide
// with 10 of padding on each side gives a node of 120 and an area of 100.
Rect LayoutGroup::FitTo(Vec2 content) {
  if (fitWidth) SetExtent(GetNode(), 0, content.x + padding.Total().x);
  if (fitHeight) SetExtent(GetNode(), 1, content.y + padding.Total().y);
  const Rect rect = GetNode().LocalRect();
  return {rect.min + Vec2(padding.left, padding.bottom), rect.max - Vec2(padding.right, padding.top)};
}

void LayoutGroup::PlaceAt(Node& item, Vec2 bottomLeft) {
  // Takes the pivot out of the sum: an item whose rect runs from -50 to 50 needs position 50 to
  // have its corner at 0.
  const Vec2 position = bottomLeft - item.LocalRect().min;
  if (Length(position - item.LocalPosition()) > 0.01f) item.SetLocalPosition(position);
}

void LinearLayout::OnLayoutBegin() {
  const int along = static_cast<int>(axis), across = 1 - along;
  const std::vector<Node*> items = Items();
  const Vec2 room = GetNode().Size() - padding.Total();

  // One spacing is added because the loop takes one for each item, though the last has no gap
  // after it. Room 300, spacing 10, a fixed item of 40 and growers of 1 and 2 leave 310 - 50 - 20
  // = 240, shared as 80 and 160.
  float spare = room[along] + spacing, shares = 0;
  for (const Node* item : items) {
    shares += GrowOf(*item);
    spare -= spacing + (GrowOf(*item) > 0 ? 0 : item->Size()[along]);
  }
  for (Node* item : items) {
    const Ref<LayoutElement> element = item->Get<LayoutElement>();
    if (element && element->stretch) SetExtent(*item, across, room[across]);
    // When the fixed items overfill the room, growers get zero rather than a negative size.
    if (element && element->grow > 0) SetExtent(*item, along, std::max(spare, 0.f) * element->grow / shares);
  }
}

void LinearLayout::OnLayoutEnd() {
  const int along = static_cast<int>(axis), across = 1 - along;
  const std::vector<Node*> items = Items();
  Vec2 content{};
  for (const Node* item : items) {
    content[along] += item->Size()[along] + (item == items.front() ? 0 : spacing);
    content[across] = std::max(content[across], item->Size()[across]);
  }

  const Rect area = FitTo(content);
  const float start = (area.min + (area.Size() - content) * align)[along];
  float used = 0;
  for (Node* item : items) {
    const Vec2 size = item->Size();
    Vec2 corner = area.min + (area.Size() - size) * align;
    // Content 100 high holding items of 30 and 60 with a gap of 10 puts the first at 70 and the
    // second at 0 above the start.
    corner[along] = axis == Axis::Horizontal ? start + used : start + content.y - used - size.y;
    PlaceAt(*item, corner);
    used += size[along] + spacing;
  }
}

void GridLayout::OnLayoutBegin() {
  for (Node* item : Items()) {
    SetExtent(*item, 0, cellSize.x);
    SetExtent(*item, 1, cellSize.y);
  }
}

void GridLayout::OnLayoutEnd() {
  const std::vector<Node*> items = Items();
  const int count = static_cast<int>(items.size());
  const Vec2 pitch = cellSize + spacing;
  const int fixed = std::max(constraintCount, 1);
  // A row count rounds up, so 7 items in 3 rows take 3 columns. The flexible count adds one
  // spacing for the gap the last column lacks: width 320, cells of 100 and gaps of 10 give 330 /
  // 110 = 3.
  int columns = constraint == Constraint::FixedColumnCount ? fixed
                : constraint == Constraint::FixedRowCount
                    ? (count + fixed - 1) / fixed
                    : Saturate((GetNode().Size().x - padding.Total().x + spacing.x) / pitch.x);
  // At least 1 even without items, as the next line divides by it.
  columns = std::max(std::min(columns, count), 1);
  const int rows = (count + columns - 1) / columns;

  const Vec2 content = count == 0 ? Vec2() : Vec2(columns, rows) * pitch - spacing;
  const Rect area = FitTo(content);
  const Vec2 corner = area.min + (area.Size() - content) * align;
  // Of 5 items in 3 columns, item 4 lands in column 1 of row 0, the bottom one.
  for (int i = 0; i < count; ++i)
    PlaceAt(*items[i], corner + Vec2(i % columns, rows - 1 - i / columns) * pitch);
}

}  // namespace Engine
