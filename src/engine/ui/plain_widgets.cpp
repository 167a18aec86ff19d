/*
 * Builds simple boxes, labels and buttons out of nodes, each placed by a rectangle that AddNode
 * splits into size and centre.
 */
#include "engine/ui/plain_widgets.h"

#include "engine/ui/image.h"

namespace Engine::Plain {
namespace {

Node& AddNode(Node& parent, std::string name, Rect rect) {
  Node& node = parent.AddChild(std::move(name));
  node.SetSize(rect.Size());
  // A rect from (0, 0) to (100, 50) becomes a node of 100 by 50 at (50, 25).
  node.SetAnchoredPosition(rect.Center());
  return node;
}

}  // namespace

Node& AddBox(Node& parent, std::string name, Rect rect, Color color, float radius) {
  Node& box = AddNode(parent, std::move(name), rect);
  // Lets a raycast hit the box, which a button's presses depend on.
  box.Add<Image>(Plate::Flat(color, radius))->SetRaycastTarget(true);
  return box;
}

Ref<Text> AddLabel(Node& parent, std::string text, Rect rect, TextFormat format, Color color) {
  const Ref<Text> label = AddNode(parent, "Label", rect).Add<Text>(std::move(text), format);
  label->SetColor(color);
  return label;
}

Ref<ButtonControl> AddButton(Node& parent, std::string name, std::string label, Rect rect, Color color) {
  Node& box = AddBox(parent, std::move(name), rect, color, 20);
  // The label is the box's child, so its rect is taken in the box's own coordinates.
  AddLabel(box, std::move(label), box.LocalRect().Grown(-10), {.weight = 700}, Color::White());
  return box.Add<ButtonControl>();
}

}  // namespace Engine::Plain
