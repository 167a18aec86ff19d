#pragma once

#include "tutorials/tutorial_view.h"

namespace Lexora {

// Three pages: swapping, a row that becomes a tile, and hints.
Ref<TutorialUIView> BuildFirstPlayTutorial(Node& parent);

}  // namespace Lexora
