#pragma once

#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"

// Unstyled pieces for what is not the game's own interface: the console and the SDK stand-ins.
// Rectangles are relative to the middle of the parent.
namespace Engine::Plain {

// Catches the pointer.
Node& AddBox(Node& parent, std::string name, Rect rect, Color color, float radius = 0);
Ref<Text> AddLabel(Node& parent, std::string text, Rect rect, TextFormat format, Color color);
Ref<ButtonControl> AddButton(Node& parent, std::string name, std::string label, Rect rect, Color color);

}  // namespace Engine::Plain
