#pragma once

#include <string>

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

// On a panel that speaks English only, such as a debug panel: with KeepsDirection it keeps its left and
// right, and its texts, also those added later, keep English digits and syllables.
class SpeaksEnglish : public Component {
 protected:
  void OnLayoutBegin() override;
};

// On a picture that fills part of its width, such as a bar: in a right-to-left interface it fills from
// the right.
class FillsFromReadingSide : public Component {};

// A sign and a number ("x25", "+60", "$2.99", "2,99 €") as one run in the interface's reading order:
// in a right-to-left language the sign stands on the right, where the line is read from. Marks of
// direction do it, so the text is the same to the eye of a reader of either direction.
std::string InReadingOrder(const std::string& text);
// A reward's count, "x25".
std::string AmountText(int amount);
// A price as the store gives it ("$2.99"), as every price in the game is written: in the reading order.
std::string PriceText(const std::string& storePrice);

// Brings a view's tree into the interface's reading direction, and keeps it there, with what is added to
// it later: anchors and places, the order of rows and grids, text alignment and the pictures that point
// along the line.
void ReadInInterfaceDirection(Node& root);

}  // namespace Kit
