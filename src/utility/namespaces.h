#pragma once

// Each layer sees the names of the one below it. Where the game and the framework both have a
// type of one name, the game's wins inside Lexora.
namespace Engine {}

namespace Corvane {
using namespace Engine;
}

namespace Lexora {
using namespace Corvane;
}
