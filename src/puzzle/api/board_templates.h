#pragma once

#include "engine/scene/node.h"
#include "utility/namespaces.h"

namespace Lexora {

class CategoryPanel;
class CategorySubPanel;
class DraggableWidget;
class LevelView;

// The field with its references, and no modules yet.
Ref<LevelView> BuildLevelView(Node& parent);

// At the sizes in board_style.h. Scale their parent for a smaller board.
Ref<DraggableWidget> BuildTile(Node& parent);
Ref<CategoryPanel> BuildCategoryPanel(Node& parent);
Ref<CategorySubPanel> BuildCategorySubPanel(Node& parent);

}  // namespace Lexora
