#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace Engine {

class Container;
struct DrawList;
struct Viewport;

struct RuntimeOptions {
  std::string version;
  std::string assetsDir;
  // Empty keeps the preferences in memory.
  std::string dataDir;
  uint64_t seed = 0;
  // When set, the wall clock starts here and moves only with the frames.
  std::optional<DateTime> virtualClock;
  // The most talkative level that is also written to standard error.
  LogLevel echoLevel = LogLevel::Info;
};

// Owns every part of the engine and steps them. A window or a test drives it; one runs at a time.
class Runtime {
 public:
  // Throws when the data folder is taken or the string tables are broken.
  explicit Runtime(const RuntimeOptions& options);
  ~Runtime();

  // Lives from launch to quit; the parent of every scene's container.
  Container& ProjectContainer() const;

  // One frame: input, fixed steps, waits, update, tweens, late update, destruction, scene change, layout.
  void Step(float seconds);
  // Everything on the stage.
  const DrawList& Paint(const Viewport& viewport);
  // For a running display: null while nothing has changed. A screen full of new pictures comes in
  // over a few frames rather than stalling one.
  const DrawList* PaintChanges(const Viewport& viewport);

  void SetFocus(bool focused);
  // An orderly end: focus loss, the quit event, then everything is destroyed.
  void Quit();

 private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
  float _fixedTimeOwed = 0;
  bool _hasQuit = false;
  std::chrono::steady_clock::time_point _stepBegan;
};

}  // namespace Engine
