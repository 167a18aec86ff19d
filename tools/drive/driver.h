#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/inject/container.h"
#include "engine/reactive/subscription.h"
#include "engine/runtime.h"
#include "sdk/local/stand_in.h"
#include "utility/namespaces.h"

namespace Engine {
class IOffscreen;
}

namespace Lexora {

// A folder that is deleted with its owner.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();
  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

struct DriverOptions {
  // A temporary folder when empty.
  std::string dataDir;
  // The game's own when empty.
  std::string assetsDir;
  uint64_t seed = 1;
  DateTime clock = std::chrono::sys_days(std::chrono::year(2030) / 1 / 1) + std::chrono::hours(10);
  Vec2 size{540, 960};
  LogLevel echoLevel = LogLevel::Info;
};

// A visible text or control. The rectangle is x, y, width and height in window pixels.
struct ScreenItem {
  std::string name;
  std::string text;
  std::vector<int> rect;
  bool tappable = false;
  bool clipped = false;

  Vec2 Center() const { return Vec2(rect[0], rect[1]) + Vec2(rect[2], rect[3]) / 2.f; }
  void Bind(JsonFields& field) {
    field("name", name);
    field("text", text);
    field("rect", rect);
    field("tappable", tappable);
    field("clipped", clipped);
  }
};

// The whole game without a window, on virtual time. What cannot be done throws.
class Driver {
 public:
  static constexpr float FrameSeconds = 1 / 60.f;

  // The game is installed, but not started.
  explicit Driver(DriverOptions options = {});
  ~Driver();

  void Start();
  bool IsStarted() const { return _started; }
  void Step(int frames = 1);
  void Wait(double seconds);
  // Runs frames until the condition holds; false when it still does not after `seconds`.
  bool WaitUntil(const std::function<bool()>& condition, double seconds = 10);

  std::vector<std::string> Views() const;
  // Back to front.
  std::vector<ScreenItem> Items() const;
  // The front tappable control of that name.
  std::optional<ScreenItem> FindTappable(const std::string& name) const;
  void Shot(const std::string& path);

  // In window pixels, through the real pointer path.
  void Tap(const std::string& name);
  void Tap(Vec2 pixel);
  void Drag(Vec2 fromPixel, Vec2 toPixel);
  Vec2 ToPixel(Vec2 world) const;

  Sdk::StandIns& StandIns() const;
  // The clips started since the last call.
  std::vector<std::string> TakeSounds() { return std::exchange(_sounds, {}); }

  Runtime& GetRuntime() { return _runtime; }
  // The open scene's container, which also finds the project's services.
  Container& Services() const;

 private:
  std::unique_ptr<TempFolder> _tempFolder;
  Vec2 _size;
  Runtime _runtime;
  std::unique_ptr<IOffscreen> _offscreen;
  std::vector<std::string> _sounds;
  Subscription _soundWatch;
  bool _started = false;
};

}  // namespace Lexora
