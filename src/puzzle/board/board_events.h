/*
 * Groups the subjects that announce what happens on the board, with no logic of its own: a sender
 * calls OnNext, and subscribers receive the values in the declared order.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/reactive/subject.h"
#include "engine/render/sprite.h"
#include "puzzle/api/tile_grid.h"

namespace Lexora {

class CategoryPanel;

// The sending side of the word grid's streams, which outlive each board.
struct BoardEvents {
  // Separate from the next stream despite the equal payload: subscribers to one do not hear the
  // other.
  Subject<std::string, std::vector<std::string>> categoryCompleted;
  Subject<std::string, std::vector<std::string>> categoryCompletedStream;
  Subject<std::string, Sprite, std::vector<std::string>> categoryCollapsedVisual;
  Subject<int> categoryCollapsed;
  Subject<std::string> categoryMatched;
  Subject<Ref<CategoryPanel>> categoryCreated;
  Subject<Ref<DraggableWidget>> elementCreated;
  Subject<Ref<DraggableWidget>> subcategoryAppeared;
  Subject<> widgetsMoved;
  Subject<> gridCreated;
  Subject<> gridAppeared;
};

}  // namespace Lexora
