#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/scene/node.h"

namespace Sdk {

// A canvas-sized layer above the whole game, whose presses the game never sees. Destroy it to close it.
Engine::Node& CreateOverlay(std::string name);

struct DialogChoice {
  // The control's name, and its label.
  std::string name;
  std::string label;
  std::function<void()> onChosen;
};

// A modal panel marked as a local test. The first choice is the main one; any choice closes it.
Engine::Ref<Engine::Node> ShowDialog(std::string title, std::string text, std::vector<DialogChoice> choices);
// A dialog with the controls Accept and Decline. True for Accept.
Engine::Task<bool> AskAsync(std::string title, std::string text, std::string accept, std::string decline);

}  // namespace Sdk
