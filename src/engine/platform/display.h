#pragma once

#include <memory>
#include <string>

#include "engine/render/painter.h"

namespace Engine {

class Runtime;

// The game in a desktop window.
class IWindow {
 public:
  virtual ~IWindow() = default;
  // Runs frames until the window is closed.
  virtual void Run(Runtime& runtime) = 0;
  virtual void Present(const DrawList& list) = 0;
};

// Throws when there is no display.
std::unique_ptr<IWindow> OpenWindow(const std::string& title, const std::string& iconKey);

// Tells why the game stopped, in a box on the desktop when there is one, and returns when it is closed.
void ShowStopReason(const std::string& title, const std::string& reason);

// Draws frames into memory, without a display.
class IOffscreen {
 public:
  virtual ~IOffscreen() = default;
  virtual const Bitmap& Draw(const DrawList& list) = 0;
  // Paints over the last frame only what differs from it, as a window without a GPU does.
  virtual const Bitmap& DrawChanges(const DrawList& list) = 0;
};

std::unique_ptr<IOffscreen> CreateOffscreen(Vec2 pixels);

// Fills in the machine's id, language and dark mode.
void ReadSystemSettings(class Device& device);

// Hands the pages of freed memory back to the system, as a scene that goes leaves many, and lets go of the
// pages of code and constants that the program and its libraries read from their files: start-up and the
// scene that went touched many that the next one never runs. Those it does run come back from the page
// cache.
void ReleaseFreeMemory();

}  // namespace Engine
