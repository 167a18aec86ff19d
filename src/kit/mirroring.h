#pragma once

#include "engine/scene/node.h"
#include "utility/namespaces.h"

// A right-to-left interface reads every view from the right: the kit mirrors each view's tree as it
// opens, and again when the language turns the other way.
namespace Kit {

using namespace Engine;

// Whether the selected language reads right to left.
bool IsRightToLeftInterface();

// On a node whose subtree keeps its left and right in a right-to-left interface, because it mirrors
// itself or has no reading direction (a board, a picture of a scene, a clock's digits).
class KeepsDirection : public Component {};

// On a picture that fills part of its width, such as a bar: in a right-to-left interface it fills from
// the right.
class FillsFromReadingSide : public Component {};

// Brings a view's tree into the interface's reading direction, and keeps it there, with what is added to
// it later: anchors and places, the order of rows and grids, text alignment and the pictures that point
// along the line.
void ReadInInterfaceDirection(Node& root);

}  // namespace Kit
