#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "drive/player.h"
#include "engine/core/files.h"
#include "framework/progress/progress_keys.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace Lexora {
namespace {

using namespace std::chrono_literals;

// Only a broken game ever waits this long.
constexpr auto Patience = 300s;

// A shell command that ends with its owner at the latest.
class Process {
 public:
  explicit Process(const std::string& command) : _id(fork()) {
    if (_id < 0) throw std::runtime_error("Cannot start " + command);
    if (_id > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
    _exit(127);
  }
  Process(const Process&) = delete;
  ~Process() { Stop(); }

  pid_t Id() const { return _id; }
  bool IsRunning() { return !_ended && !(_ended = waitpid(_id, &_status, WNOHANG) == _id); }
  // Asks it to quit, and answers its wait status.
  int Stop() {
    if (IsRunning() && kill(_id, SIGTERM) == 0) _ended = waitpid(_id, &_status, 0) == _id;
    return _status;
  }

 private:
  pid_t _id;
  int _status = 0;
  bool _ended = false;
};

bool Poll(std::chrono::seconds limit, const std::function<bool()>& condition) {
  for (const auto end = std::chrono::steady_clock::now() + limit; !condition();) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

// Where things stand in the first level, learnt from a run without a window.
class Layout {
 public:
  Layout() {
    Driver game({.echoLevel = LogLevel::Exception});
    Player player(game);
    player.GoOnUntil([&] { return game.FindTappable("Next").has_value(); });
    game.Wait(2);
    next = game.FindTappable("Next")->Center();
    player.Move();

    const BoardState board = game.Board();
    _rows = board.rows.size();
    for (const std::string& id : SavedTiles(Preferences::Get().All())) {
      for (size_t row = 0; row < _rows; ++row) {
        const auto tile = std::ranges::find(board.rows[row], id, &BoardTile::id);
        if (tile == board.rows[row].end()) continue;
        _cells.push_back({row, game.TilePixel(id)});
        _tiles[id] = {.id = id, .parent = tile->parent};
      }
    }
  }

  // The next drag. The board is first saved after a swap, so until then any will do.
  std::optional<std::pair<Vec2, Vec2>> NextDrag(const PreferenceMap& prefs) const {
    const Strings ids = SavedTiles(prefs);
    if (ids.empty()) return {{_cells.front().pixel, _cells.back().pixel}};
    BoardState board;
    board.rows.resize(_rows);
    std::map<std::string, Vec2> pixels;
    for (size_t i = 0; i < ids.size(); ++i) {
      board.rows[_cells.at(i).row].push_back(_tiles.at(ids[i]));
      pixels[ids[i]] = _cells[i].pixel;
    }
    const std::optional<BoardMove> move = board.NextMove();
    return move ? std::optional(std::pair(pixels[move->from], pixels[move->to])) : std::nullopt;
  }

  Vec2 next;

 private:
  struct Cell {
    size_t row;
    Vec2 pixel;
  };

  static Strings SavedTiles(const PreferenceMap& prefs) {
    const auto save = prefs.find(ProgressKeys::LevelSaveData);
    const std::string text = save == prefs.end() ? "" : std::get<std::string>(save->second);
    return text.empty() ? Strings() : FromJsonText<LevelSaveData>(text).Data;
  }

  size_t _rows = 0;
  // In the order of a save.
  std::vector<Cell> _cells;
  std::map<std::string, BoardTile> _tiles;
};

// Each try starts from what the game has stored, so a click that came too early or too late costs
// only another try.
TEST(WindowTest, TheFirstLevelIsWonByMouse) {
  const Layout layout;
  const TempFolder folder;
  const std::string displayFile = folder.Path() + "/display";
  const auto storage = OpenPreferenceStorage(folder.Path() + "/preferences.db");

  // On this screen the window is 540 x 960, as in the driver, and stands 55 pixels below the top.
  Process server("Xvfb -displayfd 1 -screen 0 540x1070x24 -noreset -nolisten tcp >" + displayFile);
  const auto display = [&] { return Files::Read(displayFile).value_or(""); };
  ASSERT_TRUE(Poll(Patience, [&] { return display().ends_with('\n') || !server.IsRunning(); }));
  ASSERT_TRUE(server.IsRunning()) << "Xvfb did not start";
  const std::string env = fmt::format("env DISPLAY=:{} ", std::stoi(display()));
  const auto at = [](Vec2 pixel) { return fmt::format("mousemove {:.0f} {:.0f}", pixel.x, pixel.y + 55); };
  const auto mouse = [&](const std::string& steps) {
    return std::system((env + "xdotool " + steps).c_str());
  };

  // No live-op pays on the way, so the coins are those of the win alone.
  Files::Write(folder.Path() + "/remote_config.json",
               ToJsonText(std::map<std::string, std::string>{{"LiveOps", OnlyLiveOps({})}}));
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("lexora");
  // The graphics drivers keep memory until the end.
  Process game(env + "SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 '" + program +
               "' --data-dir " + folder.Path());
  const auto isWon = [&] {
    PreferenceMap prefs = storage->Load();
    if (prefs["CompletedLevelCount"] == PreferenceValue(1)) return true;
    if (prefs[ProgressKeys::TutorialProgressKey] == PreferenceValue(0)) {
      EXPECT_EQ(mouse(at(layout.next) + " click 1"), 0);
    } else if (const auto drag = layout.NextDrag(prefs)) {
      const PreferenceMap before = storage->Load();
      EXPECT_EQ(mouse(at(drag->first) + " mousedown 1 " + at(drag->second) + " mouseup 1"), 0);
      Poll(1s, [&] { return storage->Load() != before; });
    }
    return false;
  };
  ASSERT_TRUE(Poll(Patience, [&] { return HasFailure() || !game.IsRunning() || isWon(); }));
  EXPECT_TRUE(game.IsRunning());
  EXPECT_EQ(game.Stop(), 0);
  EXPECT_EQ(storage->Load()["Resource_Coins"], PreferenceValue(120));
}

// How much of the rectangle of the screen that Xvfb keeps in `file` (as an XWD dump of 32-bit pixels)
// is not black.
double LitShare(const std::string& file, int left, int top, int width, int height) {
  const std::string dump = Files::Read(file).value_or("");
  const auto field = [&](size_t index) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(dump[index * 4 + i]);
    return value;
  };
  if (dump.size() < 100) return 0;
  const size_t pixels = field(0) + size_t{field(19)} * 12, stride = field(12);
  size_t lit = 0;
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      const size_t at = pixels + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4;
      if (at + 3 <= dump.size() && (dump[at] | dump[at + 1] | dump[at + 2]) != 0) ++lit;
    }
  }
  return static_cast<double>(lit) / (static_cast<double>(width) * height);
}

