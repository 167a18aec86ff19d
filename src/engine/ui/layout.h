#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace Engine {

// How the parent's layout treats this node.
class LayoutElement : public Component {
 public:
  // Keeps its own place.
  bool ignore = false;
  // Its share of the room left along a linear layout's axis.
  float grow = 0;
  // Takes the full width of a column, or the full height of a row.
  bool stretch = false;
};

// Places the active children, which keep their own sizes unless their LayoutElement says otherwise.
class LayoutGroup : public Component {
 public:
  Insets padding;
  // Where the content sits when there is room to spare: (0, 1) is the top left.
  Vec2 align{0.5f};
  // The node takes the size of its content.
  bool fitWidth = false;
  bool fitHeight = false;

 protected:
  std::vector<Node*> Items() const;
  // Applies the fitting, then gives the area inside the padding.
  Rect FitTo(Vec2 content);
  static void PlaceAt(Node& item, Vec2 bottomLeft);
};

// Left to right, or top to bottom.
class LinearLayout : public LayoutGroup {
 public:
  enum class Axis { Horizontal, Vertical };
  explicit LinearLayout(Axis along, float gap = 0) : axis(along), spacing(gap) {}

  Axis axis;
  float spacing;

 protected:
  void OnLayoutBegin() override;
  void OnLayoutEnd() override;
};

// Equal cells, row by row from the top.
class GridLayout : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize{100};
  Vec2 spacing{};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 1;

 protected:
  void OnLayoutBegin() override;
  void OnLayoutEnd() override;
};

}  // namespace Engine
