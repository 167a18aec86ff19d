#pragma once

#include "kit/widget.h"
#include "tutorials/api/tutorial_base.h"

namespace Lexora {

// The swap of the first tutorial: a tile dragged into the top row completes it. It plays over and
// over while it is shown, on a board sized for a tutorial page.
Kit::Widget BuildSwapDemo(Vec2 size = TutorialScreenSize);

}  // namespace Lexora
