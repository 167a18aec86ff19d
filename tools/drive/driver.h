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
  // A copy of a data folder as it is on disk now, which is all that a kill would leave.
  explicit TempFolder(const std::string& original);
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
  // The start settings' Debug switch, for this run.
  bool debug = false;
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

struct BoardTile {
  std::string id;
  std::string parent;
  std::string text;
  bool locked = false;

  bool operator==(const BoardTile&) const = default;
  void Bind(JsonFields& field) {
    field("id", id);
    field("parent", parent);
    field("text", text);
    field("locked", locked);
  }
};

// The ids of a tile and of the one to drop it on.
struct BoardMove {
  std::string from;
  std::string to;
};

// The running level. The rows go from the bottom up; a cell that a match has just emptied is left out.
struct BoardState {
  std::string level;
  int stepsDone = 0;
  int stepsTotal = 0;
  bool blocked = false;
  std::vector<std::vector<BoardTile>> rows;

  bool IsWon() const { return stepsDone >= stepsTotal; }
  // A swap that brings a row nearer to a match; none when no category can fill a row.
  std::optional<BoardMove> NextMove() const;
  bool operator==(const BoardState&) const = default;
};

// The whole game without a window, on virtual time. What cannot be done throws.
class Driver {
 public:
  static constexpr float FrameSeconds = 1 / 60.f;

  // The game is installed, but not started.
  explicit Driver(DriverOptions options = {});
  ~Driver();

  // Before the start: stores the progress of a player who has come that far.
  void SetLevelsWon(int count);
  void Start();
  bool IsStarted() const { return _started; }
  void Step(int frames = 1);
  // Every frame then goes through `runner`, which must call `step` once: for timing and painting.
  using FrameRunner = std::function<void(const std::function<void()>& step)>;
  void SetFrameRunner(FrameRunner runner) { _frameRunner = std::move(runner); }
  void Wait(double seconds);
  // Runs frames until the condition holds; false when it still does not after `seconds`.
  bool WaitUntil(const std::function<bool()>& condition, double seconds = 10);

  std::vector<std::string> Views() const;
  // Back to front.
  std::vector<ScreenItem> Items() const;
  // The controls that a tap would reach, back to front and without their texts. Much quicker than Items.
  std::vector<ScreenItem> Tappables() const;
  // The front tappable control of that name.
  std::optional<ScreenItem> FindTappable(const std::string& name) const;
  void Shot(const std::string& path);

  // In window pixels, through the real pointer path.
  void Tap(const std::string& name);
  void Tap(Vec2 pixel);
  void Drag(Vec2 fromPixel, Vec2 toPixel);
  Vec2 ToPixel(Vec2 world) const;

  bool HasBoard() const;
  // Throws when no level runs.
  BoardState Board() const;
  // Whether something stands between the pointer and the tiles.
  bool IsBoardCovered() const;
  // Where a tile stands, in window pixels.
  Vec2 TilePixel(const std::string& id) const;
  void Drag(const BoardMove& move) { Drag(TilePixel(move.from), TilePixel(move.to)); }
  // Runs frames until the board takes input or is won; false when it still does not after `seconds`.
  bool WaitForBoard(double seconds = 20);
  std::optional<BoardMove> NextMove() const { return Board().NextMove(); }
  // Waits for the board, drags the next move and lets it play out. False when there was none.
  bool PlayMove();
  // Plays until this many steps are done. Throws when the board stays blocked or has no move.
  void PlayToStep(int steps);
  // Ends in the frame of the last step, before the level-end screen opens.
  void PlayToWin();

  Sdk::StandIns& StandIns() const;
  // The clips started since the last call.
  std::vector<std::string> TakeSounds() { return std::exchange(_sounds, {}); }

  // What no input or outside failure excuses: exceptions logged since the last call, and negative balances.
  std::vector<std::string> TakeFaults();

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
  std::shared_ptr<Sdk::StandIn> _clipboard;
  FrameRunner _frameRunner;
  size_t _logEntriesSeen = 0;
  bool _started = false;
};

}  // namespace Lexora