// With no window manager nothing else paints the window, and it has no focus once it was hidden: it
// still shows the game again as soon as it is shown.
TEST(WindowTest, AnUnfocusedWindowIsPaintedAgainWhenShown) {
  const TempFolder folder;
  const std::string displayFile = folder.Path() + "/display";
  Process server("Xvfb -displayfd 1 -screen 0 540x1070x24 -br -fbdir " + folder.Path() +
                 " -noreset -nolisten tcp >" + displayFile);
  const auto display = [&] { return Files::Read(displayFile).value_or(""); };
  ASSERT_TRUE(Poll(Patience, [&] { return display().ends_with('\n') || !server.IsRunning(); }));
  ASSERT_TRUE(server.IsRunning()) << "Xvfb did not start";
  const std::string env = fmt::format("env DISPLAY=:{} ", std::stoi(display()));
  const auto xdotool = [&](const std::string& steps) {
    return std::system((env + "xdotool " + steps).c_str());
  };

  const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("lexora");
  Process game(env + "SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 '" + program +
               "' --data-dir " + folder.Path());
  // The window stands 55 pixels below the top; the pointer is kept off it, where it would give focus.
  const auto shown = [&] { return LitShare(folder.Path() + "/Xvfb_screen0", 0, 55, 540, 960) > 0.9; };
  ASSERT_EQ(xdotool("mousemove 270 1060"), 0);
  ASSERT_TRUE(Poll(Patience, [&] { return !game.IsRunning() || shown(); }));
  ASSERT_TRUE(game.IsRunning());

  const std::string window = fmt::format("search --pid {} --name . ", game.Id());
  ASSERT_EQ(xdotool(window + "windowunmap --sync"), 0);
  ASSERT_TRUE(Poll(Patience, [&] { return !shown(); }));
  ASSERT_EQ(xdotool(window + "windowmap --sync"), 0);
  EXPECT_TRUE(Poll(Patience, [&] { return !game.IsRunning() || shown(); }));
  EXPECT_TRUE(game.IsRunning());
  EXPECT_EQ(game.Stop(), 0);
}

}  // namespace
}  // namespace Lexora
