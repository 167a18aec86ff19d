// The real program, and the game in a real window, against an empty SDL window set up the same way.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <thread>

#include "drive/player.h"
#include "engine/audio/audio.h"
#include "engine/platform/display.h"
#include "engine/render/painter.h"
#include "engine/ui/input.h"
#include "measure.h"

namespace Lexora {
namespace {

using namespace std::chrono_literals;

// What the game picks by itself on a machine without a GPU; the empty window is told the same.
void DrawInSoftware() {
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  // Mixing counts too, also on a machine without a sound card.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// A program of this build, running from its first frame until this is destroyed.
class Program {
 public:
  Program(const std::string& name, const std::string& dataDir, bool debug = false) {
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("Cannot make a pipe");
    firstFrameMilliseconds = MillisecondsOf([&] {
      if ((_pid = fork()) == 0) {
        dup2(ends[1], STDOUT_FILENO);
        setenv("LD_PRELOAD", (folder / "present-probe.so").c_str(), 1);
        DrawInSoftware();
        execl((folder / name).c_str(), name.c_str(), "--data-dir", dataDir.c_str(),
              debug ? "--debug" : nullptr, nullptr);
        _exit(1);
      }
      close(ends[1]);
      if (char byte; read(ends[0], &byte, 1) != 1) throw std::runtime_error(name + " drew no frame");
    });
    close(ends[0]);
  }
  ~Program() {
    kill(_pid, SIGKILL);
    waitpid(_pid, nullptr, 0);
  }

  double PeakMemory() const { return PeakMebibytes(std::to_string(_pid)); }
  double CpuSeconds() const {
    clockid_t clock;
    timespec time{};
    if (clock_getcpuclockid(_pid, &clock) == 0) clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
  }
  // Of one core, over the next few seconds.
  double CorePercent() const {
    const double before = CpuSeconds();
    const double milliseconds = MillisecondsOf([] { std::this_thread::sleep_for(5s); });
    return (CpuSeconds() - before) * 1000 / milliseconds * 100;
  }

  double firstFrameMilliseconds = 0;

 private:
  pid_t _pid = 0;
};

void Click(Vec2 pixel) {
  const std::string click =
      fmt::format("xdotool search --name '^Lexora$' mousemove --window %1 {} {} click 1", Saturate(pixel.x),
                  Saturate(pixel.y));
  if (std::system(click.c_str()) != 0) throw std::runtime_error("xdotool failed");
}

// Leaves a player on level 12 in the folder, and says where Play and Settings are. Today's popups of
// the live-ops (the daily reward, the first showings of the others) are answered on today's date, so
// that the game opens on the home screen with its live-ops strip.
struct Home {
  Vec2 play, settings;
};
Home PrepareHome(const TempFolder& folder) {
  const auto now = std::chrono::time_point_cast<TimeSpan>(std::chrono::system_clock::now());
  Driver game({.dataDir = folder.Path(), .clock = now, .echoLevel = LogLevel::Assertion});
  StoreProgress(12);
  Player player(game);
  player.GoOnUntil([&] { return game.FindTappable("Settings") && game.FindTappable("Play"); });
  game.Wait(3);
  const Home home{game.FindTappable("Play").value().Center(), game.FindTappable("Settings").value().Center()};
  // The board's tutorials (the timed coin's) are seen once here, so that Play opens a still board.
  player.ReachBoard();
  return home;
}

void FirstFrame(benchmark::State& state) {
  const TempFolder folder;
  PrepareHome(folder);
  std::vector<double> empty, game;
  for (auto _ : state) {
    empty.push_back(Program("empty-window", "").firstFrameMilliseconds);
    game.push_back(Program("lexora", folder.Path()).firstFrameMilliseconds);
  }
  state.counters["empty_ms"] = Percentile(empty, 50);
  state.counters["game_ms"] = Percentile(game, 50);
  state.counters["ratio"] = Percentile(game, 50) / Percentile(empty, 50);
}
BENCHMARK(FirstFrame)->Iterations(11)->Unit(benchmark::kMillisecond);

// The home screen with its idle animations, for a player on level 12 and for a new player, whose first
// board has the tutorial over it.
void IdleScreens(benchmark::State& state) {
  const TempFolder home, fresh;
  PrepareHome(home);
  for (auto _ : state) {
    state.counters["empty_percent"] = Program("empty-window", "").CorePercent();
    {
      const Program game("lexora", home.Path());
      std::this_thread::sleep_for(3s);
      state.counters["home_percent"] = game.CorePercent();
    }
    const Program game("lexora", fresh.Path());
    std::this_thread::sleep_for(6s);
    state.counters["tutorial_percent"] = game.CorePercent();
  }
}
BENCHMARK(IdleScreens)->Iterations(1)->Unit(benchmark::kSecond);

void StillScreens(benchmark::State& state) {
  const TempFolder folder;
  const Home home = PrepareHome(folder);
  for (auto _ : state) {
    {
      const Program game("lexora", folder.Path());
      std::this_thread::sleep_for(2s);
      Click(home.settings);
      std::this_thread::sleep_for(3s);
      state.counters["settings_percent"] = game.CorePercent();
    }
    const Program game("lexora", folder.Path());
    std::this_thread::sleep_for(2s);
    Click(home.play);
    std::this_thread::sleep_for(4s);
    state.counters["board_percent"] = game.CorePercent();
  }
}
BENCHMARK(StillScreens)->Iterations(1)->Unit(benchmark::kSecond);

// A veteran on level 26 on the home screen with today's popups answered. Aged, the same player half an
// hour on: the race started then, and three levels won since. Neither has opened level 26's board, which
// gets its timed coin only once; with `coinSeen`, its first coin was explained on an earlier level.
void PrepareVeteran(const TempFolder& folder, bool aged, bool coinSeen) {
  const auto now = std::chrono::time_point_cast<TimeSpan>(std::chrono::system_clock::now());
  if (aged) {
    Driver earlier({.dataDir = folder.Path(),
                    .clock = now - std::chrono::minutes(30),
                    .echoLevel = LogLevel::Assertion});
    StoreProgress(23);
    if (!coinSeen) Preferences::Get().SetInt("TutorialProgressCoinTimer", 0);
    Player player(earlier);
    player.GoOnUntil([&] { return earlier.FindTappable("Settings") && earlier.FindTappable("Play"); });
    earlier.Tap("WordRace");
    earlier.Wait(2);
    if (earlier.FindTappable("Start")) earlier.Tap("Start");
    earlier.Wait(2);
    earlier.Tap("Close");
    earlier.Wait(1);
    // The third win ends on its level end, so that the next board is not opened here.
    player.PlayLevels(2);
    player.WinLevel();
    earlier.Wait(1);
  }
  // A launch of its own, as the measured one is, answers what a new session opens.
  Driver game({.dataDir = folder.Path(), .clock = now, .echoLevel = LogLevel::Assertion});
  if (!aged) {
    StoreProgress(26);
    if (coinSeen) Preferences::Get().SetInt("TutorialProgressCoinTimer", 1);
  }
  // What home opens a little later is answered too, until it stays free for a while: the aged data's
  // last win completes a gift once its reward has flown in, and the quest and a tutorial follow it.
  // Left open, they would cover home at every launch.
  Player player(game);
  const auto home = [&] { return game.FindTappable("Settings") && game.FindTappable("Play"); };
  for (int round = 0; round < 10; ++round) {
    player.GoOnUntil(home);
    game.Wait(4);
    if (!home()) continue;
    game.Wait(4);
    if (home()) return;
  }
  throw std::runtime_error("Home does not stay free of popups");
}

// Where each control of a path lies, found by taking it in a copy of the data, two seconds apart as the
// measured launch does; nothing where the control `shows` is not there at its end.
std::vector<Vec2> Locate(const std::string& data, const std::vector<std::string>& path, bool debug,
                         const char* shows) {
  const TempFolder copy(data);
  const auto now = std::chrono::time_point_cast<TimeSpan>(std::chrono::system_clock::now());
  Driver game({.dataDir = copy.Path(), .clock = now, .echoLevel = LogLevel::Assertion, .debug = debug});
  game.Start();
  game.Wait(2);
  std::vector<Vec2> pixels;
  for (const std::string& name : path) {
    const std::optional<ScreenItem> item = game.FindTappable(name);
    if (!item) return {};
    pixels.push_back(item->Center());
    game.Tap(name);
    game.Wait(2);
  }
  if (shows && !game.FindTappable(shows)) return {};
  return pixels;
}

// What home opens with one click (the strip's views, the shop, settings, a win streak chest's bubble,
// and Play, level 26's board once its timed coin is explained), what the queue opens by itself on
// launch (the daily reward's claim on a new day, the piggy bank's tutorial after it), the tutorial card
// of the board's first timed coin, and the level end, each left alone, for fresh and aged data. The
// worst is the figure, and the card has its own; each is printed too.
void IdleViews(benchmark::State& state) {
  struct Path {
    const char* name;
    std::vector<std::string> taps;
    bool coinSeen = true, debug = false;
    const char* shows = nullptr;
  };
  const std::vector<Path> paths = {
      {"DailyReward", {"DailyReward"}},
      {"PiggyBank", {"PiggyBank"}},
      {"WordPass", {"WordPass"}},
      {"WordQuest", {"WordQuest"}},
      {"WordRace", {"WordRace"}},
      {"OfferIap", {"OfferIap"}},
      {"Shop", {"Shop"}},
      {"Settings", {"Settings"}},
      {"WinStreakChest2", {"WinStreakChest2"}},
      {"Play", {"Play"}},
      // Left open over the board: its demos loop for as long.
      {"CoinTimerCard", {"Play"}, false, false, "Next"},
      {"LevelEnd", {"Play", "OpenDebug", "EndLevel"}, true, true},
  };
  for (auto _ : state) {
    double worst = 0;
    std::string worstName;
    const auto measure = [&](const std::string& what, const std::string& data,
                             const std::vector<Vec2>& clicks, bool debug) {
      // Each from the same data: what one view stores must not reach the next.
      const TempFolder folder(data);
      const Program game("lexora", folder.Path(), debug);
      std::this_thread::sleep_for(2s);
      for (const Vec2 pixel : clicks) {
        Click(pixel);
        std::this_thread::sleep_for(2s);
      }
      std::this_thread::sleep_for(1s);
      const double percent = game.CorePercent();
      fmt::print(stderr, "{}: {:.2f}% of a core\n", what, percent);
      if (percent > worst) {
        worst = percent;
        worstName = what;
      }
      if (what.starts_with("CoinTimerCard"))
        state.counters["coin_card_percent"] = std::max(state.counters["coin_card_percent"].value, percent);
    };
    for (const bool aged : {false, true}) {
      const char* const suffix = aged ? "/aged" : "";
      for (const bool coinSeen : {true, false}) {
        const TempFolder prepared;
        PrepareVeteran(prepared, aged, coinSeen);
        for (const Path& path : paths) {
          if (path.coinSeen != coinSeen) continue;
          const std::vector<Vec2> clicks = Locate(prepared.Path(), path.taps, path.debug, path.shows);
          if (clicks.empty()) {
            fmt::print(stderr, "{}{}: not there\n", path.name, suffix);
            continue;
          }
          measure(fmt::format("{}{}", path.name, suffix), prepared.Path(), clicks, path.debug);
        }
      }
    }
    // What the queue opens by itself at launch: the daily reward's claim, and the first tutorial after it.
    const TempFolder unanswered;
    {
      const Driver game({.dataDir = unanswered.Path(), .echoLevel = LogLevel::Assertion});
      StoreProgress(26);
      Preferences::Get().Flush();
    }
    measure("DailyRewardClaim", unanswered.Path(), {}, false);
    {
      const auto now = std::chrono::time_point_cast<TimeSpan>(std::chrono::system_clock::now());
      Driver game({.dataDir = unanswered.Path(), .clock = now, .echoLevel = LogLevel::Assertion});
      game.Start();
      game.Wait(3);
      game.Tap("Day1");
      game.Wait(4);
      game.Tap("Close");
      game.Wait(3);
      if (!game.FindTappable("Next")) throw std::runtime_error("No tutorial followed the daily reward");
    }
    measure("QueuedTutorial", unanswered.Path(), {}, false);
    state.counters["worst_percent"] = worst;
    state.SetLabel("worst:" + worstName);
  }
}
BENCHMARK(IdleViews)->Iterations(1)->Unit(benchmark::kSecond);

double ThreadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// The game on virtual time in a real window that shows every frame that changed. `frames` gets the CPU
// of each frame, the renderer and the present included.
class WindowedGame : public Driver {
 public:
  explicit WindowedGame(IWindow& window) : Driver({.echoLevel = LogLevel::Assertion}) {
    SetFrameRunner([this, &window](const std::function<void()>& step) {
      const double start = ThreadMilliseconds();
      step();
      if (const DrawList* changes = GetRuntime().PaintChanges({})) window.Present(*changes);
      frames.push_back(ThreadMilliseconds() - start);
    });
  }

  // Through whatever the live-ops open on the way.
  void OpenBoard(int level) {
    StoreProgress(level);
    Player(*this).ReachBoard();
    Wait(1);
  }

  std::vector<double> frames;
};

std::unique_ptr<IWindow> OpenSoftwareWindow() {
  DrawInSoftware();
  return OpenWindow("Lexora", "app_icon");
}

// A tile held and carried round in circles over the board for four seconds.
void HeldTile(benchmark::State& state) {
  const std::unique_ptr<IWindow> window = OpenSoftwareWindow();
  for (auto _ : state) {
    WindowedGame game(*window);
    game.OpenBoard(12);
    const Viewport viewport;
    const Vec2 tile = viewport.ToWorld(game.TilePixel(game.Board().rows.at(1).at(1).id));
    Input::Get().PushPress(tile);
    game.Step();
    game.frames.clear();
    for (int frame = 0; frame < 240; ++frame) {
      const float angle = static_cast<float>(frame) * 2 * Pi / 80;
      Input::Get().PushMove(tile + Vec2(std::cos(angle) - 1, std::sin(angle)) * 160.f);
      game.Step();
    }
    const std::vector<double> held = game.frames;
    Input::Get().PushRelease(tile);
    game.Wait(1);
    state.counters["p50_ms"] = Percentile(held, 50);
    state.counters["p99_ms"] = Percentile(held, 99);
    state.counters["max_ms"] = Percentile(held, 100);
  }
}
BENCHMARK(HeldTile)->Iterations(1)->Unit(benchmark::kMillisecond);

// Plays levels 10 and 100 in turn, `plays` times each, and counts the p99 and the slowest of the frames
// that `play` leaves in its game, pooled by level: one play's p99 is a handful of frames, which the
// machine's other work moves by a third.
template <class Play>
void PoolPlays(benchmark::State& state, int plays, Play play) {
  const std::unique_ptr<IWindow> window = OpenSoftwareWindow();
  for (auto _ : state) {
    std::map<int, std::vector<double>> frames;
    for (int round = 0; round < plays; ++round) {
      for (const int level : {10, 100}) {
        WindowedGame game(*window);
        game.OpenBoard(level);
        play(game);
        frames[level].insert(frames[level].end(), game.frames.begin(), game.frames.end());
      }
    }
    for (const auto& [level, pooled] : frames) {
      state.counters[fmt::format("level_{}_p99_ms", level)] = Percentile(pooled, 99);
      state.counters[fmt::format("level_{}_max_ms", level)] = Percentile(pooled, 100);
    }
  }
}

// Every frame of a level, from its first drag through all its collapses, early in the game and late.
void Collapses(benchmark::State& state) {
  PoolPlays(state, 10, [](WindowedGame& game) {
    game.frames.clear();
    game.PlayToWin();
  });
  state.counters["ratio"] = state.counters["level_100_p99_ms"] / state.counters["level_10_p99_ms"];
}
BENCHMARK(Collapses)->Iterations(1)->Unit(benchmark::kMillisecond);

// Every frame of the win's entrance, from the release of a level's last drag until its level end stands:
// the board's last actions, the rows gathering into their panels, the coins' flights, the confetti and
// the screen's fade.
void WinEntrance(benchmark::State& state) {
  PoolPlays(state, 3, [](WindowedGame& game) {
    // What is left after the release of each drag, so that of the last one once the board is won.
    while (game.WaitForBoard() && !game.Board().IsWon()) {
      const std::optional<BoardMove> move = game.NextMove();
      if (!move) throw std::runtime_error("No category can fill a row");
      game.Drag(*move);
      game.frames.clear();
    }
    // The level end opens about 1.5 s after the last drag, and its sunburst turns for 3 s more.
    game.Wait(5);
    if (std::ranges::count(game.Views(), "LevelEndUIView") == 0)
      throw std::runtime_error("The level end did not open");
  });
}
BENCHMARK(WinEntrance)->Iterations(1)->Unit(benchmark::kMillisecond);

// The journey on virtual time, with sound and a real window that shows one frame a second. It reads this
// process's own peak, so it has to run alone.
void PeakMemory(benchmark::State& state) {
  const double empty = Program("empty-window", "").PeakMemory();
  const std::unique_ptr<IWindow> window = OpenSoftwareWindow();
  for (auto _ : state) {
    Driver game({.echoLevel = LogLevel::Assertion});
    AudioMixer::Get().output = OpenAudioOutput();
    game.SetFrameRunner([&, frame = 0](const std::function<void()>& step) mutable {
      step();
      const DrawList* changes = game.GetRuntime().PaintChanges({});
      if (changes && ++frame % 60 == 0) window->Present(*changes);
    });
    for (int level = 1; level <= 100; ++level) {
      Player(game).WinLevel();
      game.StandIns().TakeCalls();
      if (level == 10 || level == 100)
        state.counters[fmt::format("level_{}_MiB", level)] = PeakMebibytes("self");
    }
    state.counters["empty_MiB"] = empty;
    state.counters["above_empty_MiB"] = state.counters["level_100_MiB"] - empty;
  }
}
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Lexora
