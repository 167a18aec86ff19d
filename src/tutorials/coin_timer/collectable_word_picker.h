#pragma once

#include "puzzle/api/tile_grid.h"

namespace Lexora {

class ICoinCoreSystem;
class ILevelExecutionCoreSystem;
class IWordGridCoreSystem;

namespace CollectableWordPicker {

// A free tile whose whole category is free on the board, that no level module keeps for itself and
// that carries no coin yet, chosen at random; empty when there is none. A coin there can be won.
Ref<DraggableWidget> Pick(const IWordGridCoreSystem& wordGrid,
                          const ILevelExecutionCoreSystem& levelExecution, const ICoinCoreSystem* coins);

}  // namespace CollectableWordPicker
}  // namespace Lexora
